// What the windows tell a screen reader: the names of the betting window's options, and what is
// said as a turn passes, a bet is taken, a computer player bets and a race is settled.
#include <QAccessible>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include "rules/bets.h"
#include "rules/racecard.h"
#include "tst_frmHaupt_fixture.h"
#include "support/filebytes.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/assistivehold.h"
#include "ui/gametimer.h"
#include "windows/frmHighScore.h"
#include "windows/frmInfo.h"
#include "windows/frmNextRace.h"
#include "windows/frmPlayerNames.h"
#include "windows/frmTopHorses.h"
#include "windows/frmRennen.h"
#include "windows/frmRennergebnisse.h"

using namespace gx;
using namespace gx::test;

namespace {
// What the window's voice says once the window has settled.
QString said(QWidget* w)
{
    // The wait runs 100 past the announcer's own settle time, so sentences still being gathered
    // are out before the last one is read.
    Announcer* voice = Announcer::of(w);
    settle(Announcer::settleTime + 100);
    return voice->lastSaid();
}

// What the window's voice says on the next pass of the event loop.
QString saidNext(QWidget* w)
{
    // A zero wait still processes pending events, enough for a sentence queued by the handler just
    // called. Use said() for text that comes only after the settle time.
    QTest::qWait(0);
    return Announcer::of(w)->lastSaid();
}

// Takes a screen reader as listening, or not, for as long as it lives.
struct Listening {
    explicit Listening(bool listening) { takeScreenReaderAsListening(listening); }
    ~Listening() { takeScreenReaderAsListening(std::nullopt); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
};

// Turns a range of places into its position in betKinds, which is also the index of its option
// button. The tests index optKind with the result unchecked, so the pair has to be in betKinds; -1
// means it is not.
int kindIndex(int low, int high)
{
    for (int i = 0; i < static_cast<int>(betKinds.size()); ++i)
        if (betKinds[i].low == low && betKinds[i].high == high)
            return i;
    return -1;
}
} // namespace

class tst_Spoken : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, so the accessibility support is in place
    // before a window opens.
    void initTestCase() { installAccessibility(); }

    void theRaceCardAndTheKindsAreNamedAsRead()
    {
        GameFixture f;
        writeBettingFiles({});
        frmHaupt* w = openBetting(f);
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(w->optHorse[k]->accessibleName(), QStringLiteral("%1, %2").arg(k).arg(w->optHorse[k]->text()));
            QCOMPARE(w->optHorse[k]->accessibleDescription(), QStringLiteral("%1 of 10").arg(k));
            QCOMPARE(w->lblStartNumber[k]->buddy(), w->optHorse[k]);
        }
        QCOMPARE(w->optKind[kindIndex(1, 1)]->accessibleName(), QStringLiteral("Win"));
        QCOMPARE(w->optKind[kindIndex(1, 2)]->accessibleName(), QStringLiteral("Pool 1, places 1 to 2"));
        QCOMPARE(w->optKind[kindIndex(6, 10)]->accessibleName(), QStringLiteral("Pool 3, places 6 to 10"));
        QCOMPARE(w->optKind[kindIndex(1, 1)]->accessibleDescription(),
                 QStringLiteral("pays 8 times the stake, the stake included"));
        QCOMPARE(w->optKind[kindIndex(9, 10)]->accessibleDescription(),
                 QStringLiteral("pays 5 times the stake, the stake included"));
        QCOMPARE(w->optKind[kindIndex(7, 9)]->accessibleDescription(),
                 QStringLiteral("pays 3 times the stake, the stake included"));
        QCOMPARE(w->optKind[kindIndex(1, 5)]->accessibleDescription(),
                 QStringLiteral("pays 2 times the stake, the stake included"));
        // The first betting of a run tells the keys that speak, after the venue and the turn.
        QVERIFY2(said(w).contains(QStringLiteral("F2 says each player's money and whose turn it is, "
                                                 "F3 says the last news again.")),
                 qPrintable(Announcer::of(w)->lastSaid()));
        QCOMPARE(w->Frame1->accessibleName(), QStringLiteral("Kind of bet"));
        QCOMPARE(w->Label25->buddy(), w->txtEinsatz);
        QCOMPARE(QAccessible::queryAccessibleInterface(w)->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), QStringLiteral("Betting"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Gallivex Version 1.00"));
    }

    // The arrows go through the kinds of bet in the order they are read, column by column and round
    // at the ends, not to whatever stands nearest below: Down from "Pool 2, places 7 to 9" is
    // "Pool 3, places 1 to 5", not "Pool 1, places 7 to 8". A chosen kind hands its choice on.
    void theArrowsFollowTheKindsInTheirOrder()
    {
        GameFixture f;
        writeBettingFiles({});
        frmHaupt* w = openBetting(f);
        w->show();
        const int last = static_cast<int>(betKinds.size()) - 1;
        struct Move {
            int from;
            Qt::Key key;
            int to;
        };
        const Move moves[] = {{kindIndex(7, 9), Qt::Key_Down, kindIndex(1, 5)},
                              {kindIndex(1, 5), Qt::Key_Up, kindIndex(7, 9)},
                              {kindIndex(9, 10), Qt::Key_Right, kindIndex(1, 3)},
                              {kindIndex(1, 1), Qt::Key_Up, last},
                              {last, Qt::Key_Down, kindIndex(1, 1)},
                              {kindIndex(1, 2), Qt::Key_Left, kindIndex(1, 1)}};
        for (const Move& m : moves) {
            w->optKind[m.from]->setFocus();
            QTest::keyClick(w->optKind[m.from], m.key);
            QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->optKind[m.to]));
            QVERIFY(!w->optKind[m.to]->isChecked());
        }
        w->optKind[kindIndex(3, 4)]->setChecked(true);
        w->optKind[kindIndex(3, 4)]->setFocus();
        QTest::keyClick(w->optKind[kindIndex(3, 4)], Qt::Key_Down);
        QVERIFY(w->optKind[kindIndex(5, 6)]->isChecked());
    }

    void theBettingWindowSaysWhatHappens()
    {
        GameFixture f;
        BettingFiles game;
        game.humans = 2;
        game.money = {5000, 1200, 5000, 5000};
        writeBettingFiles(game);
        frmHaupt* w = openBetting(f);
        QCOMPARE(
            said(w),
            QStringLiteral("Betting for the race at %1. Anna, your turn: 5000 dollars.").arg(w->lblNextRace->text()));

        enterBet(w, 2, kindIndex(1, 1), QStringLiteral("100"));
        w->cmdPlaceHorse_Click();
        QCOMPARE(saidNext(w), QStringLiteral("100 dollars on %1 to win.").arg(w->optHorse[2]->text()));
        enterBet(w, 7, kindIndex(4, 6), QStringLiteral("50"));
        w->cmdPlaceHorse_Click();
        QCOMPARE(saidNext(w), QStringLiteral("50 dollars on %1, places 4 to 6.").arg(w->optHorse[7]->text()));

        // A refusal is its box alone.
        enterBet(w, 1, kindIndex(1, 1), QStringLiteral("9999"));
        w->cmdPlaceHorse_Click();
        QCOMPARE(saidNext(w), QStringLiteral("50 dollars on %1, places 4 to 6.").arg(w->optHorse[7]->text()));

        w->cmdReady_Click();
        QCOMPARE(saidNext(w), QStringLiteral("Bert, your turn: 1200 dollars."));

        // The computer players: what each bet, as its slot holds it.
        scriptComputerBet(f.random, 4, 1, 2);
        scriptComputerBet(f.random, 9, 3, 3);
        QStringList heard;
        f.messages.onBox = [&](const RecordingMessages::Box&) { heard << saidNext(w); }; // a box runs the loop
        w->cmdReady_Click();
        QPointer<frmHaupt> betting(w);
        w->tmrPlayerZaehler_Timer();
        const RaceCard card = state::readRaceCard();
        QCOMPARE(heard.value(1),
                 QStringLiteral("Carl bets 300 dollars on %1 to win.").arg(QString::fromLatin1(card[3])));
        QCOMPARE(f.messages.texts(),
                 QStringList({"You don't have so much money jet !", "Player Three bets...", "Player Four bets..."}));

        // The last bet closes the betting window at once: the race window, in its place, says it.
        auto* race = f.shell.find<frmRennen>();
        QVERIFY(race);
        const QString raceSaid = said(race);
        QVERIFY(!betting);
        QVERIFY2(raceSaid.startsWith(
                     QStringLiteral("Dora bets 500 dollars on %1, places 1 to 5.").arg(QString::fromLatin1(card[8]))),
                 qPrintable(raceSaid));
    }

    // The first three are said as soon as the third is in, while the last horses still run: the
    // results window opens two seconds after the last one and cuts off what is being said.
    void theFirstThreeAreSaidOnceAsTheThirdIsIn()
    {
        GameFixture f;
        state::writeSpeed(3);
        state::writeVenue(6);
        state::writeRaceCard(raceCard(1));
        auto* w = f.shell.open<frmRennen>();
        w->tmrPferdeRichtigSetzen_Timer();
        settle(Announcer::settleTime + 100);
        bool heardBeforeTheEnd = false;
        for (int tick = 0; !w->race.over && tick < 60; ++tick) {
            // The lower the start number, the longer the stride: the field spreads out.
            for (int n = 1; n <= 10; ++n)
                f.random.pushDraw(61 - 6 * n, 60);
            const int before = w->race.finished;
            w->tmrRenner_Timer();
            const QString spoken = saidNext(w);
            const QString finish = QStringLiteral("At the finish: 1. %1, 2. %2, 3. %3.")
                                       .arg(QString::fromLatin1(w->race.order[0]),
                                            QString::fromLatin1(w->race.order[1]),
                                            QString::fromLatin1(w->race.order[2]));
            if (before < 3 && w->race.finished >= 3) {
                QCOMPARE(spoken, finish);
                heardBeforeTheEnd = w->race.finished < 10;
            } else if (w->race.finished >= 3) {
                QCOMPARE(spoken, finish); // said once: nothing new since
            } else {
                QVERIFY2(!spoken.startsWith(QStringLiteral("At the finish")), qPrintable(spoken));
            }
        }
        QVERIFY(w->race.over);
        QVERIFY2(heardBeforeTheEnd, "the third horse was in before the last");
    }

    // Exit and Yes to the quit question end the game; with a screen reader listening, only once
    // it has said good-bye, the game standing still meanwhile.
    void theGameEndsWithAWord_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("quitQuestion"); // else the menu's Exit
        QTest::newRow("exit, no screen reader") << false << false;
        QTest::newRow("yes to quit, no screen reader") << false << true;
        QTest::newRow("exit, a screen reader") << true << false;
        QTest::newRow("yes to quit, a screen reader") << true << true;
    }
    void theGameEndsWithAWord()
    {
        QFETCH(bool, listening);
        QFETCH(bool, quitQuestion);
        GameFixture f;
        const Listening screenReader(listening);
        holdAssistiveActionsUnderBoxes(); // as the game's boxes do
        BettingFiles game;
        if (quitQuestion)
            game.money = {0, 5000, 5000, 5000};
        writeBettingFiles(game);
        QPointer<frmHaupt> w = openBetting(f);
        QElapsedTimer sinceEnd;
        sinceEnd.start();
        if (quitQuestion) {
            f.messages.answers.push_back(true);
            w->tmrPlayerPleite_Timer();
            QCOMPARE(f.messages.boxes.size(), 2);
        } else {
            w->menu->mnuExitGame->trigger();
        }
        if (!listening) {
            QVERIFY(f.ended);
            QVERIFY(!f.shell.anyOpen());
            return;
        }
        // The window stands as it was, and nothing of the game runs on or answers.
        QVERIFY(!f.ended);
        QVERIFY(w && w->isVisible());
        for (const GameTimer* timer : w->findChildren<GameTimer*>())
            QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
        enterBet(w, 3, kindIndex(1, 1), QStringLiteral("100"));
        QTest::mouseClick(w->cmdPlaceHorse, Qt::LeftButton);
        QTest::keyClick(w->cmdPlaceHorse, Qt::Key_Space);
        QAccessible::queryAccessibleInterface(w->cmdPlaceHorse)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        w->menu->mnuExitGame->trigger(); // a second exit changes nothing
        const QString goodBye = QStringLiteral("The game ends. Good bye.");
        QVERIFY2(said(w).endsWith(goodBye), qPrintable(Announcer::of(w)->lastSaid()));
        QCOMPARE(f.folder.bytes("pl11.dat"), emptySlot);
        QVERIFY(!f.ended);
        QTRY_VERIFY_WITH_TIMEOUT(f.ended, Announcer::speakingTime(goodBye) + 2000);
        QVERIFY(sinceEnd.elapsed() >= Announcer::speakingTime(goodBye));
        QVERIFY(!f.shell.anyOpen());
        QCOMPARE(f.messages.boxes.size(), quitQuestion ? 2 : 0);
    }

    // With a screen reader listening, the finished race stands until the first three have been
    // heard whole, or the results window opening would cut them off; without one, two seconds.
    void theResultsWaitForTheFinishToBeHeard_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("no screen reader") << false;
        QTest::newRow("a screen reader") << true;
    }
    void theResultsWaitForTheFinishToBeHeard()
    {
        QFETCH(bool, listening);
        takeScreenReaderAsListening(listening);
        GameFixture f;
        state::writeSpeed(3);
        state::writeVenue(6);
        state::writeRaceCard(raceCard(1));
        auto* w = f.shell.open<frmRennen>();
        w->tmrPferdeRichtigSetzen_Timer();
        QElapsedTimer sinceThirdIn;
        for (int tick = 0; !w->race.over && tick < 60; ++tick) {
            for (int n = 1; n <= 10; ++n)
                f.random.pushDraw(61 - 6 * n, 60);
            w->tmrRenner_Timer();
            if (w->race.finished >= 3 && !sinceThirdIn.isValid())
                sinceThirdIn.start();
        }
        QVERIFY(w->race.over);
        const QString finish = QStringLiteral("At the finish: 1. %1, 2. %2, 3. %3.")
                                   .arg(QString::fromLatin1(w->race.order[0]), QString::fromLatin1(w->race.order[1]),
                                        QString::fromLatin1(w->race.order[2]));
        const int finishSaid = Announcer::speakingTime(finish);
        QVERIFY(finishSaid > 2000);
        const int wait = w->tmrSchlusszeit->interval();
        takeScreenReaderAsListening(std::nullopt);
        if (!listening) {
            QCOMPARE(wait, 2000);
            return;
        }
        QVERIFY2(wait <= finishSaid && wait >= finishSaid - sinceThirdIn.elapsed(),
                 qPrintable(QStringLiteral("%1 ms of %2").arg(wait).arg(finishSaid)));
    }

    // F2 says the standings, F3 the last news again, wherever the keyboard is; neither is typed
    // into the stake box, and neither is itself news that F3 would say.
    void theStandingsAndRepeatKeys()
    {
        GameFixture f;
        BettingFiles game;
        game.humans = 2;
        game.money = {5000, 1200, -300, 5000};
        writeBettingFiles(game);
        frmHaupt* w = openBetting(f);
        setStandings([w] { return w->standings(); });
        said(w);
        w->cmdReady_Click();
        const QString turn = saidNext(w);
        QCOMPARE(turn, QStringLiteral("Bert, your turn: 1200 dollars."));
        w->txtEinsatz->setFocus();
        QTest::keyClick(w->txtEinsatz, Qt::Key_F2);
        const QString standings = QStringLiteral("Standings: Anna, 5000 dollars; Bert, 1200 dollars; "
                                                 "Carl, -300 dollars; Dora, 5000 dollars. Bert's turn.");
        QCOMPARE(saidNext(w), standings);
        QTest::keyClick(w->txtEinsatz, Qt::Key_F3);
        QCOMPARE(saidNext(w), turn);
        QTest::keyClick(w->txtEinsatz, Qt::Key_F3);
        QCOMPARE(saidNext(w), turn);
        QCOMPARE(w->txtEinsatz->text(), QString());
        QCOMPARE(Announcer::lastNews(), turn);
        setStandings(nullptr);
    }

    // The next race window is read, venue and all, as it comes to the front: its voice adds
    // nothing, or the race is heard twice, unless a box over it kept that reading away.
    void theNextRaceIsSaidOnce()
    {
        GameFixture f;
        auto* next = f.shell.open<frmNextRace>();
        next->show();
        settle(Announcer::settleTime + 300);
        QVERIFY(!next->txtNextRace->text().isEmpty());
        QCOMPARE(Announcer::of(next)->lastSaid(), QString());
        next->close();

        QMessageBox box(QMessageBox::Critical, QStringLiteral("Gallivex"), QStringLiteral("could not save"));
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        next = f.shell.open<frmNextRace>();
        settle(Announcer::settleTime + 300);
        QCOMPARE(Announcer::of(next)->lastSaid(), QStringLiteral("Next Race is: ") + next->txtNextRace->text());
        box.close();
    }

    // What a sighted player sees change, or knows is nothing, is said: the new choosing mode
    // once the menu has closed on it, Escape out of a menu, and Escape in the player names
    // dialog, which keeps the dialog open.
    void theQuietStepsAreSaid()
    {
        GameFixture f;
        writeBettingFiles({});
        frmHaupt* w = openBetting(f);
        w->show();
        said(w);
        w->menu->mnuChoosingM->trigger();
        QCOMPARE(said(w), QStringLiteral("You now choose the place of each race yourself."));
        w->menu->mnuChoosingA->trigger();
        QCOMPARE(said(w), QStringLiteral("The place of each race is now chosen automatically."));

        QMenuBar* bar = w->menu->bar;
        bar->setActiveAction(w->menu->mnuFile->menuAction());
        QTRY_VERIFY(w->menu->mnuFile->isVisible());
        QTest::keyClick(w->menu->mnuFile, Qt::Key_Escape);
        QTRY_VERIFY(!w->menu->mnuFile->isVisible());
        QCOMPARE(said(w), QStringLiteral("Menu closed."));
        // Right moves to the next menu: nothing closed that the player would miss.
        Announcer::of(w)->say(QStringLiteral("-"));
        said(w);
        bar->setActiveAction(w->menu->mnuFile->menuAction());
        QTRY_VERIFY(w->menu->mnuFile->isVisible());
        QTest::keyClick(w->menu->mnuFile, Qt::Key_Right);
        QTRY_VERIFY(w->menu->mnuRacingOptions->isVisible());
        QCOMPARE(said(w), QStringLiteral("-"));
        QTest::keyClick(w->menu->mnuRacingOptions, Qt::Key_Escape);
        QTRY_VERIFY(!w->menu->mnuRacingOptions->isVisible());

        auto* names = f.shell.open<frmPlayerNames>();
        names->show();
        const QString shown = names->txt[1]->text();
        for (QWidget* control :
             std::initializer_list<QWidget*>{names->txt[2], names->cmdNameaenderung, names->Command2}) {
            Announcer::of(names)->say(QStringLiteral("-"));
            said(names);
            control->setFocus();
            QTest::keyClick(control, Qt::Key_Escape);
            QCOMPARE(said(names), QStringLiteral("OK keeps the names, Cancel leaves them."));
            QVERIFY(names->isVisible());
        }
        QCOMPARE(names->txt[1]->text(), shown);
    }

    // The top horses and the info windows say what they show as they open: a screen reader reads
    // only their title and button, or some of their lines, by itself.
    void theSideWindowsSayWhatTheyShow()
    {
        GameFixture f;
        auto* top = f.shell.open<frmTopHorses>();
        const QString table = said(top);
        QVERIFY2(table.startsWith(
                     QStringLiteral("Best times at 1 Mile, 2 Miles and 3 Miles: 1. Barbie Girl: 1: 36, 1: 55, 1: 52; "
                                    "2. Black Woman: 1: 11, 1: 17, 2: 27; ")),
                 qPrintable(table));
        QVERIFY2(table.endsWith(QStringLiteral("; 10. The Duke: 1: 30, 1: 31, 1: 35.")), qPrintable(table));
        auto* info = f.shell.open<frmInfo>();
        QCOMPARE(said(info), QStringLiteral("Gallivex. Version 1.00. %1. %2. Windows 95/98 Version.")
                                 .arg(info->Label3->text(), info->Label5->text()));
    }

    void theResultsSayTheOrderAndEachPlayersMoney()
    {
        GameFixture f;
        state::writeNames({"Anna", "Bert", "Carl", "Dora"});
        state::writeMoney({5000, 5000, 300, 5000});
        const FinishingOrder order = {"Floyd",    "Louis",      "E.T.",        "Outbreak",    "Simon",
                                      "The Duke", "Dark Marry", "Barbie Girl", "Black Woman", "Flying Queen"};
        state::writeFinishingOrder(order);
        state::emptyAllBetSlots();
        state::writeBetSlot(1, 1, Bet{1, "Floyd", 1, 1, 100});
        state::writeBetSlot(2, 1, Bet{1, "Simon", 1, 2, 200});
        auto* w = f.shell.open<frmRennergebnisse>();
        w->tmrGewinneAusrechnen_Timer();
        const QString text = said(w);
        QVERIFY2(text.startsWith(QStringLiteral("Finishing order: 1. Floyd, 2. Louis, 3. E.T., 4. Outbreak, "
                                                "5. Simon, 6. The Duke, 7. Dark Marry, 8. Barbie Girl, "
                                                "9. Black Woman, 10. Flying Queen. ")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Anna wins %1 dollars, now %2 dollars.")
                                   .arg(w->lblKontoPlayer[1]->text().toInt() - 5000)
                                   .arg(w->lblKontoPlayer[1]->text())),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Bert loses 200 dollars, now 4800 dollars.")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("Carl keeps 300 dollars. Dora keeps 5000 dollars.")), qPrintable(text));
    }

    void theHighScoreListIsRead()
    {
        GameFixture f;
        state::writeHighscore({{{"Ann", 7500}, {"Bob", -250}, {"Anonym", 0}, {"Anonym", 0}, {"Anonym", 0}}});
        auto* w = f.shell.open<frmHighScore>();
        w->tmrStandLaden_Timer();
        QCOMPARE(said(w),
                 QStringLiteral("High Score: 1. Ann, 7500 dollars; 2. Bob, -250 dollars; 3. Anonym, 0 dollars; "
                                "4. Anonym, 0 dollars; 5. Anonym, 0 dollars."));
    }
};

QTEST_MAIN(tst_Spoken)
#include "tst_spoken.moc"
