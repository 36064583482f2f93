// Tests of the high score list: the richest player, the rank of a new entry and the insert.
#include <QTest>

#include "rules/highscore.h"

using namespace gx;

// Checks the three steps by which a player gets into the high score list: finding the one richest
// player, finding the rank for the amount, and putting the entry in there. Ranks and players count
// from 0 in the code and from 1 in the row names, and an empty optional stands for no player or no
// rank. The types are registered here so that the test tables can hold them. The last test chains
// rank and insert, feeding each resulting list into the next add.
Q_DECLARE_METATYPE(gx::Money)
Q_DECLARE_METATYPE(gx::HighscoreList)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Each name records the rank the entry started at, so a test can tell where it has moved. The
// amounts are taken as given and not sorted.
HighscoreList listOf(std::array<std::int32_t, 5> amounts)
{
    HighscoreList list;
    for (int r = 0; r < 5; ++r)
        list[r] = {"Rank " + std::to_string(r + 1), amounts[r]};
    return list;
}

// What the add does with a candidate, nothing when the money is too low.
std::optional<HighscoreList> add(const HighscoreList& list, const HighscoreEntry& entry)
{
    // The rank is looked up in the same list that gets the entry; a rank from an older list could
    // put it out of order.
    const auto rank = highscoreRank(list, entry.amount);
    if (!rank)
        return std::nullopt;
    return insertHighscore(list, *rank, entry);
}

} // namespace

class TstHighscore : public QObject {
    Q_OBJECT
private slots:
    void cleared();
    void richestPlayer_data();
    void richestPlayer();
    void rank_data();
    void rank();
    void insertMovesTheRestDown_data();
    void insertMovesTheRestDown();
    void repeatedAddsFillTheRanks();
};

void TstHighscore::cleared()
{
    // The extra brackets are for the macro, which would otherwise split the braces at their comma.
    for (const HighscoreEntry& entry : clearedHighscore())
        QCOMPARE(entry, (HighscoreEntry{"Anonym", 0}));
}

void TstHighscore::richestPlayer_data()
{
    QTest::addColumn<Money>("money");
    QTest::addColumn<std::optional<int>>("expected");
    QTest::newRow("all equal after New Game") << Money{5000, 5000, 5000, 5000} << std::optional<int>();
    // Only a tie for the highest amount matters; the two 3000s below it do not.
    QTest::newRow("tie below the top") << Money{5000, 3000, 3000, 1000} << std::optional<int>(0);
    QTest::newRow("tie at the top") << Money{3000, 5000, 5000, 1000} << std::optional<int>();
    QTest::newRow("player 2") << Money{3000, 5000, 4999, 1000} << std::optional<int>(1);
    // With all players in debt the highest amount is -1, so a search that starts from 0 would find
    // nobody.
    QTest::newRow("player 3") << Money{-5, -9, -1, -2} << std::optional<int>(2);
    QTest::newRow("player 4, a computer") << Money{100, 200, 300, 9000} << std::optional<int>(3);
    QTest::newRow("one dollar apart") << Money{0, 0, 0, 1} << std::optional<int>(3);
    // The equal amounts are not neighbours, so comparing each player only with the next would miss
    // this tie.
    QTest::newRow("tie of first and last") << Money{7000, 0, 0, 7000} << std::optional<int>();
}

void TstHighscore::richestPlayer()
{
    QFETCH(Money, money);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(gx::richestPlayer(money), expected);
}

void TstHighscore::rank_data()
{
    QTest::addColumn<HighscoreList>("list");
    QTest::addColumn<int>("amount");
    QTest::addColumn<std::optional<int>>("expected");
    QTest::newRow("cleared, 6000") << clearedHighscore() << 6000 << std::optional<int>(0);
    // An entry must beat the one it displaces, and 0 does not beat the 0 of the cleared list.
    QTest::newRow("cleared, 0") << clearedHighscore() << 0 << std::optional<int>();
    QTest::newRow("cleared, below 0") << clearedHighscore() << -300 << std::optional<int>();
    // The older 7000 keeps rank 2 and the new one goes to rank 3, which is index 2.
    QTest::newRow("tie goes below") << listOf({9000, 7000, 5000, 3000, 1000}) << 7000 << std::optional<int>(2);
    QTest::newRow("between") << listOf({9000, 7000, 5000, 3000, 1000}) << 8000 << std::optional<int>(1);
    QTest::newRow("equal to rank 5") << listOf({9000, 7000, 5000, 3000, 1000}) << 1000 << std::optional<int>();
    QTest::newRow("one above rank 5") << listOf({9000, 7000, 5000, 3000, 1000}) << 1001 << std::optional<int>(4);
    // 40000 does not fit a signed 16-bit number and would wrap to -25536, below each entry of the
    // list.
    QTest::newRow("beyond 16 bits") << listOf({32767, 100, 0, 0, 0}) << 40000 << std::optional<int>(0);
}

void TstHighscore::rank()
{
    QFETCH(HighscoreList, list);
    QFETCH(int, amount);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(highscoreRank(list, amount), expected);
}

void TstHighscore::insertMovesTheRestDown_data()
{
    QTest::addColumn<HighscoreList>("list");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QList<int>>("amounts");
    QTest::addColumn<QStringList>("names");
    const HighscoreList list = listOf({9000, 7000, 5000, 3000, 1000});
    QTest::newRow("rank 2") << list << 1 << QList<int>{9000, 8000, 7000, 5000, 3000}
                            << QStringList{"Rank 1", "New", "Rank 2", "Rank 3", "Rank 4"};
    // 8000 lands above 9000: the insert goes by the given rank and does not compare amounts, so
    // the caller has to bring the right one.
    QTest::newRow("rank 1") << list << 0 << QList<int>{8000, 9000, 7000, 5000, 3000}
                            << QStringList{"New", "Rank 1", "Rank 2", "Rank 3", "Rank 4"};
    // At the last rank nothing moves down; the new entry just takes the place of the fifth.
    QTest::newRow("rank 5") << list << 4 << QList<int>{9000, 7000, 5000, 3000, 8000}
                            << QStringList{"Rank 1", "Rank 2", "Rank 3", "Rank 4", "New"};
    // Ranks outside 0 to 4 leave the list as it was, at this end and at -1.
    QTest::newRow("no rank 6") << list << 5 << QList<int>{9000, 7000, 5000, 3000, 1000}
                               << QStringList{"Rank 1", "Rank 2", "Rank 3", "Rank 4", "Rank 5"};
    QTest::newRow("no rank 0") << list << -1 << QList<int>{9000, 7000, 5000, 3000, 1000}
                               << QStringList{"Rank 1", "Rank 2", "Rank 3", "Rank 4", "Rank 5"};
}

void TstHighscore::insertMovesTheRestDown()
{
    QFETCH(HighscoreList, list);
    QFETCH(int, rank);
    QFETCH(QList<int>, amounts);
    QFETCH(QStringList, names);
    const HighscoreList result = insertHighscore(list, rank, {"New", 8000});
    for (int r = 0; r < 5; ++r) {
        // Amount and name are both checked, since an entry has to move as a whole.
        QCOMPARE(result[r].amount, amounts[r]);
        QCOMPARE(QString::fromStdString(result[r].name), names[r]);
    }
}

void TstHighscore::repeatedAddsFillTheRanks()
{
    HighscoreList list = clearedHighscore();
    const HighscoreEntry candidate{"Sandra", 6000};
    // Equal amounts go below each other, so each pass fills one more rank from the top: after the
    // second, ranks 1 and 2 are Sandra's and the other three still cleared.
    for (int filled = 1; filled <= 5; ++filled) {
        const auto next = add(list, candidate);
        QVERIFY(next);
        list = *next;
        for (int r = 0; r < 5; ++r)
            QCOMPARE(list[r], r < filled ? candidate : (HighscoreEntry{"Anonym", 0}));
    }
    // The fifth rank now holds 6000 too, and an equal amount does not displace it.
    QVERIFY(!add(list, candidate));

    // A better one still gets in at the top and the fifth 6000 leaves.
    const auto better = add(list, {"Kai", 6001});
    QVERIFY(better);
    // Four of the five 6000s remain, moved down by one.
    QCOMPARE((*better)[0], (HighscoreEntry{"Kai", 6001}));
    for (int r = 1; r < 5; ++r)
        QCOMPARE((*better)[r], candidate);
}

QTEST_APPLESS_MAIN(TstHighscore)
#include "tst_highscore.moc"
