// The monkey's reading of the state files: what it passes and what it flags.
#include <QTest>

#include "statecheck.h"

using namespace gx;
using namespace gx::monkey;

class tst_StateCheck : public QObject {
    Q_OBJECT
private slots:
    void formatFault_data();
    void formatFault();
    void highscoreChange_data();
    void highscoreChange();
};

void tst_StateCheck::formatFault_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sound");

    QTest::newRow("speed") << "speed.dat" << QByteArray(" 2 \r\n") << true;
    QTest::newRow("speed out of range") << "speed.dat" << QByteArray(" 4 \r\n") << false;
    QTest::newRow("no blank before") << "ort.dat" << QByteArray("3 \r\n") << false;
    QTest::newRow("no blank after") << "ort.dat" << QByteArray(" 3\r\n") << false;
    QTest::newRow("leading zero") << "ort.dat" << QByteArray(" 03 \r\n") << false;
    QTest::newRow("bare LF") << "hum.dat" << QByteArray(" 2 \n") << false;
    QTest::newRow("no line end") << "hum.dat" << QByteArray(" 2 ") << false;
    QTest::newRow("a line too many") << "hum.dat" << QByteArray(" 2 \r\n 2 \r\n") << false;
    QTest::newRow("negative money") << "money.dat" << QByteArray(" 5000 \r\n-250 \r\n 0 \r\n 7 \r\n") << true;
    QTest::newRow("minus zero") << "money.dat" << QByteArray(" 5000 \r\n-0 \r\n 0 \r\n 7 \r\n") << false;
    QTest::newRow("money beyond 32 bits") << "money.dat" << QByteArray(" 2147483648 \r\n 0 \r\n 0 \r\n 0 \r\n") << false;
    QTest::newRow("start names") << "namen.dat" << QByteArray("\r\n\r\n\r\n\r\n") << true;
    QTest::newRow("name of sixteen") << "namen.dat" << QByteArray("ABCDEFGHIJKLMNOP\r\n\r\n\r\n\r\n") << false;
    QTest::newRow("CR inside a name") << "namen.dat" << QByteArray("A\rB\r\n\r\n\r\n\r\n") << false;
    QTest::newRow("flag 2") << "pleite.dat" << QByteArray(" 0 \r\n 2 \r\n 0 \r\n 0 \r\n") << false;
    QTest::newRow("empty slot") << "pl11.dat" << QByteArray(" 0 \r\nx\r\n 0 \r\n 0 \r\n 0 \r\n") << true;
    QTest::newRow("computer bet") << "pl41.dat" << QByteArray(" 1 \r\nLouis\r\n 1 \r\n 1 \r\n 500 \r\n") << true;
    QTest::newRow("negative stake") << "pl12.dat" << QByteArray(" 1 \r\nLouis\r\n 1 \r\n 1 \r\n-5 \r\n") << false;
    QTest::newRow("no such kind") << "pl12.dat" << QByteArray(" 1 \r\nLouis\r\n 2 \r\n 5 \r\n 5 \r\n") << false;
    QTest::newRow("no such horse") << "pl12.dat" << QByteArray(" 1 \r\n\r\n 1 \r\n 1 \r\n 5 \r\n") << false;
    QTest::newRow("empty mark on a bet") << "pl12.dat" << QByteArray(" 0 \r\nLouis\r\n 1 \r\n 1 \r\n 5 \r\n") << false;
    QTest::newRow("race card 1")
        << "horses.dat"
        << QByteArray("E.T.\r\nDark Marry\r\nFloyd\r\nThe Duke\r\nSimon\r\nFlying Queen\r\nBlack Woman\r\n"
                      "Barbie Girl\r\nLouis\r\nOutbreak\r\n")
        << true;
    QTest::newRow("no race card")
        << "horses.dat"
        << QByteArray("Dark Marry\r\nE.T.\r\nFloyd\r\nThe Duke\r\nSimon\r\nFlying Queen\r\nBlack Woman\r\n"
                      "Barbie Girl\r\nLouis\r\nOutbreak\r\n")
        << false;
    QTest::newRow("a horse twice")
        << "results.dat"
        << QByteArray("E.T.\r\nE.T.\r\nFloyd\r\nThe Duke\r\nSimon\r\nFlying Queen\r\nBlack Woman\r\n"
                      "Barbie Girl\r\nLouis\r\nOutbreak\r\n")
        << false;
    QTest::newRow("cleared high score")
        << "highsc.dat" << QByteArray("Anonym\r\nAnonym\r\nAnonym\r\nAnonym\r\nAnonym\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n")
        << true;
    QTest::newRow("high score not best first")
        << "highsc.dat" << QByteArray("A\r\nB\r\nC\r\nD\r\nE\r\n 50 \r\n 60 \r\n 0 \r\n 0 \r\n 0 \r\n") << false;
    QTest::newRow("high score level amounts")
        << "highsc.dat" << QByteArray("A\r\nB\r\nC\r\nD\r\nE\r\n 60 \r\n 60 \r\n-5 \r\n-5 \r\n-9 \r\n") << true;
    QTest::newRow("high score name of sixteen")
        << "highsc.dat" << QByteArray("ABCDEFGHIJKLMNOP\r\nB\r\nC\r\nD\r\nE\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n")
        << false;
    QTest::newRow("x on a race card")
        << "horses.dat"
        << QByteArray("x\r\nDark Marry\r\nFloyd\r\nThe Duke\r\nSimon\r\nFlying Queen\r\nBlack Woman\r\n"
                      "Barbie Girl\r\nLouis\r\nOutbreak\r\n")
        << false;
    QTest::newRow("the last slot") << "pl43.dat" << QByteArray(" 1 \r\nE.T.\r\n 6 \r\n 10 \r\n 9999 \r\n") << true;
    QTest::newRow("no fifth player") << "pl51.dat" << QByteArray(" 0 \r\nx\r\n 0 \r\n 0 \r\n 0 \r\n") << false;
    QTest::newRow("a stray file") << "pl11.dat.tmp" << QByteArray(" 0 \r\n") << false;
}

void tst_StateCheck::formatFault()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sound);
    const QString fault = monkey::formatFault(name, bytes);
    QVERIFY2(fault.isEmpty() == sound, qPrintable(fault));
}

void tst_StateCheck::highscoreChange_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<bool>("allowed");
    // Amounts only; the names follow the amounts (9 is "A9" …), 0 is "Anonym".
    QTest::newRow("put in at rank 2") << QList<int>{9, 7, 5, 3, 1} << QList<int>{9, 8, 7, 5, 3} << true;
    QTest::newRow("put in at the top") << QList<int>{9, 7, 5, 3, 1} << QList<int>{10, 9, 7, 5, 3} << true;
    QTest::newRow("put in last") << QList<int>{9, 7, 5, 3, 1} << QList<int>{9, 7, 5, 3, 2} << true;
    QTest::newRow("cleared") << QList<int>{9, 7, 5, 3, 1} << QList<int>{0, 0, 0, 0, 0} << true;
    QTest::newRow("written over at rank 2") << QList<int>{9, 7, 5, 3, 1} << QList<int>{9, 8, 5, 3, 1} << false;
    QTest::newRow("two changed") << QList<int>{9, 7, 5, 3, 1} << QList<int>{9, 8, 6, 5, 3} << false;
}

void tst_StateCheck::highscoreChange()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(bool, allowed);
    const auto list = [](const QList<int>& amounts) {
        HighscoreList l;
        for (int r = 0; r < 5; ++r)
            l[r] = HighscoreEntry{amounts[r] ? "A" + std::to_string(amounts[r]) : "Anonym", amounts[r]};
        return l;
    };
    QCOMPARE(highscoreChangeAllowed(list(before), list(after)), allowed);
}

QTEST_MAIN(tst_StateCheck)
#include "tst_statecheck.moc"
