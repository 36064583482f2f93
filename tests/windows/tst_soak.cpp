// A thousand races in one run: the money adds up, the files keep their size, nothing piles up.
#include <QApplication>
#include <QPointer>
#include <QPixmapCache>
#include <QTest>

#include <unistd.h>

#include <fstream>
#include <random>

#include "gamefiles.h"
#include "monkey/statecheck.h"
#include "rules/venues.h"
#include "state/statefiles.h"
#include "support/fakes.h"
#include "windows/frmHaupt.h"
#include "windows/frmLeer.h"
#include "windows/frmNextRace.h"
#include "windows/frmRennen.h"
#include "windows/frmRennergebnisse.h"

using namespace gx;
using namespace gx::test;

namespace {

qint64 residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    qint64 size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

Money moneyFile(const GameFixture& run, bool* ok)
{
    const QList<QByteArray> lines = fileLines(run.folder.bytes("money.dat"));
    Money money{};
    *ok = lines.size() == 4;
    for (int p = 0; p < 4 && *ok; ++p)
        money[p] = lines[p].trimmed().toInt(ok);
    return money;
}

FinishingOrder orderFile(const GameFixture& run)
{
    const QList<QByteArray> lines = fileLines(run.folder.bytes("results.dat"));
    FinishingOrder order;
    for (int k = 0; k < 10 && k < lines.size(); ++k)
        order[k] = lines[k].toStdString();
    return order;
}

// The files a game in progress keeps: no high score list is ever made in this run.
QStringList gameFiles()
{
    QStringList names = {"auto.dat", "horses.dat", "hum.dat",     "money.dat", "namen.dat",
                         "ort.dat",  "pleite.dat", "results.dat", "speed.dat"};
    names += slotFiles();
    names.sort();
    return names;
}

void click(QWidget* w)
{
    // Near the left edge: an option button takes clicks on its circle and caption only.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

const QString quitQuestion = QStringLiteral("All human Players have no money. Do you want to quit now?");
const QString goodBye = QStringLiteral("All Players have no money. Good Bye !");
const std::array<QString, 5> noMoney = {"", "Player One has no money !", "Player Tow has no money !",
                                        "Player Three has no money !", "Player Four has no money !"};
const std::array<QString, 5> announcement = {"", "", "Player Two bets...", "Player Three bets...",
                                             "Player Four bets..."};

} // namespace

class tst_Soak : public QObject {
    Q_OBJECT
private slots:
    void thousandRaces();
};

void tst_Soak::thousandRaces()
{
    // The game's chance for the whole run from one seeded generator, so a failing run repeats.
    TwisterRandom chance(1999);
    GameFixture run(chance);
    // Every window sets its own colours, so the style's pictures of its buttons are cached
    // afresh for each opening until the pixmap cache reaches its cap (10 MiB). That cap is
    // Qt's; kept empty, the cache leaves the game's own memory to be measured.
    QPixmapCache::setCacheLimit(0);
    // A new game: one human and three computer players with 5000 each.
    state::writeStartValues();
    state::writeHumanCount(1);
    state::writeNames({"Anna", "Computer 1", "Computer 2", "Computer 3"});
    const Money newGame{5000, 5000, 5000, 5000};
    run.folder.put("money.dat", numberFile(newGame));
    std::mt19937 player(4711); // the human player's choices

    QPointer<frmNextRace> next = run.shell.open<frmNextRace>();
    next->Timer1_Timer();
    settle();

    Money last = newGame; // the money as the last settlement left it
    int races = 0, newGames = 0, humanOut = 0, computerOut = 0;
    qsizetype topLevel = -1, widgets = -1;
    qint64 residentAt100 = 0;
    while (races < 1000) {
        QVERIFY(next && next->isVisible());
        QTest::keyClick(next, Qt::Key_Return); // OK
        QPointer<frmHaupt> bet = run.shell.find<frmHaupt>();
        QVERIFY(bet);
        bet->tmrOrt_Timer();
        bool ok = false;
        const Money before = moneyFile(run, &ok);
        QVERIFY(ok);
        QCOMPARE(before, last);

        // The human bets once or twice, as often small as large, by clicks and keys.
        BetSlots placed{};
        if (before[0] > 0) {
            const int count = 1 + static_cast<int>(player() % 2);
            for (int s = 1; s <= count; ++s) {
                const int k = 1 + static_cast<int>(player() % 10);
                const int kind = static_cast<int>(player() % betKinds.size());
                const int most = std::min(before[0], 9999);
                const int stake = player() % 8 == 0 ? most : 1 + static_cast<int>(player() % std::min(most, 60));
                click(bet->optHorse[k]);
                click(bet->optKind[kind]);
                QTest::keyClick(bet->txtEinsatz, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(bet->txtEinsatz, QString::number(stake));
                if (s == 1)
                    QTest::mouseClick(bet->cmdPlaceHorse, Qt::LeftButton);
                else
                    QTest::keyClick(bet->txtEinsatz, Qt::Key_Return);
                QVERIFY2(!bet->lblPlacing[s]->text().isEmpty(), "the bet was taken");
                placed[s - 1] = Bet{1, bet->optHorse[k]->text().toStdString(), betKinds[kind].low, betKinds[kind].high,
                                    stake};
            }
            QTest::mouseClick(bet->cmdReady, Qt::LeftButton);
        } else {
            ++humanOut;
        }
        // The computer players' turns and the bankrupt check.
        for (int pass = 0; pass < 4 && bet && bet->isVisible(); ++pass) {
            bet->tmrPlayerPleite_Timer();
            if (bet && bet->isVisible())
                bet->tmrPlayerZaehler_Timer();
        }
        QVERIFY(!bet || !bet->isVisible());

        // Each computer player with money announces his bet, in turn; every other box is about
        // a player without money.
        bool anyMoney = false;
        QStringList expectedAnnouncements, announcements;
        for (int p = 1; p <= 4; ++p) {
            anyMoney = anyMoney || before[p - 1] > 0;
            if (p > 1 && before[p - 1] > 0)
                expectedAnnouncements << announcement[p];
            computerOut += p > 1 && before[p - 1] <= 0;
        }
        for (const QString& text : run.messages.texts()) {
            if (text.endsWith(QStringLiteral("bets...")))
                announcements << text;
            else if (text == goodBye)
                QVERIFY(!anyMoney);
            else if (text != quitQuestion)
                QVERIFY2(std::find(noMoney.begin(), noMoney.end(), text) != noMoney.end()
                             && before[std::find(noMoney.begin(), noMoney.end(), text) - noMoney.begin() - 1] <= 0,
                         qPrintable(text));
        }
        QCOMPARE(announcements, expectedAnnouncements);
        QCOMPARE(run.messages.texts().contains(goodBye), !anyMoney);
        run.messages.boxes.clear();

        if (!anyMoney) {
            // Back at the idle window: the next game starts with 5000 each again.
            QPointer<frmLeer> idle = run.shell.find<frmLeer>();
            QVERIFY(idle);
            ++newGames;
            run.folder.put("money.dat", numberFile(newGame));
            last = newGame;
            next = run.shell.open<frmNextRace>();
            idle->close();
            next->Timer1_Timer();
            settle();
            continue;
        }

        QPointer<frmRennen> race = run.shell.find<frmRennen>();
        QVERIFY(race);
        race->tmrPferdeRichtigSetzen_Timer();
        for (int tick = 0; tick < 40 && !race->race.over; ++tick)
            race->tmrRenner_Timer();
        QVERIFY(race->race.over);
        race->tmrSchlusszeit_Timer();
        QPointer<frmRennergebnisse> results = run.shell.find<frmRennergebnisse>();
        QVERIFY(results);

        // (a) The new money worked out from the files the results window settles, before its
        // OK empties them: the human's bets as placed, each computer's one bet or none.
        const FinishingOrder order = orderFile(run);
        const RaceCard card = raceCard(1); // the three cards hold the same ten horses
        QVERIFY(std::is_permutation(order.begin(), order.end(), card.begin(), card.end()));
        BetSlots onFile;
        for (int i = 0; i < 12; ++i) {
            onFile[i] = betFromFile(run.folder.bytes(slotFileName(i / 3 + 1, i % 3 + 1)), &ok);
            QVERIFY(ok);
        }
        for (int s = 0; s < 3; ++s)
            QCOMPARE(onFile[s], placed[s]);
        for (int p = 2; p <= 4; ++p) {
            const Bet& first = onFile[(p - 1) * 3];
            if (before[p - 1] > 0) {
                QVERIFY(std::find(card.begin(), card.end(), first.horse) != card.end());
                QVERIFY(first.used == 1 && first.low == 1 && (first.high == 1 || first.high == 3 || first.high == 5));
                QVERIFY(first.stake == 100 || first.stake == 300 || first.stake == 500);
            } else {
                QCOMPARE(first, Bet{});
            }
            QCOMPARE(onFile[(p - 1) * 3 + 1], Bet{});
            QCOMPARE(onFile[(p - 1) * 3 + 2], Bet{});
        }
        const Money after = moneyAfterRace(before, order, onFile);
        results->tmrGewinneAusrechnen_Timer();
        QCOMPARE(moneyFile(run, &ok), after);
        QVERIFY(ok);
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(results->lblKontoPlayer[p]->text(), QString::number(after[p - 1]));
        last = after;
        ++races;

        // The betting, race and next race windows of this race go.
        settle();
        QVERIFY(!bet && !race);
        QVERIFY(!run.ended);

        // (b) Every file in its exact line format, so none grows, and no other file beside them.
        QCOMPARE(run.folder.files(), gameFiles());
        for (const QString& name : gameFiles()) {
            const QString fault = monkey::formatFault(name, run.folder.bytes(name));
            QVERIFY2(fault.isEmpty(), qPrintable(name + ": " + fault));
        }

        // (c) One window open, and the same widgets as after the first race.
        QCOMPARE(run.shell.anyOpen(), true);
        if (topLevel < 0) {
            topLevel = QApplication::topLevelWidgets().size();
            widgets = QApplication::allWidgets().size();
        }
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevel);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        if (races == 100)
            residentAt100 = residentBytes();

        QTest::mouseClick(results->cmdGoToNextRace, Qt::LeftButton);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(run.folder.bytes(slotFileName(i / 3 + 1, i % 3 + 1)), betFile(Bet{}));
        next = run.shell.find<frmNextRace>();
        QVERIFY(next);
        next->Timer1_Timer();
        settle();
        QVERIFY(!results);
    }
    // The run went through the ways a game goes: the human and the computers out of money,
    // and new games once all four were.
    QVERIFY(humanOut > 0 && computerOut > 0 && newGames > 0);
    const qint64 growth = residentBytes() - residentAt100;
    qInfo("%d races, %d new games; %d races without the human, %d computer turns without money; "
          "resident memory from race 100 to 1000: %+lld KiB",
          races, newGames, humanOut, computerOut, growth / 1024);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer holds freed memory back on purpose; it checks for leaks itself at exit.
#else
    QVERIFY2(growth <= 2 * 1024 * 1024, "resident memory grows from race to race");
#endif
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
