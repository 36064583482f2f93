// The high score window: loads the list once right after it opens; Clear resets it.
#include "frmHighScore.h"

#include "state/statefiles.h"
#include "ui/announcer.h"
#include "ui/escapekey.h"
#include "ui/look.h"
#include "ui/translation.h"

namespace gx {

namespace {
constexpr int rowTop = 900;    // twips: top of rank 1
constexpr int rowHeight = 360; // twips
// Columns in twips: room for a name of fifteen letters, and for an amount of ten digits and
// its sign, since the list keeps 32-bit amounts.
constexpr int nameLeft = 960;
constexpr int nameWidth = 2460;
constexpr int amountLeft = nameLeft + nameWidth;
constexpr int amountWidth = 1560;
constexpr int windowWidth = amountLeft + amountWidth + 240;
} // namespace

frmHighScore::frmHighScore(Context& context) : GameWindow(context, gameCaption(), true)
{
    setInnerSizeTwips(windowWidth, 3540);
    setAccessibleName(tr("High Score")); // what a screen reader calls the window
    paintBackground(this, look::teal);

    Label1 = new QLabel(tr("High Score"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(120, 120, windowWidth - 240, 660));
    Label1->setAlignment(Qt::AlignCenter);
    makeTitle(Label1, 20);

    QFont rowFont = font();
    rowFont.setPointSizeF(11);
    QFont rankFont = rowFont;
    rankFont.setBold(true);
    lblRank[0] = lbl[0] = lbla[0] = nullptr;
    for (int rank = 1; rank <= 5; ++rank) {
        const int top = rowTop + (rank - 1) * rowHeight;
        const QString n = QString::number(rank);

        lblRank[rank] = new QLabel(n + QLatin1Char('.'), this);
        lblRank[rank]->setObjectName(QStringLiteral("lblRank[%1]").arg(rank));
        lblRank[rank]->setGeometry(twipsRect(360, top, 420, rowHeight));
        lblRank[rank]->setFont(rankFont);
        lblRank[rank]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextColour(lblRank[rank], look::yellow);

        lbl[rank] = new QLabel(this);
        lbl[rank]->setObjectName(QStringLiteral("lbl") + n);
        lbl[rank]->setGeometry(twipsRect(nameLeft, top, nameWidth, rowHeight));
        lbl[rank]->setFont(rowFont);
        lbl[rank]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setTextColour(lbl[rank], Qt::white);

        lbla[rank] = new QLabel(this);
        lbla[rank]->setObjectName(QStringLiteral("lbl") + n + QLatin1Char('a'));
        lbla[rank]->setGeometry(twipsRect(amountLeft, top, amountWidth, rowHeight));
        lbla[rank]->setFont(rowFont);
        lbla[rank]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setTextColour(lbla[rank], Qt::white);
    }

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(windowWidth / 2 - 480 - 1440, 2880, 1440, 420));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmHighScore::cmdOK_Click);

    cmdClear = new QPushButton(tr("Clear"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClear->setGeometry(twipsRect(windowWidth / 2 + 480, 2880, 1440, 420));
    connect(cmdClear, &QPushButton::clicked, this, &frmHighScore::cmdClear_Click);

    setTabOrder(cmdOK, cmdClear);
    cmdOK->setFocus();
    onEscape({cmdOK, cmdClear}, [this] { close(); });

    tmrStandLaden = new GameTimer(this, 1, true);
    connect(tmrStandLaden, &GameTimer::timeout, this, &frmHighScore::tmrStandLaden_Timer);
}

void frmHighScore::tmrStandLaden_Timer()
{
    // Once per opening: the window goes on showing this list, whatever is written meanwhile.
    tmrStandLaden->stop();
    showList(state::readHighscore());
}

void frmHighScore::cmdOK_Click()
{
    close();
}

void frmHighScore::cmdClear_Click()
{
    const HighscoreList cleared = clearedHighscore();
    state::writeHighscore(cleared);
    showList(cleared);
}

void frmHighScore::showList(const HighscoreList& list)
{
    for (int rank = 1; rank <= 5; ++rank) {
        const HighscoreEntry& entry = list[rank - 1];
        showPlainText(lbl[rank], QString::fromLatin1(entry.name));
        lbla[rank]->setText(QString::number(entry.amount));
    }
    QStringList said;
    for (int rank = 1; rank <= 5; ++rank)
        //: Spoken by a screen reader, never shown.
        said << tr("%1. %2, %3 dollars", nullptr, amountCount(list[rank - 1].amount))
                    .arg(rank)
                    .arg(lbl[rank]->text(), lbla[rank]->text());
    //: Spoken by a screen reader, never shown.
    Announcer::of(this)->say(tr("High Score: %1.").arg(said.join(QStringLiteral("; "))));
}

} // namespace gx
