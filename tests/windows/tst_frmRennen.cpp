// Tests of the race window: loading, the ticks, the gallop, the end and the hand-over.
#include <QSet>
#include <QTest>

#include <algorithm>
#include <map>
#include <random>

#include "rules/racecard.h"
#include "state/statefiles.h"
#include "support/fakes.h"
#include "ui/look.h"
#include "windows/frmInfo.h"
#include "windows/frmRennen.h"
#include "windows/frmRennergebnisse.h"

using namespace gx;
using gx::test::GameFixture;

namespace {

// Race card 1 at Boston: E.T. 4, Dark Marry 4, Floyd 6, The Duke 6, Simon 3,
// Flying Queen 7, Black Woman 7, Barbie Girl 5, Louis 1, Outbreak 2.
constexpr int boston = 6;

using Parts = std::array<int, 10>; // the random part of each start number's step

// The window reads the speed, the venue and the card while it loads, so all three are written
// before it opens. They land in the fixture's folder, which means the fixture must exist first.
frmRennen* openRace(GameFixture& f, int venue, int speed)
{
    state::writeSpeed(speed);
    state::writeVenue(venue);
    state::writeRaceCard(raceCard(1));
    return f.shell.open<frmRennen>();
}

// Queues the draws for one tick, one for each start number in rising order. Call it before the
// tick it is meant for.
void pushTick(GameFixture& f, const Parts& parts)
{
    for (int part : parts)
        f.random.pushDraw(part, 60);
}

// The names from first to tenth place; index 0 is the leader.
QStringList places(const frmRennen* w)
{
    QStringList list;
    for (int k = 1; k <= 10; ++k)
        list << w->lblPlatz[k]->text();
    return list;
}

// Turns a name from a label back into its start number, or 0 if no horse on the card has that
// name, as with an empty label.
int startNumber(const frmRennen* w, const QString& name)
{
    for (int n = 1; n <= 10; ++n)
        if (QString::fromLatin1(w->race.names[n - 1]) == name)
            return n;
    return 0;
}

// Where a horse's picture belongs. left is in the unit of race.left, and twips converts it for the
// widget. The lanes lie 360 apart: start number 1 is at 120, number 10 at 120 + 9 * 360 = 3360.
QPoint laneSpot(int left, int n)
{
    return QPoint(twips(left), twips(120 + 360 * (n - 1)));
}

} // namespace

// The tests call the timer handlers themselves instead of waiting, so they decide which tick comes
// when and with which draws.
class tst_frmRennen : public QObject {
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void firstTickRunningOrder_data();
    void firstTickRunningOrder();
    void tickInterval_data();
    void tickInterval();
    void wholeRace();
    void splitTime_data();
    void splitTime();
    void logoOpensInfoWhileRaceGoesOn();
};

void tst_frmRennen::load_data()
{
    QTest::addColumn<int>("venue");
    QTest::addColumn<QString>("distance");
    QTest::newRow("Manhattan") << 1 << "1,5 Miles";
    QTest::newRow("Cicago") << 2 << "1,0 Miles";
    QTest::newRow("St. Louis") << 4 << "2,5 Miles";
    QTest::newRow("Boston") << boston << "2,0 Miles";
    // An unknown venue leaves the distance empty, and the window still opens.
    QTest::newRow("no venue 9") << 9 << "";
}

void tst_frmRennen::load()
{
    QFETCH(int, venue);
    QFETCH(QString, distance);
    GameFixture f;
    frmRennen* w = openRace(f, venue, 2);

    QCOMPARE(w->lblWeg->text(), distance);
    if (!distance.isEmpty())
        QVERIFY(w->lblWeg->width() >= w->lblWeg->sizeHint().width());
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(w->windowTitle(), QStringLiteral("Gallivex Version 1.00"));

    // This handler sets the horses at the start and stops its own timer, so it acts once.
    w->tmrPferdeRichtigSetzen_Timer();
    QVERIFY(!w->tmrPferdeRichtigSetzen->isActive());
    for (int n = 1; n <= 10; ++n) {
        QCOMPARE(w->imgHorse[n]->pos(), laneSpot(120, n));
        QCOMPARE(w->imgHorse[n]->size(), QSize(twips(540), twips(360)));
        QCOMPARE(w->race.left[n - 1], 120);
        QCOMPARE(w->race.names[n - 1], raceCard(1)[n - 1]);
    }
    QCOMPARE(w->lblMinuten->text(), QString());
    QCOMPARE(w->lblSekunden->text(), QString());
    QCOMPARE(places(w), QStringList(10, QString()));
    // The race clock already runs after loading, while the timer for the end must wait until the
    // last horse is in.
    QVERIFY(w->tmrRenner->isActive());
    QVERIFY(!w->tmrSchlusszeit->isActive());
    // Nothing is written when the race window opens.
    QCOMPARE(f.folder.files(), QStringList({"horses.dat", "ort.dat", "speed.dat"}));
}

// A step is the random part plus 200 plus five times the strength. With 30 for all, strength alone
// decides: both sevens step 265 and Louis 235. In the second row Outbreak's 240 still beats Flying
// Queen's 236, which puts her last.
void tst_frmRennen::firstTickRunningOrder_data()
{
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QStringList>("order");
    // Level horses are each listed once, the lower start number first.
    QTest::newRow("same random part for all")
        << Parts{30, 30, 30, 30, 30, 30, 30, 30, 30, 30}
        << QStringList{"Flying Queen", "Black Woman", "Floyd", "The Duke", "Barbie Girl",
                       "E.T.",         "Dark Marry",  "Simon", "Outbreak", "Louis"};
    // Flying Queen steps 236 with a 1, Louis 265 with a 60: level with Black Woman.
    QTest::newRow("Louis outruns Flying Queen")
        << Parts{30, 30, 30, 30, 30, 1, 30, 30, 60, 30}
        << QStringList{"Black Woman", "Louis",      "Floyd", "The Duke", "Barbie Girl",
                       "E.T.",        "Dark Marry", "Simon", "Outbreak", "Flying Queen"};
}

void tst_frmRennen::firstTickRunningOrder()
{
    QFETCH(Parts, parts);
    QFETCH(QStringList, order);
    GameFixture f;
    frmRennen* w = openRace(f, boston, 2);
    w->tmrPferdeRichtigSetzen_Timer();
    // The strengths by start number, repeated here so that the expected positions do not come from
    // the code under test.
    const int strength[] = {4, 4, 6, 6, 3, 7, 7, 5, 1, 2};

    pushTick(f, parts);
    w->tmrRenner_Timer();

    QCOMPARE(places(w), order);
    // Floyd, for example, with part 30 and strength 6 stands at 120 + 30 + 200 + 30 = 380.
    for (int n = 1; n <= 10; ++n)
        QCOMPARE(w->imgHorse[n]->pos(), laneSpot(120 + parts[n - 1] + 200 + 5 * strength[n - 1], n));
    // The random numbers are seeded once a tick, not once a horse.
    QCOMPARE(f.random.seeds, 1);
}

void tst_frmRennen::tickInterval_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    QTest::newRow("slow") << 1 << 400;
    QTest::newRow("medium") << 2 << 300;
    QTest::newRow("fast") << 3 << 200;
    QTest::newRow("speed 0 keeps the second") << 0 << 1000;
    QTest::newRow("speed 7 keeps the second") << 7 << 1000;
}

void tst_frmRennen::tickInterval()
{
    QFETCH(int, speed);
    QFETCH(int, interval);
    GameFixture f;
    frmRennen* w = openRace(f, 1, speed);
    // The first tick comes after a second whatever the speed; only that tick sets the interval for
    // the ones that follow.
    QCOMPARE(w->tmrRenner->interval(), 1000);
    QVERIFY(w->tmrRenner->isActive());
    QCOMPARE(w->tmrPferdeRichtigSetzen->interval(), 1);

    w->tmrPferdeRichtigSetzen_Timer();
    w->tmrRenner_Timer();
    QCOMPARE(w->tmrRenner->interval(), interval);
    QVERIFY(w->tmrRenner->isActive());
    // A second tick shows that the interval stays and is not changed again.
    w->tmrRenner_Timer();
    QCOMPARE(w->tmrRenner->interval(), interval);
}

// Runs a race with random steps and checks the rules that hold for any course of it. The seed is
// fixed, but the standard leaves the distribution's method to the library, so the finishing order
// is worked out from what happens and not written down.
void tst_frmRennen::wholeRace()
{
    GameFixture f;
    frmRennen* w = openRace(f, boston, 3);
    w->tmrPferdeRichtigSetzen_Timer();
    std::mt19937 chance(20240611);
    std::uniform_int_distribution<int> part(1, 60);

    // The tick in which each start number came in; index 0 is unused and 0 means still running.
    std::array<int, 11> placedInTick{};
    QStringList frozen;
    std::array<QString, 11> lastFrame;
    for (int n = 1; n <= 10; ++n)
        lastFrame[n] = w->imgHorse[n]->resource();

    int tick = 0;
    while (!w->race.over) {
        // The slowest step is 1 + 200 + 5 = 206. After 33 of them Louis stands at 120 + 6798 =
        // 6918, short of 7000, and the 34th takes him over.
        QVERIFY2(tick < 34, "every horse is in by the 34th tick");
        // The state before the tick is copied, because the checks below look at what this tick
        // changed.
        const bool wasReached = w->race.finishReached;
        const std::array<bool, 10> wasPlaced = w->race.placed;
        const QStringList before = places(w);
        // Ten parts are queued for every tick, also when some horses are already in.
        Parts parts;
        for (int& p : parts)
            p = part(chance);
        pushTick(f, parts);
        w->tmrRenner_Timer();
        ++tick;
        QCOMPARE(f.random.seeds, tick);

        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(w->imgHorse[n]->pos(), laneSpot(w->race.left[n - 1], n));
            // The two frames must alternate while a horse runs. In the tick in which it comes in,
            // either one is accepted.
            const QString resource = w->imgHorse[n]->resource();
            QVERIFY(resource == QStringLiteral(":/horses/horse%1a.svg").arg(n)
                    || resource == QStringLiteral(":/horses/horse%1b.svg").arg(n));
            // A running horse changes its frame every tick; one that is in stands still.
            if (wasPlaced[n - 1])
                QCOMPARE(resource, lastFrame[n]);
            else if (!w->race.placed[n - 1])
                QVERIFY(resource != lastFrame[n]);
            lastFrame[n] = resource;
            if (w->race.placed[n - 1] && !wasPlaced[n - 1])
                placedInTick[n] = tick;
        }

        // With the last horse in, the labels already hold the finishing order, so the rules for
        // the running order no longer apply.
        if (w->race.over)
            break;
        if (!w->race.finishReached) {
            // The labels show every horse once, furthest right first, level ones by start number.
            const QStringList now = places(w);
            // Ten different names mean that none is doubled and none left out.
            QCOMPARE(QSet<QString>(now.begin(), now.end()).size(), 10);
            for (int k = 1; k < 10; ++k) {
                const int a = startNumber(w, now[k - 1]);
                const int b = startNumber(w, now[k]);
                QVERIFY(a > 0 && b > 0);
                const int la = w->race.left[a - 1], lb = w->race.left[b - 1];
                QVERIFY(la > lb || (la == lb && a < b));
            }
        } else {
            // The fastest step is 60 + 200 + 35 = 295: 23 of them reach 6905, and only the 24th
            // passes 7000.
            QVERIFY2(tick >= 24, "no horse is in before the 24th tick");
            // The labels stop with the tick before the first arrival: the tick that brings a horse
            // in must not sort them again, and neither may later ones until the race is over.
            if (!wasReached)
                frozen = before;
            QCOMPARE(places(w), frozen);
        }
        QVERIFY(w->tmrRenner->isActive());
        QCOMPARE(w->tmrRenner->interval(), 200);
    }
    // Makes sure the race had a stretch with some horses in and others running; otherwise the
    // frozen labels would have gone unchecked.
    QVERIFY(!frozen.isEmpty());

    // The end of the race: the finishing order in the labels, a split time, two seconds' wait.
    std::array<int, 10> byPlace;
    for (int n = 1; n <= 10; ++n)
        byPlace[n - 1] = n;
    // The list starts in order of start number and the sort is stable, so horses that came in with
    // the same tick keep that order.
    std::stable_sort(byPlace.begin(), byPlace.end(), [&](int a, int b) { return placedInTick[a] < placedInTick[b]; });
    QStringList finishing;
    for (int n : byPlace)
        finishing << QString::fromLatin1(raceCard(1)[n - 1]);
    QCOMPARE(places(w), finishing);
    QCOMPARE(w->lblMinuten->text(), QStringLiteral("1"));
    // Text that is no number gives 0 here and fails the range check.
    const int seconds = w->lblSekunden->text().toInt();
    QVERIFY(seconds >= 10 && seconds <= 59);
    QCOMPARE(w->lblSekunden->text().size(), 2);
    QVERIFY(!w->tmrRenner->isActive());
    QVERIFY(w->tmrSchlusszeit->isActive());
    QCOMPARE(w->tmrSchlusszeit->interval(), 2000);
    // A horse is held at 7000 however far its last step would have carried it.
    for (int n = 1; n <= 10; ++n)
        QCOMPARE(w->imgHorse[n]->pos(), laneSpot(7000, n));
    // The results are written only when the closing wait ends, not with the last arrival.
    QVERIFY(!f.folder.exists("results.dat"));

    // A tick that still falls due changes nothing.
    const int seeds = f.random.seeds;
    w->tmrRenner_Timer();
    QCOMPARE(f.random.seeds, seeds);
    QCOMPARE(places(w), finishing);

    w->tmrSchlusszeit_Timer();
    gx::test::settle();
    QByteArray expected;
    for (const QString& name : finishing)
        expected += name.toLatin1() + "\r\n";
    QCOMPARE(f.folder.bytes("results.dat"), expected);
    QVERIFY(!f.shell.find<frmRennen>());
    QVERIFY(f.shell.find<frmRennergebnisse>());
    QVERIFY(!f.ended);
}

void tst_frmRennen::splitTime_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("lowest draw") << 0.0 << "10";
    // The seconds take fifty values, 10 to 59. The highest draw gives 0.9999 * 50 = 49.995, cut to
    // 49, so 60 is never shown.
    QTest::newRow("highest draw") << 0.9999 << "59";
}

void tst_frmRennen::splitTime()
{
    QFETCH(double, value);
    QFETCH(QString, seconds);
    GameFixture f;
    frmRennen* w = openRace(f, 1, 1);
    w->tmrPferdeRichtigSetzen_Timer();
    // Every horse one short step from the finish: all ten come in with this tick.
    w->race.left.fill(6990);
    // The split time is drawn after the ten steps of the tick, so its value is queued last.
    pushTick(f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    f.random.push(value);
    w->tmrRenner_Timer();

    QVERIFY(w->race.over);
    QCOMPARE(w->lblMinuten->text(), QStringLiteral("1"));
    QCOMPARE(w->lblSekunden->text(), seconds);
    // Horses level at the finish take their places by start number.
    QStringList card;
    // Places go by the tick of arrival, not by the distance run: Flying Queen's step is 236 and
    // E.T.'s 221, yet E.T. comes first.
    for (const std::string& name : raceCard(1))
        card << QString::fromLatin1(name);
    QCOMPARE(places(w), card);
}

void tst_frmRennen::logoOpensInfoWhileRaceGoesOn()
{
    GameFixture f;
    frmRennen* w = openRace(f, 1, 2);
    QTest::mouseClick(w->Image1, Qt::LeftButton);
    QVERIFY(f.shell.find<frmInfo>());
    QVERIFY(f.shell.find<frmRennen>());
    QVERIFY(w->tmrRenner->isActive());
    // The race must go on with the info window open: the first horse leaves its starting position
    // of 120.
    w->tmrRenner_Timer();
    QVERIFY(w->race.left[0] > 120);
}

QTEST_MAIN(tst_frmRennen)
#include "tst_frmRennen.moc"
