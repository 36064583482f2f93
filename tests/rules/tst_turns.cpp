// Tests of whose turn it is in the betting window and when its timers have nothing to do.
#include <QTest>

#include "rules/turns.h"

using namespace gx;

Q_DECLARE_METATYPE(gx::Money)

class TstTurns : public QObject {
    Q_OBJECT
private slots:
    void humanPlayer_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("humans");
        QTest::addColumn<bool>("human");
        QTest::newRow("player 1, one human") << 1 << 1 << true;
        QTest::newRow("player 2, one human") << 2 << 1 << false;
        QTest::newRow("player 2, two humans") << 2 << 2 << true;
        QTest::newRow("player 4, three humans") << 4 << 3 << false;
        QTest::newRow("player 4, four humans") << 4 << 4 << true;
        QTest::newRow("no player yet") << 0 << 4 << false;
    }
    void humanPlayer()
    {
        QFETCH(int, player);
        QFETCH(int, humans);
        QFETCH(bool, human);
        QCOMPARE(isHumanPlayer(player, humans), human);
    }

    void waitsForHuman_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("humans");
        QTest::addColumn<Money>("money");
        QTest::addColumn<bool>("waits");
        const Money rich{5000, 5000, 5000, 5000};
        QTest::newRow("before the race card") << 0 << 4 << rich << false;
        QTest::newRow("player 1 with money") << 1 << 1 << rich << true;
        QTest::newRow("player 1 with one dollar") << 1 << 1 << Money{1, 0, 0, 0} << true;
        QTest::newRow("player 1 with nothing") << 1 << 4 << Money{0, 5000, 5000, 5000} << false;
        QTest::newRow("player 1 in debt") << 1 << 1 << Money{-300, 5000, 5000, 5000} << false;
        QTest::newRow("human player 2 with money") << 2 << 2 << rich << true;
        QTest::newRow("computer player 2 with money") << 2 << 1 << rich << false;
        QTest::newRow("computer player 2 without money") << 2 << 1 << Money{5000, 0, 5000, 5000} << false;
        QTest::newRow("human player 3, the others broke") << 3 << 3 << Money{0, 0, 7, 0} << true;
        QTest::newRow("human player 3 without money") << 3 << 4 << Money{5000, 5000, -1, 5000} << false;
        QTest::newRow("computer player 3") << 3 << 2 << rich << false;
        QTest::newRow("human player 4 with money") << 4 << 4 << rich << true;
        QTest::newRow("computer player 4") << 4 << 3 << rich << false;
        QTest::newRow("only the current player's money counts") << 2 << 2 << Money{0, 5000, 0, 0} << true;
        QTest::newRow("another's money does not help") << 2 << 2 << Money{5000, 0, 5000, 5000} << false;
    }
    void waitsForHuman()
    {
        QFETCH(int, current);
        QFETCH(int, humans);
        QFETCH(Money, money);
        QFETCH(bool, waits);
        QCOMPARE(turnWaitsForHuman(current, humans, money), waits);
    }
};

QTEST_APPLESS_MAIN(TstTurns)
#include "tst_turns.moc"
