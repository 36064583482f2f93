// The race window: loads the race, runs it tick by tick and hands the finishing order on.
#include "frmRennen.h"

#include <algorithm>

#include "frmInfo.h"
#include "frmRennergebnisse.h"
#include "rules/venues.h"
#include "state/statefiles.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/look.h"
#include "ui/shell.h"
#include "ui/translation.h"

namespace gx {

namespace {

constexpr int windowWidth = 7995;
constexpr int windowHeight = 5715;
constexpr int panelTop = 3960;
constexpr int horseWidth = 540;
constexpr int laneHeight = 360;
constexpr int firstLane = 120;
constexpr int finishTop = 120;
constexpr int finishBottom = 3840;

int laneTop(int startNumber)
{
    return firstLane + laneHeight * (startNumber - 1);
}

QString frame(int startNumber, bool second)
{
    return QStringLiteral(":/horses/horse%1%2.svg").arg(startNumber).arg(second ? 'b' : 'a');
}

// A line of the track: a black strip, drawn by its own paint.
QWidget* makeLine(QWidget* parent, const QString& name, QRect rect)
{
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    line->setGeometry(rect);
    paintBackground(line, Qt::black);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

} // namespace

frmRennen::frmRennen(Context& context) : GameWindow(context, gameCaption(), false)
{
    setInnerSizeTwips(windowWidth, windowHeight);
    setScreenReaderRole(this, WindowRole::Frame);
    setAccessibleName(tr("Race")); // what a screen reader calls the window
    paintBackground(this, look::green);

    // The panel goes first so that its grey lies beneath its labels and the lower track edge.
    panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(twipsRect(0, panelTop, windowWidth, windowHeight - panelTop));
    paintBackground(panel, look::lightGrey);

    // The lines lie on the ground: the horses run over them.
    Line3 = makeLine(this, QStringLiteral("Line3"),
                     QRect(twips(race::finishLineX), twips(finishTop), 1, twips(finishBottom - finishTop)));
    Line4 = makeLine(this, QStringLiteral("Line4"), QRect(0, 0, twips(windowWidth), 5));
    Line1[0] = makeLine(this, QStringLiteral("Line1[0]"), QRect(0, twips(panelTop) - 2, twips(windowWidth), 4));

    lblWeg = new QLabel(this);
    lblWeg->setObjectName(QStringLiteral("lblWeg"));
    QFont distance = lblWeg->font();
    distance.setPointSizeF(24);
    distance.setBold(true);
    // The face is wider than the box was drawn for: a narrower cut keeps the text off the finish.
    distance.setStretch(88);
    lblWeg->setFont(distance);
    lblWeg->setGeometry(twipsRect(4440, 1440, 2055, 615));
    lblWeg->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int n = 1; n <= horseCount; ++n) {
        imgHorse[n] = new Picture(frame(n, false), this);
        imgHorse[n]->setObjectName(QStringLiteral("imgHorse%1").arg(n));
        imgHorse[n]->setGeometry(twipsRect(race::startLeft, laneTop(n), horseWidth, laneHeight));
    }

    Image1 = new Picture(QStringLiteral(":/logo.svg"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(8, 4015, 2700, 1650));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setAccessibleName(QStringLiteral("Gallivex"));
    connect(Image1, &Picture::clicked, this, &frmRennen::Image1_Click);

    QFont splitFont = font();
    splitFont.setPointSizeF(10);
    splitFont.setBold(true);
    Label1 = makeLabel(this, tr("Split Time:"),
                       {.name = QStringLiteral("Label1"),
                        .place = twipsRect(2880, 4065, 0, 0),
                        .size = LabelLook::Size::FitText,
                        .font = splitFont});
    Label2 = makeLabel(this, QStringLiteral(":"),
                       {.name = QStringLiteral("Label2"),
                        .place = twipsRect(4440, 4080, 0, 0),
                        .size = LabelLook::Size::FitText,
                        .font = splitFont});
    lblMinuten = makeLabel(this, QString(),
                           {.name = QStringLiteral("lblMinuten"),
                            .place = twipsRect(4200, 4100, 255, 300),
                            .font = splitFont,
                            .alignment = Qt::AlignHCenter | Qt::AlignTop});
    lblSekunden = makeLabel(this, QString(),
                            {.name = QStringLiteral("lblSekunden"),
                             .place = twipsRect(4560, 4100, 1455, 360),
                             .font = splitFont,
                             .alignment = Qt::AlignLeft | Qt::AlignTop});

    QFont placeFont = font();
    placeFont.setPointSizeF(8.5);
    for (int k = 1; k <= horseCount; ++k) {
        const int row = 4440 + 240 * ((k - 1) % 5);
        // "10." starts further left so that its dot stands under the others'.
        const int numberLeft = k <= 5 ? 2880 : k < 10 ? 5760 : 5640;
        placeNumber[k] = makeLabel(this, QStringLiteral("%1.").arg(k),
                                   {.name = QStringLiteral("Label%1").arg(k + 2),
                                    .place = twipsRect(numberLeft, row, 0, 0),
                                    .size = LabelLook::Size::FitText,
                                    .font = placeFont});
        lblPlatz[k] = makeLabel(this, QString(),
                                {.name = QStringLiteral("lblPlatz[%1]").arg(k),
                                 .place = twipsRect(k <= 5 ? 3240 : 6120, row, 1695, 255),
                                 .font = placeFont,
                                 .alignment = Qt::AlignLeft | Qt::AlignTop});
    }

    tmrPferdeRichtigSetzen = new GameTimer(this, 1, true);
    connect(tmrPferdeRichtigSetzen, &GameTimer::timeout, this, &frmRennen::tmrPferdeRichtigSetzen_Timer);
    // The first tick comes a second after the window opened, whatever the speed.
    tmrRenner = new GameTimer(this, 1000, true);
    connect(tmrRenner, &GameTimer::timeout, this, &frmRennen::tmrRenner_Timer);
    tmrSchlusszeit = new GameTimer(this, 0, false);
    connect(tmrSchlusszeit, &GameTimer::timeout, this, &frmRennen::tmrSchlusszeit_Timer);

    Form_Load();
}

void frmRennen::Form_Load()
{
    speed = state::readSpeed();
    const int venue = state::readVenue();
    // The distance is only shown: every venue's track is run the same way.
    lblWeg->setText(ruleText("gx::venues", venueDistance(venue).value_or("")));
    const QSize needed = lblWeg->sizeHint();
    if (needed.width() > lblWeg->width())
        lblWeg->resize(needed.width(), lblWeg->height());
    race = startRace(state::readRaceCard(), venue);
    for (int n = 1; n <= horseCount; ++n)
        imgHorse[n]->setAccessibleName(QStringLiteral("%1, %2").arg(n).arg(QString::fromLatin1(race.names[n - 1])));
}

void frmRennen::Image1_Click()
{
    ctx.shell.open<frmInfo>();
}

void frmRennen::tmrPferdeRichtigSetzen_Timer()
{
    tmrPferdeRichtigSetzen->stop();
    race.left.fill(race::startLeft);
    placeHorses();
}

void frmRennen::placeHorses()
{
    for (int n = 1; n <= horseCount; ++n) {
        // A horse that is in stands at the finish; the others gallop, neighbours out of step.
        const bool running = !race.placed[n - 1];
        imgHorse[n]->setResource(frame(n, running && (ticks_ + n) % 2 == 1));
        imgHorse[n]->move(twips(race.left[n - 1]), twips(laneTop(n)));
    }
}

void frmRennen::tmrRenner_Timer()
{
    if (race.over) {
        tmrRenner->stop();
        return;
    }
    raceStep(race, ctx.random);
    ++ticks_;
    placeHorses();
    sayLeader();
    // From the first horse in, the labels keep the order of the tick before.
    if (!race.finishReached) {
        const std::array<int, 10> order = runningOrder(race);
        for (int k = 1; k <= horseCount; ++k)
            showPlainText(lblPlatz[k], QString::fromLatin1(race.names[order[k - 1] - 1]));
    }
    bline();
    // The first three are said as soon as they are in, while the last horses still run: the
    // results window, opening, cuts off what is being said (see resultsWait).
    if (race.finished >= 3)
        sayFinish();
    if (race.finished == horseCount) {
        endOfRace();
        return;
    }
    switch (speed) {
    case 1: tmrRenner->setInterval(400); break;
    case 2: tmrRenner->setInterval(300); break;
    case 3: tmrRenner->setInterval(200); break;
    default: break; // an unknown speed keeps the first tick's second
    }
}

void frmRennen::sayLeader()
{
    constexpr qint64 leaderEvery = 5000; // ms
    if (ticks_ == 1) {
        //: Spoken by a screen reader, never shown.
        Announcer::of(this)->say(tr("The race is on."));
        sinceLeaderSaid_.start();
    } else if (!race.finishReached && sinceLeaderSaid_.hasExpired(leaderEvery)) {
        //: Spoken by a screen reader, never shown.
        Announcer::of(this)->say(tr("%1 leads.").arg(QString::fromLatin1(race.names[runningOrder(race)[0] - 1])));
        sinceLeaderSaid_.start();
    }
}

void frmRennen::sayFinish()
{
    if (finishSaid_)
        return;
    finishSaid_ = true;
    //: Spoken by a screen reader, never shown.
    const QString said = tr("At the finish: 1. %1, 2. %2, 3. %3.")
                             .arg(QString::fromLatin1(race.order[0]), QString::fromLatin1(race.order[1]),
                                  QString::fromLatin1(race.order[2]));
    Announcer::of(this)->say(said);
    sinceFinishSaid_.start();
    finishSpeakingTime_ = Announcer::speakingTime(said);
}

int frmRennen::resultsWait() const
{
    constexpr int shown = 2000; // how long the finished race stands before its results
    // The results window, opening, cuts off what a screen reader is saying: with one listening,
    // the race stands until the first three have been heard whole.
    if (!screenReaderListens() || !sinceFinishSaid_.isValid())
        return shown;
    return int(std::max<qint64>(shown, finishSpeakingTime_ - sinceFinishSaid_.elapsed()));
}

void frmRennen::bline()
{
    // Qt already keeps the line whole beneath the horses; drawing it again is a repaint.
    Line3->update();
}

void frmRennen::endOfRace()
{
    // The split time is for show: drawn, not measured, and stored nowhere.
    lblMinuten->setText(QStringLiteral("1"));
    lblSekunden->setText(QString::number(drawSplitSeconds(ctx.random)));
    for (int k = 1; k <= horseCount; ++k)
        showPlainText(lblPlatz[k], QString::fromLatin1(race.order[k - 1]));
    sayFinish();
    race.over = true;
    tmrSchlusszeit->start(resultsWait());
    tmrRenner->stop();
}

void frmRennen::tmrSchlusszeit_Timer()
{
    tmrSchlusszeit->stop();
    state::writeFinishingOrder(race.order);
    close();
    ctx.shell.open<frmRennergebnisse>();
}

} // namespace gx
