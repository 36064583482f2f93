// The Shell: one window of a kind, raised when opened again; the game ends with its last window.
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "support/fakes.h"

namespace {
struct Alpha : QWidget {
    explicit Alpha(gx::Context&) {}
};
struct Beta : QWidget {
    explicit Beta(gx::Context&) {}
};
} // namespace

class tst_Shell : public QObject {
    Q_OBJECT
private slots:
    void openingAnOpenWindowGivesTheSameOne()
    {
        gx::test::GameFixture f;
        Alpha* first = f.shell.open<Alpha>();
        QCOMPARE(f.shell.open<Alpha>(), first);
        QCOMPARE(f.shell.find<Alpha>(), first);
        QCOMPARE(f.shell.find<Beta>(), nullptr);
    }

    void everyOpeningAfterACloseStartsAfresh()
    {
        gx::test::GameFixture f;
        QPointer<Alpha> first = f.shell.open<Alpha>();
        f.shell.open<Beta>();
        first->close();
        QCOMPARE(f.shell.find<Alpha>(), nullptr);
        gx::test::settle();
        QVERIFY(!first);
        QVERIFY(f.shell.open<Alpha>() != nullptr);
    }

    void handOverDoesNotEndTheGame()
    {
        gx::test::GameFixture f;
        Alpha* a = f.shell.open<Alpha>();
        a->close();
        f.shell.open<Beta>();
        gx::test::settle();
        QVERIFY(!f.ended);
    }

    void lastWindowClosedEndsTheGame()
    {
        gx::test::GameFixture f;
        f.shell.open<Alpha>();
        Beta* b = f.shell.open<Beta>();
        f.shell.close<Alpha>();
        gx::test::settle();
        QVERIFY(!f.ended);
        b->close();
        gx::test::settle();
        QVERIFY(f.ended);
    }

    // A second start asks the game to come to the front: the window the player used last
    // comes up, restored if it was minimised; a box open over the game stays on top of it.
    void bringToFrontRaisesTheWindowUsedLast()
    {
        gx::test::GameFixture f;
        Alpha* a = f.shell.open<Alpha>();
        Beta* b = f.shell.open<Beta>();
        QWidget otherProgram; // stands for whatever the player turned to meanwhile
        a->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), a);
        otherProgram.show();
        otherProgram.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &otherProgram);

        f.shell.bringToFront();
        QTRY_COMPARE(QApplication::activeWindow(), a);

        b->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), b);
        b->showMinimized();
        otherProgram.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &otherProgram);
        f.shell.bringToFront();
        QVERIFY(!b->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), b);

        // The window used last has closed: the one before it comes up.
        b->close();
        otherProgram.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &otherProgram);
        f.shell.bringToFront();
        QTRY_COMPARE(QApplication::activeWindow(), a);

        QMessageBox box(QMessageBox::NoIcon, QString(), "Player Two bets...", QMessageBox::Ok, a);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        otherProgram.activateWindow();
        f.shell.bringToFront();
        QTRY_COMPARE(QApplication::activeWindow(), &box);
    }

    void exitGameClosesEverythingAtOnce()
    {
        gx::test::GameFixture f;
        QPointer<Alpha> a = f.shell.open<Alpha>();
        f.shell.open<Beta>();
        f.shell.exitGame();
        QVERIFY(f.ended);
        QCOMPARE(f.shell.find<Alpha>(), nullptr);
        QVERIFY(!f.shell.anyOpen());
        gx::test::settle();
        QVERIFY(!a);
    }

    // A window opened after the game ended (as the tests open them) still closes on exit.
    void exitGameClosesWhatOpenedAfterTheEnd()
    {
        gx::test::GameFixture f;
        f.shell.open<Alpha>()->close();
        gx::test::settle();
        QVERIFY(f.ended);
        QPointer<Beta> b = f.shell.open<Beta>();
        f.shell.exitGame();
        QVERIFY(!f.shell.anyOpen());
        gx::test::settle();
        QVERIFY(!b);
    }
};

QTEST_MAIN(tst_Shell)
#include "tst_shell.moc"
