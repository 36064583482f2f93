// The betting window carrying out its turn: human turns, computer bets, bankrupt players and the hand-over, as boxes, files and windows.
#include <QAction>
#include <QFile>
#include <QPointer>
#include <QTest>

#include "tst_frmHaupt_fixture.h"
#include "windows/frmHowManyPlayers.h"
#include "windows/frmLeer.h"
#include "windows/frmRennen.h"

using namespace gx;
using namespace gx::test;

namespace {
const QString quitQuestion = QStringLiteral("All human Players have no money. Do you want to quit now?");

// One pass of each timer, as the window's rhythm would give them.
void passes(const QPointer<frmHaupt>& w)
{
    w->tmrPlayerPleite_Timer();
    w->tmrPlayerZaehler_Timer();
}

// The slot files of all twelve slots, in the canonical order.
QList<QByteArray> slotFiles(const GameFixture& f)
{
    QList<QByteArray> list;
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 3; ++s)
            list << f.folder.bytes(slotFileName(p, s));
    return list;
}

// Fills every slot with a bet left over from another game, so an emptied slot shows.
void leftOverBets()
{
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 3; ++s)
            state::writeBetSlot(p, s, Bet{1, "Simon", 2, 3, 11});
}
const QByteArray leftOver = slotBytes("Simon", 2, 3, 11);
} // namespace

class tst_frmHauptTurns : public QObject {
    Q_OBJECT
private slots:
    void turnOrder_data()
    {
        QTest::addColumn<int>("humans");
        QTest::newRow("one human") << 1;
        QTest::newRow("two humans") << 2;
        QTest::newRow("three humans") << 3;
        QTest::newRow("four humans") << 4;
    }
    void turnOrder()
    {
        QFETCH(int, humans);
        GameFixture f;
        BettingFiles game;
        game.humans = humans;
        game.money = {5000, 50, 5000, 5000}; // a computer player with 50 still bets 500
        writeBettingFiles(game);
        QPointer<frmHaupt> w = openBetting(f, 1);
        // The computer players' draws: player 2 Louis to win for 500, player 3 E.T. "1 - 3" for
        // 100, player 4 Outbreak "1 - 5" for 300.
        const std::array<std::array<int, 3>, 5> draws = {{{}, {}, {9, 1, 3}, {1, 2, 1}, {10, 3, 2}}};
        for (int p = humans + 1; p <= 4; ++p)
            scriptComputerBet(f.random, draws[p][0], draws[p][1], draws[p][2]);
        const std::array<QByteArray, 5> computerSlot = {"", "", slotBytes("Louis", 1, 1, 500),
                                                        slotBytes("E.T.", 1, 3, 100), slotBytes("Outbreak", 1, 5, 300)};

        const QStringList announcements = {"Player Two bets...", "Player Three bets...", "Player Four bets..."};
        for (int p = 1; p <= humans; ++p) {
            QCOMPARE(
                w->lblWhichPlayer->text(),
                QString::fromLatin1(std::array{"", "Player One:", "Player Two:", "Player Three:", "Player Four:"}[p]));
            // While a human bets, the timers wait for him.
            passes(w);
            passes(w);
            QVERIFY(f.messages.boxes.isEmpty());
            QVERIFY(!f.shell.find<frmRennen>());
            enterBet(w, p, 0, QString::number(p * 10));
            w->cmdPlaceHorse->click();
            w->cmdReady->click();
        }
        if (humans == 4) {
            // The fourth human's Placing Finished hands over at once.
            QVERIFY(!w->isVisible());
            QVERIFY(f.shell.find<frmRennen>());
        } else {
            QVERIFY(!f.shell.find<frmRennen>());
            QVERIFY(f.messages.boxes.isEmpty());
            w->tmrPlayerPleite_Timer(); // the bankrupt check finds money and leaves the turn alone
            QVERIFY(f.messages.boxes.isEmpty());
            w->tmrPlayerZaehler_Timer(); // one turn-order pass plays every computer turn
            QVERIFY(f.shell.find<frmRennen>());
            QVERIFY(!w->isVisible());
        }
        QCOMPARE(f.messages.texts(), announcements.mid(humans - 1));
        QCOMPARE(f.random.seeds, 1 + (4 - humans));

        const QList<QByteArray> files = slotFiles(f);
        for (int p = 1; p <= 4; ++p) {
            const QByteArray first = p <= humans
                                         ? slotBytes(QByteArray::fromStdString(raceCard(1)[p - 1]), 1, 1, p * 10)
                                         : computerSlot[p];
            QCOMPARE(files[(p - 1) * 3], first);
            QCOMPARE(files[(p - 1) * 3 + 1], emptySlot);
            QCOMPARE(files[(p - 1) * 3 + 2], emptySlot);
        }
        settle();
        QVERIFY(!w);
        QVERIFY(f.shell.find<frmRennen>());
        QVERIFY(!f.ended);
    }

    // Each announcement shows the computer player in the panel, with no placings of the player before.
    void panelBeforeEachAnnouncement()
    {
        GameFixture f;
        BettingFiles game;
        game.money = {5000, 4000, -3, 3000};
        game.names = {"Anna", "Computer 2", "Computer 3", "Computer 4"};
        game.flags = {0, 0, 1, 0};
        writeBettingFiles(game);
        frmHaupt* w = openBetting(f);
        enterBet(w, 1, 0, "5");
        w->cmdPlaceHorse->click();
        QStringList seen;
        f.messages.onBox = [&](const RecordingMessages::Box& box) {
            seen << box.text + " " + w->lblWhichPlayer->text() + " " + w->lblName->text() + " " + w->lblMoney->text()
                        + " [" + w->lblPlacing[1]->text() + "]";
        };
        w->cmdReady->click();
        // Player 2's panel is set by Placing Finished itself.
        QCOMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player Two:"));
        QCOMPARE(w->lblName->text(), QStringLiteral("Computer 2"));
        QCOMPARE(w->lblMoney->text(), QStringLiteral("4000"));
        w->tmrPlayerZaehler_Timer();
        // Player 3 has no money: the turn-order pass passes him over without a word or a bet.
        QCOMPARE(seen, QStringList({"Player Two bets... Player Two: Computer 2 4000 []",
                                    "Player Four bets... Player Four: Computer 4 3000 []"}));
        QCOMPARE(f.folder.bytes("pl31.dat"), emptySlot);
        QVERIFY(f.shell.find<frmRennen>());
    }

    // The bankrupt check, when it comes first, passes the computer player over and empties his slots.
    void bankruptCheckPassesAComputerPlayer()
    {
        GameFixture f;
        BettingFiles game;
        game.money = {5000, 0, 5000, 5000};
        writeBettingFiles(game);
        leftOverBets();
        frmHaupt* w = openBetting(f);
        w->cmdReady->click();
        w->tmrPlayerPleite_Timer();
        QCOMPARE(f.messages.texts(), QStringList{"Player Tow has no money !"});
        // Heard with the player's name: the seat's text is the box's own.
        QCOMPARE(f.messages.boxes[0].spoken, QStringLiteral("Bert has no money!"));
        QCOMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player Three:"));
        QCOMPARE(w->lblName->text(), QStringLiteral("Carl"));
        QCOMPARE(f.folder.bytes("pleite.dat"), flagBytes(0, 1, 0, 0));
        QCOMPARE(slotFiles(f).mid(3, 3), QList<QByteArray>({emptySlot, emptySlot, emptySlot}));
        // Player 1's slots keep what they held: he had money.
        QCOMPARE(f.folder.bytes("pl11.dat"), leftOver);
        w->tmrPlayerZaehler_Timer();
        QCOMPARE(f.messages.texts(),
                 QStringList({"Player Tow has no money !", "Player Three bets...", "Player Four bets..."}));
    }

    // A second quick press of "Placing Finished" before the turn-order step has run must not
    // pass over the computer player whose turn it now is, nor may Place Horse bet for him.
    void computerTurnTakesNoButton()
    {
        GameFixture f;
        BettingFiles game;
        writeBettingFiles(game);
        frmHaupt* w = openBetting(f);
        QVERIFY(w->cmdReady->isEnabled());
        w->cmdReady->click();
        QVERIFY(!w->cmdReady->isEnabled());
        QVERIFY(!w->cmdPlaceHorse->isEnabled());
        w->cmdReady_Click();
        enterBet(w, 1, 0, QStringLiteral("100"));
        w->cmdPlaceHorse_Click();
        QCOMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player Two:"));
        QCOMPARE(f.folder.bytes("pl21.dat"), emptySlot);
        QVERIFY(f.messages.boxes.isEmpty());

        for (int p = 2; p <= 4; ++p)
            scriptComputerBet(f.random, p, 1, 1);
        passes(w);
        QCOMPARE(f.messages.texts(),
                 QStringList({"Player Two bets...", "Player Three bets...", "Player Four bets..."}));
        QCOMPARE(f.folder.bytes("pl21.dat"), slotBytes("Dark Marry", 1, 1, 100));
    }

    void bankrupt_data()
    {
        QTest::addColumn<int>("humans");
        QTest::addColumn<Money>("money");
        QTest::addColumn<BankruptFlags>("flags");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("boxes"); // "?" stands for the quit question
        QTest::addColumn<QByteArray>("flagsAfter");
        QTest::addColumn<QString>("emptied"); // players whose slots were emptied
        QTest::addColumn<QString>("next");    // "idle", or the panel's caption while betting goes on

        const QString one = "Player One has no money !", two = "Player Tow has no money !",
                      three = "Player Three has no money !", four = "Player Four has no money !",
                      bye = "All Players have no money. Good Bye !";
        const QByteArray unwritten = flagBytes(0, 0, 0, 0);

        QTest::newRow("all four, one human")
            << 1 << Money{0, -5, 0, -100} << BankruptFlags{0, 0, 0, 0} << QList<bool>{false}
            << QStringList{one, "?", two, three, four, bye} << unwritten << "1234"
            << "idle";
        QTest::newRow("all four, told before") << 3 << Money{0, 0, 0, 0} << BankruptFlags{1, 1, 1, 1} << QList<bool>{}
                                               << QStringList{bye} << flagBytes(1, 1, 1, 1) << "1234"
                                               << "idle";
        QTest::newRow("the one human, first time")
            << 1 << Money{0, 5000, 5000, 5000} << BankruptFlags{0, 0, 0, 0} << QList<bool>{false}
            << QStringList{one, "?"} << flagBytes(1, 0, 0, 0) << "1"
            << "Player Two:";
        QTest::newRow("two humans, both without money")
            << 2 << Money{0, 0, 5000, 5000} << BankruptFlags{0, 0, 0, 0} << QList<bool>{false, false}
            << QStringList{one, "?", two, "?"} << flagBytes(1, 1, 0, 0) << "12"
            << "Player Three:";
        QTest::newRow("four humans, only player 4 has money")
            << 4 << Money{0, 0, 0, 10} << BankruptFlags{0, 0, 0, 0} << QList<bool>{} << QStringList{one, two, three}
            << flagBytes(1, 1, 1, 0) << "123"
            << "Player Four:";
        QTest::newRow("one dollar is money") << 1 << Money{1, 5000, 5000, 5000} << BankruptFlags{0, 0, 0, 0}
                                             << QList<bool>{} << QStringList{} << unwritten << ""
                                             << "Player One:";
    }
    // One bankrupt pass right after the race card is drawn, carried out: the boxes in order, the
    // flags and slots written, the window that follows (every turn's actions: tst_turns).
    void bankrupt()
    {
        QFETCH(int, humans);
        QFETCH(Money, money);
        QFETCH(BankruptFlags, flags);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, boxes);
        QFETCH(QByteArray, flagsAfter);
        QFETCH(QString, emptied);
        QFETCH(QString, next);
        GameFixture f;
        BettingFiles game;
        game.humans = humans;
        game.money = money;
        game.flags = flags;
        writeBettingFiles(game);
        leftOverBets();
        for (bool a : answers)
            f.messages.answers.push_back(a);
        QPointer<frmHaupt> w = openBetting(f);
        w->tmrPlayerPleite_Timer();

        QStringList shown;
        for (const RecordingMessages::Box& box : f.messages.boxes) {
            shown << (box.question ? QStringLiteral("?") : box.text);
            if (box.question)
                QCOMPARE(box.text, quitQuestion);
            QCOMPARE(box.title, QString());
        }
        QCOMPARE(shown, boxes);
        QVERIFY(f.messages.answers.empty());
        QCOMPARE(f.folder.bytes("pleite.dat"), flagsAfter);
        const QList<QByteArray> files = slotFiles(f);
        for (int p = 1; p <= 4; ++p)
            for (int s = 0; s < 3; ++s)
                QCOMPARE(files[(p - 1) * 3 + s], emptied.contains(QString::number(p)) ? emptySlot : leftOver);
        QVERIFY(!f.ended);
        if (next == "idle") {
            QVERIFY(!w->isVisible());
            QVERIFY(f.shell.find<frmLeer>());
            QVERIFY(!f.shell.find<frmRennen>());
        } else {
            QVERIFY(w->isVisible());
            QCOMPARE(w->lblWhichPlayer->text(), next);
            QVERIFY(w->tmrPlayerZaehler->isActive());
            // A second pass changes nothing: the flags are written, the messages were shown.
            f.messages.boxes.clear();
            w->tmrPlayerPleite_Timer();
            QVERIFY(f.messages.boxes.isEmpty());
            QCOMPARE(f.folder.bytes("pleite.dat"), flagsAfter);
        }
    }

    // Player 4 without money ends the betting: his slots emptied, the race opens.
    void playerFourWithoutMoney_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("first time") << 0 << QStringList{"Player Four has no money !"};
        QTest::newRow("told before") << 1 << QStringList{};
    }
    void playerFourWithoutMoney()
    {
        QFETCH(int, flag);
        QFETCH(QStringList, boxes);
        GameFixture f;
        BettingFiles game;
        game.humans = 4;
        game.money = {5000, 5000, 5000, 0};
        game.flags = {0, 0, 0, flag};
        writeBettingFiles(game);
        leftOverBets();
        QPointer<frmHaupt> w = openBetting(f);
        for (int p = 1; p <= 3; ++p) {
            w->tmrPlayerPleite_Timer();
            w->cmdReady->click();
        }
        QVERIFY(f.messages.boxes.isEmpty());
        QCOMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player Four:"));
        w->tmrPlayerPleite_Timer();
        QCOMPARE(f.messages.texts(), boxes);
        QCOMPARE(f.folder.bytes("pleite.dat"), flagBytes(0, 0, 0, 1));
        QCOMPARE(slotFiles(f).mid(9), QList<QByteArray>({emptySlot, emptySlot, emptySlot}));
        QCOMPARE(f.folder.bytes("pl31.dat"), leftOver);
        QVERIFY(!w->isVisible());
        QVERIFY(f.shell.find<frmRennen>());
        QVERIFY(!f.shell.find<frmLeer>());
    }

    // A computer player 4 without money met by the turn-order pass: the race opens at once.
    void turnOrderPassesComputerFourWithoutMoney()
    {
        GameFixture f;
        BettingFiles game;
        game.humans = 3;
        game.money = {5000, 5000, 5000, -1};
        writeBettingFiles(game);
        leftOverBets();
        frmHaupt* w = openBetting(f);
        for (int p = 1; p <= 3; ++p)
            w->cmdReady->click();
        w->tmrPlayerZaehler_Timer();
        QVERIFY(f.messages.boxes.isEmpty());
        QVERIFY(f.shell.find<frmRennen>());
        QCOMPARE(f.folder.bytes("pl41.dat"), leftOver);
        QCOMPARE(f.folder.bytes("pleite.dat"), flagBytes(0, 0, 0, 0));
    }

    void yesToTheQuitQuestionEndsTheGame_data()
    {
        QTest::addColumn<int>("humans");
        QTest::addColumn<Money>("money");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("emptied");
        QTest::newRow("player 1, one human") << 1 << Money{0, 5000, 5000, 5000} << QList<bool>{true}
                                             << QStringList{"Player One has no money !", quitQuestion} << "";
        QTest::newRow("player 2, after No for player 1")
            << 2 << Money{0, -9, 0, 0} << QList<bool>{false, true}
            << QStringList{"Player One has no money !", quitQuestion, "Player Tow has no money !", quitQuestion} << "1";
        QTest::newRow("player 3, four humans")
            << 4 << Money{0, 0, 0, 0} << QList<bool>{false, false, true}
            << QStringList{"Player One has no money !",   quitQuestion, "Player Tow has no money !", quitQuestion,
                           "Player Three has no money !", quitQuestion}
            << "12";
    }
    void yesToTheQuitQuestionEndsTheGame()
    {
        QFETCH(int, humans);
        QFETCH(Money, money);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, boxes);
        QFETCH(QString, emptied);
        GameFixture f;
        BettingFiles game;
        game.humans = humans;
        game.money = money;
        writeBettingFiles(game);
        leftOverBets();
        for (bool a : answers)
            f.messages.answers.push_back(a);
        frmHaupt* w = openBetting(f);
        w->tmrPlayerPleite_Timer();
        QVERIFY(f.ended);
        QCOMPARE(f.messages.texts(), boxes);
        // The pass stopped at the Yes: no flag written, no further slot emptied.
        QCOMPARE(f.folder.bytes("pleite.dat"), flagBytes(0, 0, 0, 0));
        const QList<QByteArray> files = slotFiles(f);
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(files[(p - 1) * 3], emptied.contains(QString::number(p)) ? emptySlot : leftOver);
        QVERIFY(!f.shell.find<frmRennen>());
        QVERIFY(!f.shell.find<frmLeer>());
        QVERIFY(!f.shell.find<frmHaupt>());
    }

    // The no-money message comes once a program run: the next race's window reads the flag.
    void flagCarriesIntoTheNextRace()
    {
        GameFixture f;
        BettingFiles game;
        game.money = {0, 5000, 5000, 5000};
        writeBettingFiles(game);
        QPointer<frmHaupt> first = openBetting(f, 1);
        first->tmrPlayerPleite_Timer();
        QCOMPARE(f.messages.texts(), QStringList({"Player One has no money !", quitQuestion}));
        QCOMPARE(f.folder.bytes("pleite.dat"), flagBytes(1, 0, 0, 0));
        first->tmrPlayerZaehler_Timer();
        QVERIFY(f.shell.find<frmRennen>());
        settle();
        QVERIFY(!first);

        // The next race: the race window and the results window have done their part.
        f.shell.close<frmRennen>();
        state::emptyAllBetSlots();
        state::writeBetSlot(1, 2, Bet{1, "Floyd", 1, 1, 5});
        f.messages.boxes.clear();
        f.random.pushDraw(3, 3);
        frmHaupt* second = f.shell.open<frmHaupt>();
        QCOMPARE(second->lblWhichPlayer->text(), QStringLiteral("Player One:"));
        second->tmrOrt_Timer();
        QCOMPARE(second->optHorse[1]->text(), QStringLiteral("Barbie Girl"));
        QCOMPARE(second->lblPlacing[1]->text(), QString());
        second->tmrPlayerPleite_Timer();
        QVERIFY(f.messages.boxes.isEmpty());
        QCOMPARE(f.folder.bytes("pl12.dat"), emptySlot);
        QCOMPARE(second->lblWhichPlayer->text(), QStringLiteral("Player Two:"));
        QCOMPARE(f.folder.bytes("pleite.dat"), flagBytes(1, 0, 0, 0));
    }

    // The turn-order step keeps its own rhythm while the bankrupt check ticks every 2 ms.
    void turnOrderRunsBesideTheBankruptCheck()
    {
        GameFixture f;
        writeBettingFiles({});
        QPointer<frmHaupt> w = openBetting(f);
        w->cmdReady->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.shell.find<frmRennen>(), 10000);
        QCOMPARE(f.messages.texts(),
                 QStringList({"Player Two bets...", "Player Three bets...", "Player Four bets..."}));
    }

    void newGameFromTheMenu()
    {
        GameFixture f;
        writeBettingFiles({});
        QPointer<frmHaupt> w = openBetting(f);
        enterBet(w, 1, 0, "10");
        w->cmdPlaceHorse->click();
        w->menu->mnuNewGame->trigger();
        QVERIFY(!w->isVisible());
        QVERIFY(f.shell.find<frmLeer>());
        QVERIFY(f.shell.find<frmHowManyPlayers>());
        QVERIFY(!w->tmrPlayerPleite->isActive());
        // No pass of the closed window runs while it waits to be deleted.
        QFile::remove(f.folder.path() + "/pleite.dat");
        w->tmrPlayerPleite_Timer();
        w->tmrPlayerZaehler_Timer();
        settle(20);
        QVERIFY(!w);
        QVERIFY(!f.folder.exists("pleite.dat"));
        QVERIFY(f.messages.boxes.isEmpty());
        QCOMPARE(f.folder.bytes("pl11.dat"), slotBytes("E.T.", 1, 1, 10));
        QVERIFY(!f.ended);
    }
};

QTEST_MAIN(tst_frmHauptTurns)
#include "tst_frmHaupt_turns.moc"
