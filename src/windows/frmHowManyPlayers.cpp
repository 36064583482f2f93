/*
 * Asks for the number of human players and hands it on through the stored state, not as an
 * argument. The four buttons share one handler, which stores the count, closes this window and
 * opens frmSelectingNames; Escape closes it with nothing stored.
 */
#include "frmHowManyPlayers.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "frmSelectingNames.h"
#include "state/statefiles.h"
#include "ui/escapekey.h"
#include "ui/look.h"
#include "ui/shell.h"

namespace gx {

frmHowManyPlayers::frmHowManyPlayers(Context& context) : GameWindow(context, gameCaption(), false)
{
    paintBackground(this, look::teal);
    setAccessibleName(tr("New Game")); // what a screen reader calls the window

    Label1 = new QLabel(tr("How Many Human Players ?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    makeTitle(Label1, 18);

    // A two-by-two block of large buttons: 1 2 over 3 4.
    auto* block = new QGridLayout;
    block->setSpacing(twips(180));
    QFont big = font();
    big.setPointSizeF(20);
    big.setBold(true);
    for (int n = 1; n <= 4; ++n) {
        QPushButton* button = new QPushButton(QString::number(n), this);
        button->setObjectName(QStringLiteral("cmdPL%1").arg(n));
        button->setFont(big);
        button->setFixedSize(twips(1500), twips(900));
        // n is captured by value, so each button keeps its own number after the loop has moved on.
        connect(button, &QPushButton::clicked, this, [this, n] { cmdPL_Click(n); });
        // Row and column count from 0: n = 3 gives row 1, column 0, below the 1.
        block->addWidget(button, (n - 1) / 2, (n - 1) % 2);
        cmdPL[n] = button;
    }

    auto* layout = new QVBoxLayout(this);
    // The layout sets the window's size from its contents and keeps it from being resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(twips(360), twips(240), twips(360), twips(360));
    layout->setSpacing(twips(300));
    layout->addWidget(Label1);
    layout->addLayout(block);
    layout->setAlignment(block, Qt::AlignHCenter);

    cmdPL[1]->setFocus();
    // No close box: Escape is the way back to the idle window.
    onEscape({cmdPL[1], cmdPL[2], cmdPL[3], cmdPL[4]}, [this] { close(); });
}

void frmHowManyPlayers::cmdPL_Click(int n)
{
    // Stored before the names window is opened, so the new count is already there for it.
    state::writeHumanCount(n);
    close();
    ctx.shell.open<frmSelectingNames>();
}

} // namespace gx
