// The results window: shows the finishing order, settles the bets and writes the new money.
#include "frmRennergebnisse.h"

#include <QFrame>

#include <algorithm>
#include <cstdint>

#include "frmNextRace.h"
#include "state/statefiles.h"
#include "ui/announcer.h"
#include "ui/look.h"
#include "ui/shell.h"
#include "ui/translation.h"

namespace gx {

namespace {

constexpr int windowWidth = 6960;
constexpr int windowHeight = 4710;
constexpr int margin = 180;
constexpr int cardHeight = 3720;
constexpr int firstRow = 330;
constexpr int rowHeight = 330;
constexpr int labelHeight = 300;
constexpr int rightCard = 3420;
constexpr int rightColumn = 3600;
constexpr int amountLeft = 4860;
constexpr int amountWidth = 1740;

int rowTop(int row)
{
    return firstRow + rowHeight * row;
}

// A caption never loses its end, whatever the face; the amounts beside it are right-aligned.
LabelLook cellLook(QRect place, const QFont& font, const QString& name = QString(), Qt::Alignment alignment = {})
{
    return {.name = name, .place = place, .size = LabelLook::Size::AtLeastText, .font = font, .alignment = alignment};
}

} // namespace

frmRennergebnisse::frmRennergebnisse(Context& context) : GameWindow(context, gameCaption(), false)
{
    setInnerSizeTwips(windowWidth, windowHeight);
    setAccessibleName(tr("Race Results")); // what a screen reader calls the window
    paintBackground(this, look::teal);

    // Two grey sheets carry the texts, so that a red amount reads as well as a black one.
    for (QRect sheet : {twipsRect(margin, margin, rightCard - 2 * margin, cardHeight),
                        twipsRect(rightCard, margin, windowWidth - rightCard - margin, cardHeight)}) {
        auto* card = new QFrame(this);
        card->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        card->setGeometry(sheet);
        paintBackground(card, look::lightGrey);
    }

    QFont text = font();
    text.setPointSizeF(10);
    QFont strong = text;
    strong.setBold(true);

    for (int k = 1; k <= 10; ++k) {
        const int top = rowTop(k - 1);
        makeLabel(this, QStringLiteral("%1.").arg(k),
                  cellLook(twipsRect(240, top, 480, labelHeight), text, QString(), Qt::AlignRight | Qt::AlignVCenter));
        lblErgebnis[k] = makeLabel(
            this, QString(),
            cellLook(twipsRect(840, top, 2280, labelHeight), strong, QStringLiteral("lblErgebnis%1").arg(k)));
    }

    makeLabel(this, tr("Winnings:"), cellLook(twipsRect(rightColumn, rowTop(0), 2400, labelHeight), strong));
    static const std::array<const char*, 5> players = {nullptr, QT_TR_NOOP("Player One:"), QT_TR_NOOP("Player Two:"),
                                                       QT_TR_NOOP("Player Three:"), QT_TR_NOOP("Player Four:")};
    for (int p = 1; p <= 4; ++p) {
        const int top = rowTop(2 * p - 1);
        makeLabel(this, tr(players[p]),
                  cellLook(twipsRect(rightColumn, top, amountLeft - rightColumn, labelHeight), text));
        lblpmPlayer[p] = makeLabel(this, QString(),
                                   cellLook(twipsRect(amountLeft, top, amountWidth, labelHeight), text,
                                            QStringLiteral("lblpmPlayer%1").arg(p), Qt::AlignRight | Qt::AlignVCenter));

        makeLabel(
            this, tr("New Konto:"),
            cellLook(twipsRect(rightColumn + 240, top + rowHeight, amountLeft - rightColumn - 240, labelHeight), text));
        lblKontoPlayer[p] = makeLabel(this, QString(),
                                      cellLook(twipsRect(amountLeft, top + rowHeight, amountWidth, labelHeight), strong,
                                               QStringLiteral("lblKontoPlayer%1").arg(p),
                                               Qt::AlignRight | Qt::AlignVCenter));
    }

    cmdGoToNextRace = new QPushButton(tr("OK, go to next Race"), this);
    cmdGoToNextRace->setObjectName(QStringLiteral("cmdGoToNextRace"));
    cmdGoToNextRace->setGeometry(
        twipsRect(rightCard, margin + cardHeight + 180, windowWidth - rightCard - margin, 450));
    cmdGoToNextRace->setDefault(true);
    cmdGoToNextRace->setFocus();
    connect(cmdGoToNextRace, &QPushButton::clicked, this, &frmRennergebnisse::cmdGoToNextRace_Click);

    // The settlement runs once, right after the window is on screen.
    tmrGewinneAusrechnen = new GameTimer(this, 1, true);
    connect(tmrGewinneAusrechnen, &GameTimer::timeout, this, &frmRennergebnisse::tmrGewinneAusrechnen_Timer);

    Form_Load();
}

void frmRennergebnisse::Form_Load()
{
    oldMoney_ = state::readMoney();
    money_ = oldMoney_;
    order_ = state::readFinishingOrder();
    for (int k = 1; k <= 10; ++k)
        showPlainText(lblErgebnis[k], QString::fromLatin1(order_[k - 1]));
    slots_ = state::readAllBetSlots();
}

void frmRennergebnisse::tmrGewinneAusrechnen_Timer()
{
    tmrGewinneAusrechnen->stop();
    settleRace();
}

void frmRennergebnisse::settleRace()
{
    if (settled_)
        return;
    settled_ = true;
    money_ = settle(oldMoney_, order_, slots_);
    for (int p = 1; p <= 4; ++p) {
        const std::int32_t now = money_[p - 1];
        lblKontoPlayer[p]->setText(QString::number(now));
        if (now < 0)
            setTextColour(lblKontoPlayer[p], look::red);
        // Both amounts are 32-bit; their difference need not be.
        const std::int64_t change = std::int64_t{now} - oldMoney_[p - 1];
        if (change == 0) {
            lblpmPlayer[p]->setText(QStringLiteral("+- 0"));
        } else if (change < 0) {
            lblpmPlayer[p]->setText(QStringLiteral("- ") + QString::number(-change));
            setTextColour(lblpmPlayer[p], look::red);
        } else {
            lblpmPlayer[p]->setText(QStringLiteral("+ ") + QString::number(change));
        }
    }
    state::writeMoney(money_);
    sayResults();
}

void frmRennergebnisse::sayResults()
{
    QStringList order;
    for (int k = 1; k <= 10; ++k)
        order << QStringLiteral("%1. %2").arg(k).arg(QString::fromLatin1(order_[k - 1]));
    //: Spoken by a screen reader, never shown.
    QStringList said{tr("Finishing order: %1.").arg(order.join(QStringLiteral(", ")))};
    const state::Names names = state::readNames();
    for (int p = 1; p <= 4; ++p) {
        const QString name = QString::fromLatin1(names[p - 1]);
        const std::int64_t change = std::int64_t{money_[p - 1]} - oldMoney_[p - 1];
        const int count = amountCount(money_[p - 1]);
        const QString now = QString::number(money_[p - 1]);
        // What a player has after a win or a loss, as the sentence around it says it.
        //: Spoken by a screen reader, never shown.
        const QString has = tr("%1 dollars", "what a player has now", count).arg(now);
        if (change > 0)
            //: Spoken by a screen reader, never shown.
            said << tr("%1 wins %2 dollars, now %3.", nullptr, amountCount(change)).arg(name).arg(change).arg(has);
        else if (change < 0)
            //: Spoken by a screen reader, never shown.
            said << tr("%1 loses %2 dollars, now %3.", nullptr, amountCount(change)).arg(name).arg(-change).arg(has);
        else
            //: Spoken by a screen reader, never shown.
            said << tr("%1 keeps %2 dollars.", nullptr, count).arg(name, now);
    }
    Announcer::of(this)->say(said.join(QLatin1Char(' ')));
}

void frmRennergebnisse::cmdGoToNextRace_Click()
{
    // The button empties the slots the settlement reads, so the settlement must come first.
    settleRace();
    AlleWettenAufNullSetzen();
    close();
    // The betting window opened here would be closed at once by the next race window and
    // writes nothing as it loads, so the next race window alone shows the player the same.
    ctx.shell.open<frmNextRace>();
}

void frmRennergebnisse::AlleWettenAufNullSetzen()
{
    state::emptyAllBetSlots();
}

} // namespace gx
