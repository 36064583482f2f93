// The high score window: loading once, Clear, and the keys that close it.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "rules/highscore.h"
#include "state/statefiles.h"
#include "support/fakes.h"
#include "windows/frmHighScore.h"

using namespace gx;

namespace {

// "highsc.dat" as the game writes it: five names, then five amounts.
QByteArray listBytes(const QStringList& names, const QList<int>& amounts)
{
    // The result has to match the file byte for byte, because the tests compare it with what the
    // window writes. Names go through Latin-1, so the ü in the sample takes one byte, not two.
    QByteArray bytes;
    for (const QString& name : names)
        bytes += gx::test::textBytes(name.toLatin1());
    // All five names come first and all five amounts after them, so rank 3 is the third text and
    // the eighth entry. A file cut short therefore loses amounts before it loses names.
    return bytes + gx::test::numberFile(amounts);
}

const QByteArray clearedBytes = listBytes({"Anonym", "Anonym", "Anonym", "Anonym", "Anonym"}, {0, 0, 0, 0, 0});
// Every rank differs from the cleared list except the last, which is already Anonym with 0. That
// makes rank 1 or rank 4 a good place to see whether a list was loaded or cleared.
const QByteArray sampleBytes = listBytes({"Jenny", QString::fromUtf8("J\u00fcrgen"), "Bo", "Computer 4", "Anonym"},
                                         {40000, 9000, 5000, -250, 0});

QStringList names(const frmHighScore* w)
{
    // The label arrays are indexed by rank from 1 to 5, so element 0 is not read, and rank 1 lands
    // at index 0 of the returned list.
    QStringList list;
    for (int rank = 1; rank <= 5; ++rank)
        list << w->lbl[rank]->text();
    return list;
}

QStringList amounts(const frmHighScore* w)
{
    QStringList list;
    for (int rank = 1; rank <= 5; ++rank)
        list << w->lbla[rank]->text();
    return list;
}

const QStringList anonym{"Anonym", "Anonym", "Anonym", "Anonym", "Anonym"};
const QStringList zeros{"0", "0", "0", "0", "0"};

} // namespace

// Drives the high score window against a fake game folder and checks both what its labels show and
// what stands in "highsc.dat" afterwards. Each test builds its own fixture, so no list or window
// carries over and the order of the tests does not matter. Most tests call the timer's handler
// themselves to load the list at once, then click, press a key or change the file behind the
// window. Qt Test finds the tests through the private slots, and a slot ending in _data supplies
// the rows for its namesake.
class tst_frmHighScore : public QObject {
    Q_OBJECT
private slots:
    void loadsOnItsTimer_data();
    void loadsOnItsTimer();
    void timerLoadsRightAfterOpening();
    void clearShowsAndWritesTheClearedList();
    void menuClearLeavesTheShownList();
    void keys_data();
    void keys();
    void openingAgainRaisesTheSameWindow();
    void controlsByName();
};

void tst_frmHighScore::loadsOnItsTimer_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("amounts");

    const QStringList sampleNames{"Jenny", QString::fromUtf8("J\u00fcrgen"), "Bo", "Computer 4", "Anonym"};
    // Amounts above 32767 stand as they are: the list holds 32-bit money.
    const QStringList sampleAmounts{"40000", "9000", "5000", "-250", "0"};
    // The ü must come back from its single Latin-1 byte, and 40000 and -250 must keep their value
    // and sign.
    QTest::newRow("list from the file") << true << sampleBytes << sampleNames << sampleAmounts;
    QTest::newRow("cleared list") << true << clearedBytes << anonym << zeros;
    QTest::newRow("no file yet") << false << QByteArray() << anonym << zeros;
    // An entry that cannot be read is the cleared list's; the others stand.
    QTest::newRow("text for an amount")
        << true << listBytes({"A", "B", "C", "D", "E"}, {1, 2, 3, 4, 5}).replace(" 3 \r\n", "lots\r\n")
        << QStringList{"A", "B", "Anonym", "D", "E"} << QStringList{"1", "2", "0", "4", "5"};
    // The cut falls just before the digits of the second amount. All five names are still in the
    // file, yet only rank 1 has an amount, so ranks 2 to 5 are expected as Anonym with 0: a name
    // does not stand without its amount.
    QTest::newRow("file ends early") << true << sampleBytes.left(sampleBytes.indexOf("9000"))
                                     << QStringList{"Jenny", "Anonym", "Anonym", "Anonym", "Anonym"}
                                     << QStringList{"40000", "0", "0", "0", "0"};
    QTest::newRow("empty file") << true << QByteArray() << anonym << zeros;
}

void tst_frmHighScore::loadsOnItsTimer()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QStringList, amounts);

    test::GameFixture f;
    if (present)
        f.folder.put("highsc.dat", file);
    auto* w = f.shell.open<frmHighScore>();
    // Opening only starts the timer. The handler is then called directly, so the result does not
    // depend on how fast the event loop runs.
    QVERIFY(w->tmrStandLaden->isActive());
    w->tmrStandLaden_Timer();

    // The fetched variables hide the helper functions of the same names; the leading :: reaches
    // the functions.
    QCOMPARE(::names(w), names);
    QCOMPARE(::amounts(w), amounts);
    // The load happens once: the handler has to stop its own timer, or the window would keep
    // reading the file while it is open.
    QVERIFY(!w->tmrStandLaden->isActive());
    // Reading writes nothing: a missing list stays missing until it is cleared.
    QCOMPARE(f.folder.exists("highsc.dat"), present);
    if (present)
        QCOMPARE(f.folder.bytes("highsc.dat"), file);
    // Even a damaged or missing list must be handled without a message box.
    QVERIFY(f.messages.boxes.isEmpty());
}

void tst_frmHighScore::timerLoadsRightAfterOpening()
{
    test::GameFixture f;
    f.folder.put("highsc.dat", sampleBytes);
    auto* w = f.shell.open<frmHighScore>();
    // Here the timer itself must fire. QTRY_COMPARE runs the event loop and repeats the comparison
    // until it holds or its time is up, so the exact interval is left open.
    QTRY_COMPARE(w->lbl[1]->text(), QStringLiteral("Jenny"));
    QCOMPARE(w->lbla[1]->text(), QStringLiteral("40000"));
    QVERIFY(!w->tmrStandLaden->isActive());
}

void tst_frmHighScore::clearShowsAndWritesTheClearedList()
{
    test::GameFixture f;
    f.folder.put("highsc.dat", sampleBytes);
    auto* w = f.shell.open<frmHighScore>();
    w->tmrStandLaden_Timer();
    // Makes sure the sample list is on show first; otherwise a window that never loaded could pass
    // as cleared.
    QCOMPARE(w->lbl[1]->text(), QStringLiteral("Jenny"));

    QTest::mouseClick(w->cmdClear, Qt::LeftButton);

    QCOMPARE(names(w), anonym);
    QCOMPARE(amounts(w), zeros);
    QCOMPARE(f.folder.bytes("highsc.dat"), clearedBytes);
    // Five times "Anonym" with a line end is 5 x 8 = 40 bytes, and five times " 0 \r\n" is 5 x 5 =
    // 25, together 65. This pins the file format itself, which the comparison above would miss if
    // helper and game changed alike.
    QCOMPARE(clearedBytes.size(), 65);
    QVERIFY(f.messages.boxes.isEmpty());
    test::settle();
    // Clear leaves the window open; only its content changes.
    QCOMPARE(f.shell.find<frmHighScore>(), w);
}

void tst_frmHighScore::menuClearLeavesTheShownList()
{
    test::GameFixture f;
    f.folder.put("highsc.dat", sampleBytes);
    auto* w = f.shell.open<frmHighScore>();
    w->tmrStandLaden_Timer();

    // What the betting window's "Clear Highscore" does while this window is open.
    QVERIFY(state::writeHighscore(clearedHighscore()));
    // Gives a timer that was still running the chance to reload the list. The labels must keep the
    // old values while the file already holds the cleared ones.
    test::settle(20);

    QCOMPARE(w->lbl[1]->text(), QStringLiteral("Jenny"));
    QCOMPARE(w->lbla[4]->text(), QStringLiteral("-250"));
    QCOMPARE(f.folder.bytes("highsc.dat"), clearedBytes);
}

void tst_frmHighScore::keys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("clears");

    // Escape closes from either button and leaves the file alone, also with Shift held.
    QTest::newRow("Escape on OK") << "cmdOK" << int(Qt::Key_Escape) << int(Qt::NoModifier) << true << false;
    QTest::newRow("Escape on Clear") << "cmdClear" << int(Qt::Key_Escape) << int(Qt::NoModifier) << true << false;
    QTest::newRow("Shift+Escape on Clear")
        << "cmdClear" << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << true << false;
    QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return) << int(Qt::NoModifier) << true << false;
    QTest::newRow("keypad Enter on OK") << "cmdOK" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << false;
    // The focused button wins over the default one: Enter on Clear clears the list and keeps the
    // window open, although OK is the default button.
    QTest::newRow("Enter on Clear presses Clear")
        << "cmdClear" << int(Qt::Key_Return) << int(Qt::NoModifier) << false << true;
    QTest::newRow("a letter on OK") << "cmdOK" << int(Qt::Key_X) << int(Qt::NoModifier) << false << false;
    QTest::newRow("a letter on Clear") << "cmdClear" << int(Qt::Key_X) << int(Qt::NoModifier) << false << false;
}

void tst_frmHighScore::keys()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    QFETCH(bool, clears);

    test::GameFixture f;
    f.folder.put("highsc.dat", sampleBytes);
    auto* w = f.shell.open<frmHighScore>();
    w->tmrStandLaden_Timer();
    auto* target = w->findChild<QPushButton*>(button);
    // A wrong object name gives a null pointer here, so the test stops before using it.
    QVERIFY(target);
    target->setFocus();

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The window is looked up only after pending events have run, so that a close has taken full
    // effect.
    test::settle();

    QCOMPARE(f.shell.find<frmHighScore>() == nullptr, closes);
    // Rows that do not clear expect the sample bytes unchanged, which also shows that closing the
    // window writes nothing.
    QCOMPARE(f.folder.bytes("highsc.dat"), clears ? clearedBytes : sampleBytes);
}

void tst_frmHighScore::openingAgainRaisesTheSameWindow()
{
    test::GameFixture f;
    f.folder.put("highsc.dat", sampleBytes);
    auto* first = f.shell.open<frmHighScore>();
    first->tmrStandLaden_Timer();
    // Changes the file behind the open window, so that a second load would show up as Anonym in
    // rank 1.
    QVERIFY(state::writeHighscore(clearedHighscore()));

    auto* second = f.shell.open<frmHighScore>();
    test::settle(20);
    QCOMPARE(second, first);
    // Brought forward, not loaded again.
    QCOMPARE(second->lbl[1]->text(), QStringLiteral("Jenny"));

    second->cmdOK->click();
    test::settle();
    QVERIFY(!f.shell.find<frmHighScore>());
    // A new opening starts afresh and reads the list as it is now.
    auto* third = f.shell.open<frmHighScore>();
    third->tmrStandLaden_Timer();
    QCOMPARE(names(third), anonym);
}

void tst_frmHighScore::controlsByName()
{
    test::GameFixture f;
    auto* w = f.shell.open<frmHighScore>();
    QCOMPARE(w->windowTitle(), QStringLiteral("Gallivex Version 1.00"));
    QCOMPARE(w->Label1->text(), QStringLiteral("High Score"));
    QVERIFY(w->cmdOK->isDefault());
    QCOMPARE(w->cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(w->cmdClear->text(), QStringLiteral("Clear"));
    for (int rank = 1; rank <= 5; ++rank) {
        const QString n = QString::number(rank);
        // The object names follow the rank: for rank 3 the name label is "lbl3" and the amount
        // label "lbl3a". Both lookups must give the very labels the arrays hold.
        QCOMPARE(w->findChild<QLabel*>("lbl" + n), w->lbl[rank]);
        QCOMPARE(w->findChild<QLabel*>("lbl" + n + "a"), w->lbla[rank]);
        QCOMPARE(w->lblRank[rank]->text(), n + ".");
        // Each rank's number, name and amount stand on one row, rank 1 at the top.
        QCOMPARE(w->lbl[rank]->y(), w->lblRank[rank]->y());
        QCOMPARE(w->lbla[rank]->y(), w->lblRank[rank]->y());
        QVERIFY(w->lbla[rank]->x() > w->lbl[rank]->x());
        // Rank 1 has no row above it to compare with.
        if (rank > 1)
            QVERIFY(w->lblRank[rank]->y() > w->lblRank[rank - 1]->y());
    }
}

// The class is declared in a .cpp file, so its moc code is included here, after the class; without
// it the program would not link.
QTEST_MAIN(tst_frmHighScore)
#include "tst_frmHighScore.moc"
