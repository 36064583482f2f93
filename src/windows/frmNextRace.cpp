#include "frmNextRace.h"

#include <QApplication>
#include <QTimer>

#include "frmChoosing.h"
#include "frmHaupt.h"
#include "rules/random.h"
#include "rules/venues.h"
#include "state/statefiles.h"
#include "ui/announcer.h"
#include "ui/look.h"
#include "ui/shell.h"
#include "ui/translation.h"

namespace gx {

frmNextRace::frmNextRace(Context& context) : GameWindow(context, gameCaption(), false)
{
    setInnerSizeTwips(4680, 2025);
    setAccessibleName(tr("Next Race")); // what a screen reader calls the window
    paintBackground(this, look::teal);

    Label1 = new QLabel(tr("Next Race is:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(240, 120, 4200, 480));
    makeTitle(Label1, 16);

    txtNextRace = new QLabel(this);
    txtNextRace->setObjectName(QStringLiteral("txtNextRace"));
    txtNextRace->setGeometry(twipsRect(0, 660, 4680, 600));
    txtNextRace->setAlignment(Qt::AlignCenter);
    QFont caption = txtNextRace->font();
    caption.setPointSizeF(18);
    caption.setBold(true);
    txtNextRace->setFont(caption);
    setTextColour(txtNextRace, Qt::white);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(1800, 1440, 1080, 420));
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &frmNextRace::cmdOK_Click);

    Timer1 = new GameTimer(this, 1, true);
    connect(Timer1, &GameTimer::timeout, this, &frmNextRace::Timer1_Timer);

    Form_Load();
}

void frmNextRace::Form_Load()
{
    // The results window hands over through the betting window; the next race's betting
    // window opens afresh once the venue is known.
    ctx.shell.close<frmHaupt>();
}

void frmNextRace::ort(int intOrtwahl, QString& strRennort)
{
    if (const auto caption = venueCaption(intOrtwahl))
        strRennort = ruleText("gx::venues", *caption);
}

void frmNextRace::Timer1_Timer()
{
    Timer1->stop();
    choosingMode_ = state::readChoosingMode();
    if (choosingMode_ == 1) {
        close();
        ctx.shell.open<frmChoosing>();
        return;
    }
    ctx.random.seedFromClock();
    // Six of the seven: Virginia is raced only when a player picks it.
    venue_ = ctx.random.draw(6);
    ort(venue_, strRennort);
    state::writeVenue(venue_);
    txtNextRace->setText(strRennort);
    // A screen reader reads the window, venue and all, as it comes to the front; said as well,
    // the race was heard three times. Only a box that opened over the window (a file that could
    // not be saved) keeps that reading from the player: then the window says it, while it is
    // still open, since the betting window opening in its place names the race too.
    QTimer::singleShot(Announcer::settleTime, this, [this] {
        if (QApplication::activeModalWidget())
            Announcer::of(this)->sayWhileOpen(tr("Next Race is:") + QLatin1Char(' ') + strRennort);
    });
}

void frmNextRace::cmdOK_Click()
{
    // Emptied before the betting window opens, so that it does not start with bets from the race
    // before.
    state::emptyAllBetSlots();
    close();
    ctx.shell.open<frmHaupt>();
}

} // namespace gx
