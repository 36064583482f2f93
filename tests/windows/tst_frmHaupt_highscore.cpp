// The betting window's high score items: adding the richest player and clearing the list.
#include <QAction>
#include <QFile>
#include <QTest>

#include <algorithm>

#include "rules/highscore.h"
#include "tst_frmHaupt_fixture.h"

using namespace gx;
using namespace gx::test;

namespace {
// Drives the betting window's two high score menu items against state files on disk and checks the
// message box and the resulting highsc.dat. Each test writes the betting files first, then opens
// the window, because the window takes the players' names and money at opening. The adding rules
// come from a table of money and lists before and after, while the other tests cover repeated
// adds, stale state files and clearing. Results are read back from the file rather than from the
// window.
const QString added = QStringLiteral("High Score Adding - successful ");
const QString tie = QStringLiteral("Two or more Players have the same money, so I can't add !");
const QString tooLow = QStringLiteral("Your money is to low for High Score list !");

// Starts from a cleared list, so ranks not given stay "Anonym 0": one entry {"Anna", 5000} gives
// Anna first and four cleared ranks. Entries must come in rank order and number at most five,
// since nothing here sorts or checks them.
HighscoreList list(std::initializer_list<std::pair<const char*, int>> entries)
{
    HighscoreList l = clearedHighscore();
    int r = 0;
    for (const auto& [name, amount] : entries)
        l[r++] = HighscoreEntry{name, amount};
    return l;
}

// Turns each rank into text such as "Anna 5000", so a failed comparison prints readable ranks.
QStringList shown(const HighscoreList& l)
{
    QStringList s;
    for (const HighscoreEntry& e : l)
        s << QString::fromLatin1(e.name) + " " + QString::number(e.amount);
    return s;
}
} // namespace

class tst_frmHauptHighscore : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before add() and calls add() once for each row; the column names must
    // match the QFETCH names there.
    void add_data()
    {
        QTest::addColumn<Money>("money");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<HighscoreList>("before");
        QTest::addColumn<QString>("message");
        QTest::addColumn<HighscoreList>("after");
        const HighscoreList cleared = clearedHighscore();
        const HighscoreList full = list({{"A", 9000}, {"B", 7000}, {"C", 5000}, {"D", 3000}, {"E", 1000}});

        QTest::newRow("everyone 5000 after New Game")
            << Money{5000, 5000, 5000, 5000} << true << cleared << tie << cleared;
        QTest::newRow("tie at the top") << Money{3000, 5000, 5000, 1000} << true << cleared << tie << cleared;
        // The two players with 3000 don't matter, because only the highest amount has to be
        // unique.
        QTest::newRow("tie below the top plays no part")
            << Money{5000, 3000, 3000, 1000} << true << cleared << added << list({{"Anna", 5000}});
        QTest::newRow("a computer player is richest")
            << Money{100, 200, 9000, 50} << true << cleared << added << list({{"Carl", 9000}});
        // An amount of 1 is enough here, as it beats the 0 held by the cleared ranks.
        QTest::newRow("player 4, all others below 0")
            << Money{-5, -5, -5, 1} << true << cleared << added << list({{"Dora", 1}});
        // 8000 falls between 9000 and 7000, so B, C and D each move down one rank and E drops off
        // the end.
        QTest::newRow("inserted: the entry it passes moves down")
            << Money{8000, 10, 10, 10} << true << full << added
            << list({{"A", 9000}, {"Anna", 8000}, {"B", 7000}, {"C", 5000}, {"D", 3000}});
        QTest::newRow("new best") << Money{10, 10, 10, 9001} << true << full << added
                                  << list({{"Dora", 9001}, {"A", 9000}, {"B", 7000}, {"C", 5000}, {"D", 3000}});
        QTest::newRow("last rank") << Money{1001, 10, 10, 10} << true << full << added
                                   << list({{"A", 9000}, {"B", 7000}, {"C", 5000}, {"D", 3000}, {"Anna", 1001}});
        // Equalling the last rank is not enough: 1000 against E's 1000 is refused, while 1001 in
        // the row above gets in.
        QTest::newRow("equal to rank 5 only") << Money{1000, 10, 10, 10} << true << full << tooLow << full;
        // The same strict comparison refuses 0 against the cleared ranks' 0.
        QTest::newRow("no money on a cleared list") << Money{0, -10, -10, -10} << true << cleared << tooLow << cleared;
        QTest::newRow("below 0 on a cleared list") << Money{-1, -10, -10, -10} << true << cleared << tooLow << cleared;
        // 40000 is past 32767, the largest signed 16-bit value, and must come back from the file
        // unchanged.
        QTest::newRow("above 16 bits") << Money{40000, 10, 10, 10} << true << full << added
                                       << list({{"Anna", 40000}, {"A", 9000}, {"B", 7000}, {"C", 5000}, {"D", 3000}});
        // With fileThere false the "before" list is never written; the add must behave as if the
        // list had been cleared.
        QTest::newRow("no list yet") << Money{6000, 10, 10, 10} << false << cleared << added << list({{"Anna", 6000}});
    }
    void add()
    {
        QFETCH(Money, money);
        QFETCH(bool, fileThere);
        QFETCH(HighscoreList, before);
        QFETCH(QString, message);
        QFETCH(HighscoreList, after);
        GameFixture f;
        BettingFiles game;
        game.money = money;
        writeBettingFiles(game);
        if (fileThere)
            state::writeHighscore(before);
        // Taken before the click, so a refused add can be compared byte for byte.
        const QByteArray bytesBefore = f.folder.bytes("highsc.dat");
        frmHaupt* w = openBetting(f);
        // Goes through the menu action, so its connection to the handler is tested too; the next
        // two tests call the handler directly.
        w->menu->mnuAddToHighscore->trigger();

        QCOMPARE(f.messages.texts(), QStringList{message});
        QCOMPARE(f.messages.boxes[0].title, QString());
        if (message == added) {
            QCOMPARE(shown(state::readHighscore()), shown(after));
            // A screen reader hears who went in, with how much; the box shows neither.
            const auto richest = std::max_element(money.begin(), money.end()) - money.begin();
            // The position of the highest amount also picks the name, which is unambiguous because
            // a tie at the top never reaches this branch.
            QCOMPARE(f.messages.boxes[0].spoken, QStringLiteral("High Score Adding - successful: %1 with %2 dollars.")
                                                     .arg(QString::fromLatin1(game.names[richest]))
                                                     .arg(money[richest]));
        } else {
            // Nothing is written; a list that was not there is not made.
            QCOMPARE(f.folder.bytes("highsc.dat"), bytesBefore);
            QCOMPARE(f.folder.exists("highsc.dat"), fileThere);
        }
        QVERIFY(w->isVisible());
    }

    // Adding again without a race between fills the next rank, until the list is full of it.
    void repeatedAddsFillTheRanks()
    {
        GameFixture f;
        BettingFiles game;
        game.money = {10, 6000, 10, 10};
        writeBettingFiles(game);
        state::writeHighscore(clearedHighscore());
        frmHaupt* w = openBetting(f);
        // After n adds the first n ranks are Bert's: for n = 2, two "Bert 6000" and then three
        // "Anonym 0". Each add succeeds because rank 5 still holds 0.
        for (int n = 1; n <= 5; ++n) {
            w->mnuAddToHighscore_Click();
            QStringList expected;
            for (int r = 1; r <= 5; ++r)
                expected << (r <= n ? QStringLiteral("Bert 6000") : QStringLiteral("Anonym 0"));
            QCOMPARE(shown(state::readHighscore()), expected);
        }
        const QByteArray full = f.folder.bytes("highsc.dat");
        // The file holds the five names first, then the five amounts in the same order, each
        // amount with a space on both sides and each line ending in CR LF.
        QCOMPARE(
            full,
            QByteArray("Bert\r\nBert\r\nBert\r\nBert\r\nBert\r\n 6000 \r\n 6000 \r\n 6000 \r\n 6000 \r\n 6000 \r\n"));
        // The sixth add meets 6000 at rank 5, which it only equals, so it is refused and the file
        // keeps its bytes.
        w->mnuAddToHighscore_Click();
        QCOMPARE(f.messages.texts(), QStringList({added, added, added, added, added, tooLow}));
        QCOMPARE(f.folder.bytes("highsc.dat"), full);
    }

    // The candidate is who the window read at opening, also after renaming or a new settlement.
    void candidateAsReadAtOpening()
    {
        GameFixture f;
        BettingFiles game;
        game.money = {10, 10, 7000, 10};
        writeBettingFiles(game);
        // Opening has to come before the two writes below; reading the files at the click would
        // give Anna with 90000 instead of Carl with 7000.
        frmHaupt* w = openBetting(f);
        state::writeNames({"Anna", "Bert", "Renamed", "Dora"});
        state::writeMoney({90000, 10, 10, 10});
        w->mnuAddToHighscore_Click();
        QCOMPARE(shown(state::readHighscore()).first(), QStringLiteral("Carl 7000"));
    }

    void clear()
    {
        GameFixture f;
        writeBettingFiles({});
        state::writeHighscore(list({{"A", 9000}, {"B", 7000}}));
        frmHaupt* w = openBetting(f);
        w->menu->mnuClearHighscore->trigger();
        QCOMPARE(f.messages.texts(), QStringList{"High Score Clearing - successful "});
        const QByteArray cleared = f.folder.bytes("highsc.dat");
        // Five "Anonym" lines of 8 bytes and five " 0 " lines of 5 bytes, line ends included, make
        // 40 + 25 = 65.
        QCOMPARE(cleared.size(), 65);
        QCOMPARE(cleared,
                 QByteArray("Anonym\r\nAnonym\r\nAnonym\r\nAnonym\r\nAnonym\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"));
        // With no list yet, clearing makes one.
        QFile::remove(f.folder.path() + "/highsc.dat");
        w->mnuClearHighscore_Click();
        QCOMPARE(f.folder.bytes("highsc.dat"), cleared);
    }
};

QTEST_MAIN(tst_frmHauptHighscore)
#include "tst_frmHaupt_highscore.moc"
