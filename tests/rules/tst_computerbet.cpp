// Tests of KI, the computer players' bet.
#include <QTest>

#include <random>
#include <set>
#include <tuple>

#include "rules/computerbet.h"
#include "rules/random.h"
#include "support/testcore.h"

using namespace gx;
using test::SeedCheckingRandom;
using test::TwisterRandom;

namespace {} // namespace

// Feeds the computer player's bet from three random sources and checks what comes out. Fixed draws
// show their order, horse before kind before stake, and that seeding comes first; scripted draws
// then walk through each of the 10 x 3 x 3 = 90 combinations. A long seeded run shows that nothing
// else turns up.
class TstComputerBet : public QObject {
    Q_OBJECT
private slots:
    void drawsInOrder_data();
    void drawsInOrder();
    void everyCombination();
    void onlyTheNinetyCombinations();
};

void TstComputerBet::drawsInOrder_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("horse");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stake");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("amount");
    QTest::newRow("first of all") << 1 << 1 << 1 << 1 << "E.T." << 1 << 100;
    QTest::newRow("last of all") << 1 << 10 << 3 << 3 << "Outbreak" << 5 << 500;
    QTest::newRow("horse, kind, stake in turn") << 2 << 3 << 2 << 1 << "Barbie Girl" << 3 << 100;
    // If kind and stake were swapped, draws 1 and 3 would give high 5 and stake 100 instead of 1
    // and 500.
    QTest::newRow("kind and stake not swapped") << 3 << 6 << 1 << 3 << "Louis" << 1 << 500;
    QTest::newRow("stake 300") << 3 << 9 << 3 << 2 << "E.T." << 5 << 300;
}

void TstComputerBet::drawsInOrder()
{
    QFETCH(int, card);
    QFETCH(int, horse);
    QFETCH(int, kind);
    QFETCH(int, stake);
    QFETCH(QString, name);
    QFETCH(int, high);
    QFETCH(int, amount);

    SeedCheckingRandom random;
    // The order of these three lines is the order in which the bet must ask for its numbers.
    random.pushDraw(horse, 10);
    random.pushDraw(kind, 3);
    random.pushDraw(stake, 3);
    const Bet bet = computerBet(raceCard(card), random);

    // One seeding, no draw ahead of it and three draws in all; an extra draw would fail here even
    // if the bet came out right.
    QCOMPARE(random.seeds, 1);
    QCOMPARE(random.drawnBeforeFirstSeed, 0);
    QCOMPARE(random.drawn, 3);
    const Bet expected{1, name.toStdString(), 1, high, amount};
    QCOMPARE(bet, expected);
}

void TstComputerBet::everyCombination()
{
    const std::array<int, 3> highs = {1, 3, 5};
    const std::array<int, 3> stakes = {100, 300, 500};
    const RaceCard& card = raceCard(2);
    for (int h = 1; h <= 10; ++h) {
        for (int k = 1; k <= 3; ++k) {
            for (int m = 1; m <= 3; ++m) {
                test::ScriptedRandom random;
                random.pushDraw(h, 10);
                random.pushDraw(k, 3);
                random.pushDraw(m, 3);
                const Bet bet = computerBet(card, random);
                // Draws count from 1 and the arrays from 0, hence the - 1: k = 2 gives high 3. The
                // outer brackets keep the macro from splitting at the commas in the braces.
                QCOMPARE(bet, (Bet{1, card[h - 1], 1, highs[k - 1], stakes[m - 1]}));
            }
        }
    }
}

void TstComputerBet::onlyTheNinetyCombinations()
{
    // The fixed seed makes each run of the test draw the same numbers.
    TwisterRandom random(20240601);
    const RaceCard& card = raceCard(3);
    std::set<std::tuple<std::string, int, int>> seen;
    // With even draws each combination comes up about 222 times, so a missing one points to the
    // rule and not to chance.
    for (int i = 0; i < 20000; ++i) {
        const Bet bet = computerBet(card, random);
        QCOMPARE(bet.used, 1);
        QCOMPARE(bet.low, 1);
        QVERIFY(std::find(card.begin(), card.end(), bet.horse) != card.end());
        QVERIFY(bet.high == 1 || bet.high == 3 || bet.high == 5);
        QVERIFY(bet.stake == 100 || bet.stake == 300 || bet.stake == 500);
        seen.insert({bet.horse, bet.high, bet.stake});
    }
    // The checks in the loop allow at most 90 different triples, so this count means that each has
    // been seen. It needs ten different names on the card.
    QCOMPARE(seen.size(), std::size_t{90});
}

QTEST_APPLESS_MAIN(TstComputerBet)
#include "tst_computerbet.moc"
