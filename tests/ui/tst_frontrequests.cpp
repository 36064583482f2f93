// "Come to the front" requests: a second start reaches the game of its folder and no other,
// never waits, and finds nobody once that game has gone.
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

#include "ui/frontrequests.h"

using gx::FrontRequests;

namespace {
// A key no other test run or game uses.
std::string key(const char* folder)
{
    return "test." + std::to_string(::getpid()) + "." + folder;
}
} // namespace

class tst_FrontRequests : public QObject {
    Q_OBJECT
private slots:
    void aRequestReachesTheGameOfItsFolderOnly()
    {
        FrontRequests mine(key("mine"));
        FrontRequests other(key("other"));
        QVERIFY(mine.listening());
        QSignalSpy raised(&mine, &FrontRequests::requested);
        QSignalSpy otherRaised(&other, &FrontRequests::requested);

        QVERIFY(FrontRequests::ask(key("mine")));
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(FrontRequests::ask(key("mine")));
        QTRY_COMPARE(raised.count(), 2);
        QTest::qWait(20);
        QCOMPARE(otherRaised.count(), 0);
    }

    void oneListenerPerFolder()
    {
        FrontRequests first(key("shared"));
        FrontRequests second(key("shared"));
        QVERIFY(first.listening());
        QVERIFY(!second.listening());
    }

    void nobodyAnswersOnceTheGameHasGone()
    {
        QVERIFY(!FrontRequests::ask(key("never")));
        {
            FrontRequests gone(key("gone"));
        }
        QVERIFY(!FrontRequests::ask(key("gone")));
        // The name is free again for the next game there.
        QVERIFY(FrontRequests(key("gone")).listening());
    }
};

QTEST_GUILESS_MAIN(tst_FrontRequests)
#include "tst_frontrequests.moc"
