// The modal rule: game timers keep still while a real message box is open and fire once after.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "ui/gametimer.h"
#include "ui/modalguard.h"
#include "ui/messages.h"

using gx::GameTimer;

namespace {
// Closes the open box after ms, first running before() while the box is still open.
void closeBoxAfter(int ms, std::function<void()> before = {})
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QElapsedTimer* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || clock->elapsed() < ms)
            return;
        if (before)
            before();
        poll->stop();
        box->close();
        poll->deleteLater();
        delete clock;
    });
    poll->start();
}
// Counts the ticks of a timer's clock while counting is on.
class TickCounter : public QObject {
public:
    TickCounter(QObject* clock, int& ticks) : ticks_(ticks) { clock->installEventFilter(this); }
    bool counting = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (counting && event->type() == QEvent::Timer)
            ++ticks_;
        return false;
    }

private:
    int& ticks_;
};
} // namespace

class tst_GameTimer : public QObject {
    Q_OBJECT
private slots:
    void stillWhileBoxOpenThenOnce()
    {
        QObject owner;
        GameTimer timer(&owner, 2, true);
        int passes = 0;
        connect(&timer, &GameTimer::timeout, [&] { ++passes; });
        QTest::qWait(30);
        QVERIFY(passes > 0);

        int passesWhileOpen = -1;
        const int before = passes;
        closeBoxAfter(150, [&] {
            passesWhileOpen = passes - before;
            // From here on the timer would not fall due again for a long time, so any pass
            // after the box is the one remembered while it was open.
            timer.setInterval(60000);
            timer.start();
        });
        gx::BoxMessages().info(QStringLiteral("Player Two bets..."));
        QCOMPARE(passesWhileOpen, 0);
        // The remembered pass runs after the handler that showed the box has returned.
        QCOMPARE(passes, before);
        QTest::qWait(50);
        QCOMPARE(passes, before + 1);
    }

    // A timer that falls due under a box is held: its clock stops until the box has closed, so
    // a box that waits for the player wakes nobody. It is still on; once the box has closed it
    // fires its one pass and runs on in its own rhythm.
    void heldTimerSleepsUnderTheBox_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::newRow("the 2 ms bankrupt check") << 2;
        QTest::newRow("the 50 ms turn step") << 50;
        QTest::newRow("a zero-time step") << 0;
    }
    void heldTimerSleepsUnderTheBox()
    {
        QFETCH(int, intervalMs);
        QObject owner;
        GameTimer timer(&owner, intervalMs, true);
        auto* clock = timer.findChild<QTimer*>();
        QVERIFY(clock);
        int passes = 0;
        // A zero-time step stops itself in its pass, as the game's one-off steps do.
        connect(&timer, &GameTimer::timeout, [&] {
            ++passes;
            if (intervalMs == 0)
                timer.stop();
        });
        int ticksUnderTheBox = 0;
        TickCounter ticks(clock, ticksUnderTheBox);

        bool clockRanUnderTheBox = true, heldUnderTheBox = false, onUnderTheBox = false;
        int passesUnderTheBox = -1;
        closeBoxAfter(200, [&] {
            clockRanUnderTheBox = clock->isActive();
            heldUnderTheBox = timer.isHeld();
            onUnderTheBox = timer.isActive();
            passesUnderTheBox = passes;
        });
        ticks.counting = true;
        gx::BoxMessages().info(QStringLiteral("Player Two bets..."));
        ticks.counting = false;
        QVERIFY(!clockRanUnderTheBox);
        QVERIFY(heldUnderTheBox);
        QVERIFY(onUnderTheBox);
        QCOMPARE(passesUnderTheBox, 0);
        // One tick found the box open and stopped the clock; a running clock would have ticked
        // on (a hundred times for the 2 ms check).
        QVERIFY2(ticksUnderTheBox <= 1, qPrintable(QString::number(ticksUnderTheBox)));
        QCOMPARE(passes, 0);
        QTRY_COMPARE(passes, 1);
        QVERIFY(!timer.isHeld());
        QCOMPARE(clock->isActive(), intervalMs > 0);
        if (intervalMs > 0)
            QTRY_VERIFY(passes > 2);
    }

    // A held timer that a handler stops, or lets rest, while the box is open no longer runs
    // on after it: stopped it has no pass; resting it has its one pass and then rests.
    void heldTimerStoppedOrRestingUnderTheBox_data()
    {
        QTest::addColumn<bool>("rests");
        QTest::addColumn<int>("passesAfter");
        QTest::newRow("stopped") << false << 0;
        QTest::newRow("resting") << true << 1;
    }
    void heldTimerStoppedOrRestingUnderTheBox()
    {
        QFETCH(bool, rests);
        QFETCH(int, passesAfter);
        QObject owner;
        GameTimer timer(&owner, 2, true);
        int passes = 0;
        connect(&timer, &GameTimer::timeout, [&] { ++passes; });
        {
            gx::ModalGuard box;
            QTRY_VERIFY(timer.isHeld());
            if (rests)
                timer.rest();
            else
                timer.stop();
            QVERIFY(!timer.isHeld());
        }
        QTest::qWait(40);
        QCOMPARE(passes, passesAfter);
        QCOMPARE(timer.isActive(), rests);
        QCOMPARE(timer.isResting(), rests);
    }

    // The due passes come round queued after the box; a box that one of them opens holds the
    // passes still to come, which then wait for that box too, rather than being lost.
    void duePassesWaitForABoxOpenedByAnEarlierOne()
    {
        QObject owner;
        GameTimer first(&owner, 2, true), second(&owner, 2, true);
        int firstPasses = 0, secondPasses = 0, secondUnderTheBox = 0;
        bool boxShown = false;
        connect(&first, &GameTimer::timeout, [&] {
            ++firstPasses;
            first.stop();
            if (boxShown)
                return;
            boxShown = true;
            closeBoxAfter(40);
            gx::BoxMessages().info(QStringLiteral("Player Three bets..."));
        });
        connect(&second, &GameTimer::timeout, [&] {
            ++secondPasses;
            second.stop();
            if (gx::ModalGuard::anyOpen())
                ++secondUnderTheBox;
        });
        {
            gx::ModalGuard box;
            QTRY_VERIFY(first.isHeld() && second.isHeld());
        }
        QTRY_VERIFY(boxShown);
        QTRY_COMPARE(secondPasses, 1);
        QCOMPARE(secondUnderTheBox, 0);
        QCOMPARE(firstPasses, 1);
    }

    void runsOnAfterTheBox()
    {
        QObject owner;
        GameTimer timer(&owner, 2, true);
        int passes = 0;
        connect(&timer, &GameTimer::timeout, [&] { ++passes; });
        closeBoxAfter(50);
        gx::BoxMessages().info(QStringLiteral("x"));
        const int after = passes;
        QTest::qWait(60);
        QVERIFY2(passes > after + 3, "the timer keeps its rhythm once the box has closed");
    }

    void nestedBoxesReleaseOnlyAtTheOuterClose()
    {
        QObject owner;
        GameTimer timer(&owner, 2, true);
        int passes = 0;
        connect(&timer, &GameTimer::timeout, [&] { ++passes; });
        int passesAfterInner = -1;
        {
            gx::ModalGuard outer;
            {
                gx::ModalGuard inner;
                QTest::qWait(20);
            }
            QTest::qWait(20);
            passesAfterInner = passes;
        }
        QCOMPARE(passesAfterInner, 0);
        timer.setInterval(60000);
        timer.start();
        QTest::qWait(30);
        QCOMPARE(passes, 1);
    }

    // The game's report of a file it could not save waits on a zero-time game timer: it must
    // not open inside another box's own event loop, only after that box.
    void zeroTimeStepWaitsForTheBox()
    {
        QObject owner;
        GameTimer step(&owner, 0);
        int passes = 0;
        connect(&step, &GameTimer::timeout, [&] {
            step.stop();
            ++passes;
        });
        {
            gx::ModalGuard box;
            step.start();
            QTest::qWait(20);
            QCOMPARE(passes, 0);
        }
        QTest::qWait(20);
        QCOMPARE(passes, 1);
    }

    void timerOfAClosedWindowDoesNotFire()
    {
        auto* window = new QObject;
        auto* timer = new GameTimer(window, 2, true);
        int passes = 0;
        connect(timer, &GameTimer::timeout, [&] { ++passes; });
        closeBoxAfter(40, [&] { delete window; });
        gx::BoxMessages().info(QStringLiteral("x"));
        QTest::qWait(30);
        QCOMPARE(passes, 0);
    }

    void stoppedTimerDoesNotFireAfterTheBox()
    {
        QObject owner;
        GameTimer timer(&owner, 2, true);
        int passes = 0;
        connect(&timer, &GameTimer::timeout, [&] { ++passes; });
        closeBoxAfter(40, [&] { timer.stop(); });
        gx::BoxMessages().info(QStringLiteral("x"));
        QTest::qWait(30);
        QCOMPARE(passes, 0);
    }

    // The window a box belongs to and stands over. A box shown by a timer pass is the timer's
    // window's, though the player has brought another window of the game forward meanwhile
    // (the info window beside the betting window); no further pass of that timer runs while
    // its box is open. A box shown outside a pass belongs to the active window.
    void boxBelongsToTheWindowWhoseHandlerShowsIt_data()
    {
        QTest::addColumn<QString>("shownBy");
        QTest::addColumn<bool>("timerWindowShown");
        QTest::addColumn<QString>("owner");
        QTest::newRow("a timer pass") << "pass" << true << "timer's";
        QTest::newRow("a pass that fell due under another box") << "due pass" << true << "timer's";
        QTest::newRow("a pass of a closed window") << "pass" << false << "active";
        QTest::newRow("a key in the active window") << "key" << true << "active";
    }

    void boxBelongsToTheWindowWhoseHandlerShowsIt()
    {
        QFETCH(QString, shownBy);
        QFETCH(bool, timerWindowShown);
        QFETCH(QString, owner);

        QWidget betting;
        auto* panel = new QLabel(QStringLiteral("Player Three:"), &betting);
        QWidget info;
        betting.show();
        info.show();
        info.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &info);
        if (!timerWindowShown)
            betting.hide();

        GameTimer timer(panel, 2);
        int passes = 0;
        int passesWhileOpen = -1;
        QWidget* boxOwner = nullptr;
        auto showBox = [&] {
            closeBoxAfter(30, [&] {
                boxOwner = QApplication::activeModalWidget()->parentWidget();
                passesWhileOpen = passes;
                timer.stop();
            });
            gx::BoxMessages().info(QStringLiteral("Player Three bets..."));
        };
        connect(&timer, &GameTimer::timeout, [&] {
            ++passes;
            showBox();
        });

        if (shownBy == "key") {
            showBox();
        } else if (shownBy == "due pass") {
            timer.start();
            closeBoxAfter(40);
            gx::BoxMessages().info(QStringLiteral("Player Two bets..."));
            QCOMPARE(passes, 0);
        } else {
            timer.start();
        }
        QTRY_VERIFY(boxOwner);
        QCOMPARE(boxOwner, owner == "timer's" ? &betting : &info);
        if (shownBy != "key")
            QCOMPARE(passesWhileOpen, 1);
        QCOMPARE(GameTimer::passWindow(), nullptr);
    }

    // A resting timer is on but wakes nobody; woken, it runs again one interval from now.
    void restsUntilWoken()
    {
        QObject owner;
        GameTimer timer(&owner, 2, true);
        int passes = 0;
        connect(&timer, &GameTimer::timeout, [&] { ++passes; });
        timer.rest();
        QVERIFY(timer.isActive());
        QVERIFY(timer.isResting());
        QTest::qWait(40);
        QCOMPARE(passes, 0);
        timer.wake();
        QVERIFY(!timer.isResting());
        QVERIFY(timer.remainingTime() <= 2);
        QTRY_VERIFY(passes > 3);
    }

    // Waking a running timer must not put off its next pass; a stopped timer neither rests nor wakes.
    void wakeKeepsARunningTimersRhythm()
    {
        QObject owner;
        GameTimer running(&owner, 1000, true);
        QTest::qWait(30);
        const int left = running.remainingTime();
        running.wake();
        QVERIFY(running.remainingTime() <= left);

        GameTimer stopped(&owner, 2);
        stopped.rest();
        QVERIFY(!stopped.isActive());
        stopped.wake();
        QVERIFY(!stopped.isActive());
    }

    // A box makes a resting timer due as if it had run on: one pass after the last box closes,
    // queued after the handler that held the box, and then it rests on. Also when it began to
    // rest while the box was open.
    void restingTimerPassesOnceAfterABox_data()
    {
        QTest::addColumn<bool>("restsInsideTheBox");
        QTest::newRow("resting before the box") << false;
        QTest::newRow("resting from inside the box") << true;
    }
    void restingTimerPassesOnceAfterABox()
    {
        QFETCH(bool, restsInsideTheBox);
        QObject owner;
        GameTimer timer(&owner, 2, true);
        int passes = 0;
        connect(&timer, &GameTimer::timeout, [&] { ++passes; });
        if (!restsInsideTheBox)
            timer.rest();
        {
            gx::ModalGuard outer;
            if (restsInsideTheBox)
                timer.rest();
            {
                gx::ModalGuard inner;
            }
            QTest::qWait(20);
        }
        QCOMPARE(passes, 0);
        QTest::qWait(40);
        QCOMPARE(passes, 1);
        QVERIFY(timer.isResting());
        // The next box brings the next pass.
        {
            gx::ModalGuard box;
        }
        QTest::qWait(20);
        QCOMPARE(passes, 2);
    }

    // A resting timer that was stopped, restarted or deleted is no longer a resting one.
    void restEndsWithStopStartAndDelete()
    {
        QObject owner;
        GameTimer stopped(&owner, 2, true), restarted(&owner, 60000, true);
        auto* deleted = new GameTimer(&owner, 2, true);
        int passes = 0;
        for (GameTimer* t : {&stopped, &restarted, deleted})
            connect(t, &GameTimer::timeout, [&] { ++passes; });
        for (GameTimer* t : {&stopped, &restarted, deleted})
            t->rest();
        stopped.stop();
        QVERIFY(!stopped.isActive());
        restarted.start();
        QVERIFY(!restarted.isResting());
        QVERIFY(restarted.remainingTime() > 1000);
        delete deleted;
        {
            gx::ModalGuard box;
        }
        QTest::qWait(30);
        QCOMPARE(passes, 0);
    }

    void questionAnswers()
    {
        closeBoxAfter(20, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Quit?"));
            box->button(QMessageBox::Yes)->click();
        });
        // The click closes the box; the poll's own close then finds nothing more to do.
        QVERIFY(gx::BoxMessages().ask(QStringLiteral("Quit?")));
    }
};

QTEST_MAIN(tst_GameTimer)
#include "tst_gametimer.moc"
