#include "frmSelectingNames.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frmLeer.h"
#include "frmNextRace.h"
#include "state/statefiles.h"
#include "ui/escapekey.h"
#include "ui/namebox.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/shell.h"

namespace gx {

namespace {
// The proposed name of player p (1 to 4) when players 1 to h are human. A name, not a window
// text: it goes to "namen.dat" and on to the high score list, the same in every language.
QString defaultName(int h, int p)
{
    return p <= h ? QStringLiteral("Human %1").arg(p) : QStringLiteral("Computer %1").arg(p - h);
}
} // namespace

frmSelectingNames::frmSelectingNames(Context& context) : GameWindow(context, gameCaption(), false)
{
    paintBackground(this, look::teal);
    setAccessibleName(tr("Player Names")); // what a screen reader calls the window

    static const char* const captions[5] = {nullptr, QT_TR_NOOP("Player One:"), QT_TR_NOOP("Player Two:"),
                                            QT_TR_NOOP("Player Three:"), QT_TR_NOOP("Player Four:")};
    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(twips(240));
    rows->setVerticalSpacing(twips(150));
    for (int n = 1; n <= 4; ++n) {
        Label[n] = new QLabel(tr(captions[n]), this);
        Label[n]->setObjectName(QStringLiteral("Label%1").arg(n));
        makeTitle(Label[n], 14);

        txtName[n] = new QLineEdit(this);
        txtName[n]->setObjectName(QStringLiteral("txtName%1").arg(n));
        makeNameBox(txtName[n]);
        QFont box = txtName[n]->font();
        box.setPointSizeF(11);
        txtName[n]->setFont(box);
        // Room for fifteen ordinary letters.
        txtName[n]->setMinimumWidth(txtName[n]->fontMetrics().horizontalAdvance(QString(17, QLatin1Char('n'))));
        Label[n]->setBuddy(txtName[n]);

        rows->addWidget(Label[n], n - 1, 0);
        rows->addWidget(txtName[n], n - 1, 1);
    }

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command1->setFixedSize(twips(1200), twips(450));
    connect(Command1, &QPushButton::clicked, this, &frmSelectingNames::Command1_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(twips(360), twips(300), twips(360), twips(300));
    layout->setSpacing(twips(300));
    layout->addLayout(rows);
    layout->addLayout(buttons);

    setTabOrder(txtName[1], txtName[2]);
    setTabOrder(txtName[2], txtName[3]);
    setTabOrder(txtName[3], txtName[4]);
    setTabOrder(txtName[4], Command1);
    txtName[1]->setFocus();

    // Escape leaves the new game: the idle window behind stays and nothing is written.
    onEscape({txtName[1], txtName[2], txtName[3], txtName[4], Command1}, [this] { close(); });

    Timer1 = new GameTimer(this, 1, true);
    connect(Timer1, &GameTimer::timeout, this, &frmSelectingNames::Timer1_Timer);
}

void frmSelectingNames::Timer1_Timer()
{
    Timer1->stop();
    const int h = state::readHumanCount();
    if (h >= 1 && h <= 4)
        for (int p = 1; p <= 4; ++p)
            txtName[p]->setText(defaultName(h, p));
    txtName[1]->selectAll();
}

void frmSelectingNames::Command1_Click()
{
    state::Names names;
    for (int p = 1; p <= 4; ++p) {
        // A name box holds no blanks before its first letter: a name of blanks is empty.
        if (txtName[p]->text().isEmpty()) {
            ctx.messages.info(tr("Complete the Names !"), tr("(Name)"));
            return;
        }
        names[p - 1] = txtName[p]->text().toLatin1().toStdString();
    }
    state::writeNames(names);
    state::writeMoney({5000, 5000, 5000, 5000});
    close();
    ctx.shell.close<frmLeer>();
    ctx.shell.open<frmNextRace>();
}

} // namespace gx
