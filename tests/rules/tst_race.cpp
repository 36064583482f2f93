// Tests of the race run: the tick, the finish, the running order and the split time.
#include <QTest>

#include <algorithm>
#include <random>

#include "rules/race.h"
#include "rules/venues.h"
#include "support/testcore.h"

using namespace gx;
using test::SeedCheckingRandom;
using test::TwisterRandom;

namespace {

// Queues one tick's random parts, start number 1 first.
void pushParts(test::ScriptedRandom& random, const std::array<int, 10>& parts)
{
    // Each part is queued as a draw from 1 to 60. A tick takes one for each running horse, so a
    // part's position in the array decides which horse gets it.
    for (const int part : parts)
        random.pushDraw(part, 60);
}

std::array<int, 10> allParts(int part)
{
    std::array<int, 10> parts;
    parts.fill(part);
    return parts;
}

} // namespace

// Most tests start a real race and then overwrite strengths or positions in the RaceState, so that
// a single tick or a few reach the situation under test.
class TstRace : public QObject {
    Q_OBJECT
private slots:
    void startRace();
    void stepLength_data();
    void stepLength();
    void stepAtBoston();
    void exactlyAtTheFinishIsNotIn();
    void horsesInTheSameTickPlacedByStartNumber();
    void placedHorseStandsAtTheFinish();
    void subImZielFillsTenPlacesOnly();
    void raceEndsWithEveryHorsePlaced();
    void ticksToFinish();
    void runningOrder_data();
    void runningOrder();
    void splitSecondsUniform();
};

void TstRace::startRace()
{
    const RaceState state = gx::startRace(raceCard(2), 6);
    QCOMPARE(state.names, raceCard(2));
    for (int i = 0; i < 10; ++i) {
        // The strength depends on both the horse's name and the venue, here venue 6, and is fixed
        // when the race starts.
        QCOMPARE(state.strengths[i], strength(raceCard(2)[i], 6));
        QCOMPARE(state.left[i], 120);
        QVERIFY(!state.placed[i]);
    }
    QCOMPARE(state.finished, 0);
    QVERIFY(!state.finishReached);
    QVERIFY(!state.over);
}

void TstRace::stepLength_data()
{
    QTest::addColumn<int>("strength");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("step");
    // A step is 200 + 5 * strength + part. Strength 1 with part 1 gives 206, strength 4 with part
    // 30 gives 250, and strength 7 with part 60 gives 295.
    QTest::newRow("strength 1, shortest") << 1 << 1 << 206;
    QTest::newRow("strength 1, longest") << 1 << 60 << 265;
    QTest::newRow("strength 4, middle") << 4 << 30 << 250;
    QTest::newRow("strength 7, shortest") << 7 << 1 << 236;
    QTest::newRow("strength 7, longest") << 7 << 60 << 295;
}

void TstRace::stepLength()
{
    QFETCH(int, strength);
    QFETCH(int, part);
    QFETCH(int, step);
    RaceState state = gx::startRace(raceCard(1), 1);
    // With all strengths overwritten, the card and venue chosen for startRace no longer affect the
    // step.
    state.strengths.fill(strength);
    SeedCheckingRandom random;
    pushParts(random, allParts(part));
    raceStep(state, random);
    // A tick must seed the generator once, before its first draw, and then draw once for each of
    // the ten horses.
    QCOMPARE(random.seeds, 1);
    QCOMPARE(random.drawnBeforeFirstSeed, 0);
    QCOMPARE(random.drawn, 10);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(state.left[i], 120 + step);
}

void TstRace::stepAtBoston()
{
    // Card 1: "Flying Queen" (7 at Boston) has start number 6, "Louis" (1 at Boston) number 9.
    RaceState state = gx::startRace(raceCard(1), 6);
    // Different parts for start numbers 6 and 9 show that each horse takes the draw of its own
    // position.
    std::array<int, 10> parts = allParts(30);
    parts[5] = 1;
    parts[8] = 60;
    test::ScriptedRandom random;
    pushParts(random, parts);
    raceStep(state, random);
    // The strongest horse with the smallest part moves 200 + 35 + 1 = 236, less than the weakest
    // with the largest part, 200 + 5 + 60 = 265. Luck spans 59 units and strength only 30.
    QCOMPARE(state.left[5], 120 + 236);
    QCOMPARE(state.left[8], 120 + 265);
    // The others move by their own strengths, in start-number order.
    for (int i : {0, 1, 2, 3, 4, 6, 7, 9})
        QCOMPARE(state.left[i], 120 + 30 + 200 + 5 * state.strengths[i]);
}

void TstRace::exactlyAtTheFinishIsNotIn()
{
    RaceState state = gx::startRace(raceCard(1), 1);
    state.strengths.fill(4);
    state.left[3] = 7000 - 250; // a step of 250 brings it exactly to 7000
    test::ScriptedRandom random;
    pushParts(random, allParts(30));
    raceStep(state, random);
    // A horse is in only once it is past 7000, so standing exactly on the line leaves it unplaced
    // and still running.
    QCOMPARE(state.left[3], 7000);
    QVERIFY(!state.placed[3]);
    QVERIFY(!state.finishReached);
    QCOMPARE(state.finished, 0);

    // The next step is 200 + 20 + 1 = 221, which would take it to 7221. It is set back to 7000 and
    // placed in the same tick.
    pushParts(random, allParts(1));
    raceStep(state, random);
    QCOMPARE(state.left[3], 7000);
    QVERIFY(state.placed[3]);
    QVERIFY(state.finishReached);
    QCOMPARE(state.finished, 1);
    QCOMPARE(state.order[0], raceCard(1)[3]);
}

void TstRace::horsesInTheSameTickPlacedByStartNumber()
{
    RaceState state = gx::startRace(raceCard(3), 2);
    state.strengths.fill(4);
    // Every step here is 200 + 20 + 60 = 280, so start number 3 would reach 7040 and start number
    // 8 would reach 7270. The lower start number is still placed first.
    state.left[2] = 6760; // start number 3 just passes
    state.left[7] = 6990; // start number 8 goes much further
    test::ScriptedRandom random;
    pushParts(random, allParts(60));
    raceStep(state, random);
    QCOMPARE(state.finished, 2);
    QCOMPARE(state.order[0], raceCard(3)[2]);
    QCOMPARE(state.order[1], raceCard(3)[7]);
    QCOMPARE(state.left[2], 7000);
    QCOMPARE(state.left[7], 7000);
    QVERIFY(state.placed[2] && state.placed[7]);
    QVERIFY(state.finishReached);
    // The first horse in sets finishReached, while over stays false as long as horses are still
    // running.
    QVERIFY(!state.over);
}

void TstRace::placedHorseStandsAtTheFinish()
{
    RaceState state = gx::startRace(raceCard(1), 1);
    // Even the shortest possible step, 206, passes 7000 from here, so the strength drawn from the
    // card does not matter.
    state.left[0] = 6900;
    test::ScriptedRandom random;
    pushParts(random, allParts(60));
    raceStep(state, random);
    QCOMPARE(state.finished, 1);
    // In four ticks the others get no further than 120 + 4 * 295 = 1300, so nobody else can change
    // the count. The queued parts are all equal, so it does not matter which horse takes which.
    for (int tick = 0; tick < 3; ++tick) {
        pushParts(random, allParts(60));
        raceStep(state, random);
        QCOMPARE(state.left[0], 7000);
        QCOMPARE(state.finished, 1);
        QVERIFY(state.finishReached);
    }
    QCOMPARE(state.order[0], raceCard(1)[0]);
    // Places not yet taken hold an empty name.
    QVERIFY(state.order[1].empty());
}

void TstRace::subImZielFillsTenPlacesOnly()
{
    RaceState state = gx::startRace(raceCard(1), 1);
    // The names come from another card than the race's, which shows that places follow the order
    // of the calls and not the start numbers.
    for (int i = 0; i < 10; ++i)
        subImZiel(state, raceCard(2)[i]);
    QCOMPARE(state.finished, 10);
    QCOMPARE(state.order, raceCard(2));
    // The order has ten places, so an eleventh call must leave both the count and the names as
    // they are.
    subImZiel(state, "Simon");
    QCOMPARE(state.finished, 10);
    QCOMPARE(state.order, raceCard(2));
}

void TstRace::raceEndsWithEveryHorsePlaced()
{
    // All level all the way: they pass together and are placed by start number.
    RaceState state = gx::startRace(raceCard(2), 3);
    state.strengths.fill(4);
    test::ScriptedRandom random;
    // One draw is queued for the whole race. The tick count expected below relies on the scripted
    // random giving it again for every horse and tick, each step being 200 + 20 + 20 = 240.
    random.pushDraw(20, 60);
    int ticks = 0;
    // The cap of 100 ticks turns a race that never ends into a failed check instead of a hang.
    while (!state.over && ticks < 100) {
        raceStep(state, random);
        ++ticks;
    }
    QVERIFY(state.over);
    QCOMPARE(state.finished, 10);
    QCOMPARE(state.order, raceCard(2));
    QCOMPARE(ticks, 29); // 28 steps of 240 reach 6840, the 29th passes 7000
}

void TstRace::ticksToFinish()
{
    // The fixed seed gives the same 2000 races on every run, so a failure can be repeated.
    TwisterRandom random(1996);
    int earliest = 1000;
    int latest = 0;
    for (int r = 0; r < 2000; ++r) {
        const int venue = r % venueCount + 1;
        RaceState state = gx::startRace(raceCard(r % 3 + 1), venue);
        std::array<int, 10> tickIn{};
        int tick = 0;
        while (!state.over && tick < 100) {
            ++tick;
            // A copy from before the tick is needed to see which horses were placed in this very
            // tick.
            const std::array<bool, 10> before = state.placed;
            raceStep(state, random);
            for (int i = 0; i < 10; ++i) {
                if (state.placed[i] && !before[i])
                    tickIn[i] = tick;
            }
        }
        QVERIFY(state.over);
        // Sorted copies of the order and the card are equal only if every horse is placed exactly
        // once.
        FinishingOrder sortedOrder = state.order;
        RaceCard sortedNames = state.names;
        std::sort(sortedOrder.begin(), sortedOrder.end());
        std::sort(sortedNames.begin(), sortedNames.end());
        QCOMPARE(sortedOrder, sortedNames);
        for (int i = 0; i < 10; ++i) {
            earliest = std::min(earliest, tickIn[i]);
            latest = std::max(latest, tickIn[i]);
            // The shortest step at strength 7 is 236: 29 ticks reach 6964 and 30 reach 7200, so
            // tick 30 is the latest possible.
            if (state.strengths[i] == 7)
                QVERIFY(tickIn[i] <= 30);
            // The longest step at strength 1 is 265: 25 ticks reach 6745 and 26 reach 7010, so
            // tick 26 is the earliest possible.
            if (state.strengths[i] == 1)
                QVERIFY(tickIn[i] >= 26);
        }
    }
    // The longest step of all, 295, reaches 6905 after 23 ticks and 7200 after 24.
    QVERIFY2(earliest >= 24, qPrintable(QString::number(earliest)));
    // The shortest step of all, 206, reaches 6918 after 33 ticks and 7124 after 34.
    QVERIFY2(latest <= 34, qPrintable(QString::number(latest)));
}

void TstRace::runningOrder_data()
{
    // The positions are listed by start number and the result lists start numbers, furthest horse
    // first. In the second row 1000 stands sixth, so 6 leads.
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("all at the start") << QList<int>{120, 120, 120, 120, 120, 120, 120, 120, 120, 120}
                                      << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("all different") << QList<int>{500, 900, 100, 700, 300, 1000, 200, 800, 400, 600}
                                   << QList<int>{6, 2, 8, 4, 10, 1, 9, 5, 7, 3};
    QTest::newRow("furthest right first, level ones by start number")
        << QList<int>{400, 600, 400, 700, 600, 400, 100, 700, 200, 400} << QList<int>{4, 8, 2, 5, 1, 3, 6, 10, 9, 7};
    QTest::newRow("last horse furthest") << QList<int>{120, 120, 120, 120, 120, 120, 120, 120, 120, 121}
                                         << QList<int>{10, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

void TstRace::runningOrder()
{
    QFETCH(QList<int>, left);
    QFETCH(QList<int>, expected);
    RaceState state = gx::startRace(raceCard(1), 1);
    // Each row must hold exactly ten positions, since the copy writes into the state's fixed array
    // without a check.
    std::copy(left.begin(), left.end(), state.left.begin());
    const std::array<int, 10> order = gx::runningOrder(state);
    QCOMPARE(QList<int>(order.begin(), order.end()), expected);
}

void TstRace::splitSecondsUniform()
{
    TwisterRandom random(42);
    // Indexed by the seconds themselves, so entries 0 to 9 stay unused.
    std::array<int, 60> counts{};
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const int seconds = drawSplitSeconds(random);
        // This check also guards the next line: on a value out of range it leaves the test before
        // counts is indexed with it.
        QVERIFY2(seconds >= 10 && seconds <= 59, qPrintable(QString::number(seconds)));
        ++counts[seconds];
    }
    // 2000 expected each; the spread of a fair draw is about 44, so 10% is far outside it.
    for (int s = 10; s <= 59; ++s)
        QVERIFY2(counts[s] > 1800 && counts[s] < 2200, qPrintable(QString::number(s)));
}

QTEST_APPLESS_MAIN(TstRace)
#include "tst_race.moc"
