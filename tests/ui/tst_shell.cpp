// The Shell: one window of a kind, raised when opened again; the game ends with its last window.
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
};

QTEST_MAIN(tst_Shell)
#include "tst_shell.moc"
