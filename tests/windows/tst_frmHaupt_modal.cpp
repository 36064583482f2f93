// The betting window with real message boxes: while a box is open, no timer pass of the window runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "tst_frmHaupt_fixture.h"
#include "windows/frmRennen.h"

using namespace gx;
using namespace gx::test;

namespace {

// What the player saw of one box, and what the window's timers did while it was open.
struct Seen {
    QString text;
    QString panel;
    QByteArray slot21;
    int bankruptPassesAtOpen = 0, bankruptPassesAtClose = 0;
    int turnPassesAtOpen = 0, turnPassesAtClose = 0;
    bool flagsWrittenWhileOpen = false;
};

// Closes each box after it has stood open for a while, looking at the game meanwhile. It polls
// on a plain timer, started before the action that opens the box, because that action returns
// only once the box has closed.
class BoxWatcher : public QObject {
public:
    BoxWatcher(RealGame& game, frmHaupt* window)
        : game_(game), window_(window), bankrupt_(window->tmrPlayerPleite, &GameTimer::timeout),
          turn_(window->tmrPlayerZaehler, &GameTimer::timeout)
    {
        connect(&poll_, &QTimer::timeout, this, &BoxWatcher::look);
        poll_.start(5);
    }
    QList<Seen> seen;
    int bankruptPasses() const { return bankrupt_.count(); }

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box != box_) {
            box_ = box;
            open_.start();
            Seen s;
            s.text = box->text();
            s.panel = window_ ? window_->lblWhichPlayer->text() : QString();
            s.slot21 = game_.folder.bytes("pl21.dat");
            s.bankruptPassesAtOpen = bankrupt_.count();
            s.turnPassesAtOpen = turn_.count();
            seen << s;
            // A bankrupt pass writes the flags back: while the box is open, none may.
            QFile::remove(game_.folder.path() + "/pleite.dat");
            return;
        }
        if (game_.folder.exists("pleite.dat"))
            seen.last().flagsWrittenWhileOpen = true;
        // Long enough for dozens of 2 ms passes and a few 50 ms passes to fall due.
        if (open_.elapsed() < 150)
            return;
        seen.last().bankruptPassesAtClose = bankrupt_.count();
        seen.last().turnPassesAtClose = turn_.count();
        box_ = nullptr;
        box->button(QMessageBox::Ok)->click();
    }

    RealGame& game_;
    QPointer<frmHaupt> window_;
    QSignalSpy bankrupt_;
    QSignalSpy turn_;
    QTimer poll_;
    QPointer<QMessageBox> box_;
    QElapsedTimer open_;
};

} // namespace

class tst_frmHauptModal : public QObject {
    Q_OBJECT
private slots:
    // One human has finished; the computer players' announcements hold the window's timers.
    void computerAnnouncementsHoldTheTimers()
    {
        RealGame game;
        BettingFiles g;
        g.names = {"Anna", "Bert", "Carl", "Dora"};
        writeBettingFiles(g);
        game.random.pushDraw(1, 3);
        scriptComputerBet(game.random, 9, 1, 3);
        scriptComputerBet(game.random, 1, 2, 1);
        scriptComputerBet(game.random, 10, 3, 2);
        QPointer<frmHaupt> w = game.shell.open<frmHaupt>();
        QTRY_VERIFY(w->tmrPlayerZaehler->isActive()); // the card is drawn, the bankrupt check runs

        BoxWatcher watcher(game, w);
        w->cmdReady->click();
        QTRY_VERIFY_WITH_TIMEOUT(game.shell.find<frmRennen>(), 20000);

        QCOMPARE(watcher.seen.size(), 3);
        const QStringList texts = {"Player Two bets...", "Player Three bets...", "Player Four bets..."};
        const QStringList panels = {"Player Two:", "Player Three:", "Player Four:"};
        for (int i = 0; i < 3; ++i) {
            const Seen& s = watcher.seen[i];
            QCOMPARE(s.text, texts[i]);
            QCOMPARE(s.panel, panels[i]);
            QCOMPARE(s.bankruptPassesAtClose, s.bankruptPassesAtOpen);
            QCOMPARE(s.turnPassesAtClose, s.turnPassesAtOpen);
            QVERIFY(!s.flagsWrittenWhileOpen);
        }
        // Player 2's bet is stored once his box has closed, and the turn goes on to player 3.
        QCOMPARE(watcher.seen[0].slot21, emptySlot);
        QCOMPARE(watcher.seen[1].slot21, slotBytes("Louis", 1, 1, 500));
        QCOMPARE(game.folder.bytes("pl31.dat"), slotBytes("E.T.", 1, 3, 100));
        QCOMPARE(game.folder.bytes("pl41.dat"), slotBytes("Outbreak", 1, 5, 300));
        QTRY_VERIFY(!w);
    }

    // A box that leaves the window open: the bankrupt check keeps still, then ticks on.
    void pauseHoldsTheBankruptCheck()
    {
        RealGame game;
        BettingFiles g;
        g.humans = 2;
        writeBettingFiles(g);
        game.random.pushDraw(2, 3);
        QPointer<frmHaupt> w = game.shell.open<frmHaupt>();
        QTRY_VERIFY(w->tmrPlayerZaehler->isActive());

        BoxWatcher watcher(game, w);
        w->menu->mnuGamePaused->trigger();
        QCOMPARE(watcher.seen.size(), 1);
        const Seen& s = watcher.seen[0];
        QCOMPARE(s.text, QStringLiteral("    -Game Paused-    "));
        QCOMPARE(s.bankruptPassesAtClose, s.bankruptPassesAtOpen);
        QCOMPARE(s.turnPassesAtClose, s.turnPassesAtOpen);
        QVERIFY(!s.flagsWrittenWhileOpen);
        QVERIFY(!game.folder.exists("pleite.dat"));

        // Once the box has closed, the next pass writes the flags again.
        QTRY_VERIFY(game.folder.exists("pleite.dat"));
        QVERIFY(watcher.bankruptPasses() > s.bankruptPassesAtClose);
        QCOMPARE(game.folder.bytes("pleite.dat"), flagBytes(0, 0, 0, 0));
        QVERIFY(w->isVisible());
        QCOMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player One:"));
    }

    // While a human thinks the timers rest; a box brings one pass of each after it, which
    // writes a damaged flags file whole again (the lines it lost as the game last wrote them),
    // and then they rest on.
    void boxWhileAHumanThinks()
    {
        RealGame game;
        BettingFiles g;
        g.humans = 2;
        g.flags = {0, 1, 0, 0};
        writeBettingFiles(g);
        game.random.pushDraw(3, 3);
        QPointer<frmHaupt> w = game.shell.open<frmHaupt>();
        QTRY_VERIFY(w->tmrPlayerPleite->isResting() && w->tmrPlayerZaehler->isResting());
        QSignalSpy bankrupt(w->tmrPlayerPleite, &GameTimer::timeout), turn(w->tmrPlayerZaehler, &GameTimer::timeout);
        QTest::qWait(120);
        QCOMPARE(bankrupt.count() + turn.count(), 0);

        // Damaged while the human thinks; the box stands long enough for many passes to fall due.
        game.folder.put("pleite.dat", "1\r\n");
        QString shown;
        int passesWhileOpen = -1;
        QByteArray flagsWhileOpen;
        QTimer::singleShot(100, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                passesWhileOpen = bankrupt.count() + turn.count();
                flagsWhileOpen = game.folder.bytes("pleite.dat");
                box->button(QMessageBox::Ok)->click();
            }
        });
        w->cmdPlaceHorse->click(); // no horse chosen: refused with a box
        QVERIFY(!shown.isEmpty());
        QCOMPARE(passesWhileOpen, 0);
        QCOMPARE(flagsWhileOpen, QByteArray("1\r\n"));
        QTRY_COMPARE(bankrupt.count(), 1);
        QTRY_COMPARE(turn.count(), 1);
        QCOMPARE(game.folder.bytes("pleite.dat"), flagBytes(1, 1, 0, 0));
        QVERIFY(w->tmrPlayerPleite->isResting() && w->tmrPlayerZaehler->isResting());
        QTest::qWait(120);
        QCOMPARE(bankrupt.count(), 1);
        QCOMPARE(turn.count(), 1);
        QCOMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player One:"));
    }
};

QTEST_MAIN(tst_frmHauptModal)
#include "tst_frmHaupt_modal.moc"
