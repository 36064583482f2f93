// Tests of what a bet pays and of the settlement of all twelve bet slots.
#include <QTest>

#include <limits>

#include "rules/payout.h"

using namespace gx;

// QTest::addColumn and QFETCH carry column values in a QVariant, so these types must be known to
// Qt's meta-type system. The macro has to stand outside any namespace, hence the full gx:: names.
Q_DECLARE_METATYPE(gx::Money)
Q_DECLARE_METATYPE(gx::BetSlots)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The rows on saturation below are built from these two bounds, so they hit the limit exactly or
// pass it by a known amount.
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

// The finishing order of every settlement below: place k holds the name at index k - 1.
const FinishingOrder order = {"E.T.",         "Dark Marry",  "Floyd",       "The Duke", "Simon",
                              "Flying Queen", "Black Woman", "Barbie Girl", "Louis",    "Outbreak"};

// Takes places 1 to 10, unchecked: place 1 reads index 0, and 0 or 11 would read outside the
// array.
std::string horseAt(int place)
{
    return order[place - 1];
}

// Bets on the horse that finishes at the given place, so a row states its outcome directly: bet(8,
// 7, 8, 100) backs the horse that comes in 8th and therefore wins on 7 - 8.
Bet bet(int place, int low, int high, std::int32_t stake)
{
    return Bet{1, horseAt(place), low, high, stake};
}

// Player 1's slots hold the bets given; every other slot is empty.
BetSlots playerOne(std::initializer_list<Bet> bets)
{
    BetSlots betSlots{};
    std::size_t s = 0;
    // The first three slots belong to player 1. A list of four bets would run on into player 2's
    // slots.
    for (const Bet& b : bets)
        betSlots[s++] = b;
    return betSlots;
}

// The other three players default to 5000 on both the old and the expected side, so a bet charged
// to the wrong player shows up as a mismatch.
Money money(std::int32_t first, std::int32_t others = 5000)
{
    return {first, others, others, others};
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once for each row.
class TstPayout : public QObject {
    Q_OBJECT
private slots:
    void multiplier_data();
    void multiplier();
    void settle_data();
    void settle();
    void emptyNameNeverWins();
};

void TstPayout::multiplier_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<std::optional<int>>("expected");
    // The multiplier follows from the width, high minus low: 0 gives 8, 1 gives 5, 2 gives 3 and 4
    // gives 2.
    QTest::newRow("Win") << 1 << 1 << std::optional<int>(8);
    QTest::newRow("two places") << 9 << 10 << std::optional<int>(5);
    QTest::newRow("three places") << 4 << 6 << std::optional<int>(3);
    QTest::newRow("five places") << 6 << 10 << std::optional<int>(2);
    // An empty slot has width 0 as a Win bet does, so the multiplier alone cannot tell the two
    // apart.
    QTest::newRow("empty slot") << 0 << 0 << std::optional<int>(8);
    // Widths without a multiplier give an empty optional, which is not the same as a multiplier of
    // 0.
    QTest::newRow("width 3") << 1 << 4 << std::optional<int>();
    QTest::newRow("width 5") << 1 << 6 << std::optional<int>();
    QTest::newRow("width 9") << 1 << 10 << std::optional<int>();
    // The width is expected to wrap as an 8-bit value: 1 - 5 is -4, which becomes 252 and has no
    // multiplier, while 256 - 0 becomes 0 and pays like a Win.
    QTest::newRow("reversed wraps wide") << 5 << 1 << std::optional<int>();
    QTest::newRow("wraps to width 0") << 0 << 256 << std::optional<int>(8);
}

void TstPayout::multiplier()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(gx::multiplier(low, high), expected);
}

void TstPayout::settle_data()
{
    QTest::addColumn<Money>("oldMoney");
    QTest::addColumn<BetSlots>("betSlots");
    QTest::addColumn<Money>("expected");

    // One bet each, worked through.
    QTest::newRow("100 on Win, 1st") << money(5000) << playerOne({bet(1, 1, 1, 100)}) << money(5700);
    // A lost bet costs its stake. A won one also has the stake taken off and then pays stake times
    // multiplier: on Win that is 5000 - 100 + 800 = 5700.
    QTest::newRow("100 on Win, 2nd") << money(5000) << playerOne({bet(2, 1, 1, 100)}) << money(4900);
    QTest::newRow("100 on 7 - 8, 8th") << money(5000) << playerOne({bet(8, 7, 8, 100)}) << money(5400);
    // Width 2 pays three times the stake: 5000 - 250 + 750 = 5500.
    QTest::newRow("250 on 4 - 6, 4th") << money(5000) << playerOne({bet(4, 4, 6, 250)}) << money(5500);
    QTest::newRow("100 on 1 - 5, 5th") << money(5000) << playerOne({bet(5, 1, 5, 100)}) << money(5100);
    QTest::newRow("100 on 1 - 5, 6th") << money(5000) << playerOne({bet(6, 1, 5, 100)}) << money(4900);
    // Width 4 pays double, so the gain is just the stake: 5000 - 300 + 600 = 5300.
    QTest::newRow("300 on 6 - 10, 10th") << money(5000) << playerOne({bet(10, 6, 10, 300)}) << money(5300);

    // Range ends count.
    QTest::newRow("1 - 3, 1st") << money(5000) << playerOne({bet(1, 1, 3, 100)}) << money(5200);
    QTest::newRow("1 - 3, 2nd") << money(5000) << playerOne({bet(2, 1, 3, 100)}) << money(5200);
    QTest::newRow("1 - 3, 3rd") << money(5000) << playerOne({bet(3, 1, 3, 100)}) << money(5200);
    QTest::newRow("1 - 3, 4th") << money(5000) << playerOne({bet(4, 1, 3, 100)}) << money(4900);
    QTest::newRow("6 - 10, 6th") << money(5000) << playerOne({bet(6, 6, 10, 100)}) << money(5100);
    QTest::newRow("6 - 10, 5th") << money(5000) << playerOne({bet(5, 6, 10, 100)}) << money(4900);
    QTest::newRow("9 - 10, 9th") << money(5000) << playerOne({bet(9, 9, 10, 100)}) << money(5400);

    // Bets that cannot win or cannot pay.
    QTest::newRow("no bets") << money(5000) << BetSlots{} << money(5000);
    QTest::newRow("horse on no line") << money(5000) << playerOne({Bet{1, "Pegasus", 1, 10, 100}}) << money(4900);
    QTest::newRow("letter case counts") << money(5000) << playerOne({Bet{1, "e.t.", 1, 1, 100}}) << money(4900);
    // Place 2 lies inside 1 - 4, but width 3 has no multiplier, so the stake is lost all the same.
    QTest::newRow("width 3 inside its range") << money(5000) << playerOne({bet(2, 1, 4, 100)}) << money(4900);
    QTest::newRow("width 9 inside its range") << money(5000) << playerOne({bet(2, 1, 10, 100)}) << money(4900);
    QTest::newRow("stake 0 on a winner") << money(5000) << playerOne({bet(1, 1, 1, 0)}) << money(5000);

    // Several bets of one player.
    QTest::newRow("Win 1st and 9 - 10 5th")
        << money(5000) << playerOne({bet(1, 1, 1, 100), bet(5, 9, 10, 100)}) << money(5600);
    // The first bet gains 200 - 100 and the second loses 100, which cancels out.
    QTest::newRow("1 - 5 3rd and Win 4th: even")
        << money(5000) << playerOne({bet(3, 1, 5, 100), bet(4, 1, 1, 100)}) << money(5000);
    // Settlement does not check stakes against the money held: 5000 - 3 * 5000 = -10000.
    QTest::newRow("three stakes of all the money lost")
        << money(5000) << playerOne({bet(2, 1, 1, 5000), bet(3, 1, 1, 5000), bet(4, 1, 1, 5000)}) << money(-10000);
    // Equal bets are not merged. Each one is charged and paid: 5000 - 300 + 3 * 800 = 7100.
    QTest::newRow("the same bet three times")
        << money(5000) << playerOne({bet(1, 1, 1, 100), bet(1, 1, 1, 100), bet(1, 1, 1, 100)}) << money(7100);
    QTest::newRow("old money below 0, no bet") << money(-200) << BetSlots{} << money(-200);
    QTest::newRow("50 of 50 on Win, 2nd") << money(50) << playerOne({bet(2, 1, 1, 50)}) << money(0);

    // Each player's slots count for that player only.
    {
        // A slot's index is (player - 1) * 3 + slot - 1, so player 3's slot 2 is index 7.
        BetSlots betSlots{};
        betSlots[3] = bet(1, 1, 1, 500);   // player 2, a computer's slot 1
        betSlots[7] = bet(7, 7, 9, 100);   // player 3, slot 2
        betSlots[11] = bet(10, 6, 10, 40); // player 4, slot 3
        // Player 2 gets 300 - 500 + 4000 = 3800, player 3 gets -50 - 100 + 300 = 150 and player 4
        // gets 0 - 40 + 80 = 40.
        QTest::newRow("four players") << Money{5000, 300, -50, 0} << betSlots << Money{5000, 3800, 150, 40};
    }

    // Held at the 32-bit bounds instead of wrapping round.
    QTest::newRow("a fortune stays a fortune")
        << money(int32Max - 1000) << playerOne({bet(1, 1, 1, 9999)}) << money(int32Max);
    // The bet gains 800 - 100 = 700 and lands on the bound itself, so this result needs no holding
    // back.
    QTest::newRow("exactly the largest") << money(int32Max - 700) << playerOne({bet(1, 1, 1, 100)}) << money(int32Max);
    QTest::newRow("a debt stays a debt") << money(int32Min + 100) << playerOne({bet(2, 1, 1, 9999)}) << money(int32Min);
    // The stakes come to three times int32Max and the win to eight times, far outside 32 bits on
    // the way to the held result.
    QTest::newRow("stakes summed in 64 bits")
        << money(0) << playerOne({bet(2, 1, 1, int32Max), bet(3, 1, 1, int32Max), bet(1, 1, 1, int32Max)})
        << money(int32Max);
}

void TstPayout::settle()
{
    QFETCH(Money, oldMoney);
    QFETCH(BetSlots, betSlots);
    QFETCH(Money, expected);
    // The gx:: is needed because inside the class the plain name settle means the test slot.
    const Money result = gx::settle(oldMoney, order, betSlots);
    for (int p = 0; p < 4; ++p)
        QCOMPARE(result[p], expected[p]);
}

// A race card that could not be stored gives nameless horses and a finishing order of empty
// names; a bet on the empty name must lose then, as a bet on "x" does, not win at every place.
void TstPayout::emptyNameNeverWins()
{
    // Value-initialised, so all ten names are empty strings and a plain comparison with "" would
    // match at place 1.
    const FinishingOrder nameless{};
    QVERIFY(!gx::betWins(Bet{1, "", 1, 1, 100}, nameless));
    const Money result = gx::settle(money(5000), nameless, playerOne({Bet{1, "", 1, 10, 100}}));
    QCOMPARE(result[0], 4900);
}

QTEST_APPLESS_MAIN(TstPayout)
#include "tst_payout.moc"
