// The files that could not be saved: one box for each handler or timer pass, with the cause the
// system gave, and again every time a handler fails; a new game on a full disk never plays on
// as if its names and money were stored.
#include <QTest>
#include <QWidget>

#include <cerrno>
#include <cstring>

#include "app/unsavedreport.h"
#include "gamefiles.h"
#include "rules/racecard.h"
#include "state/statefiles.h"
#include "support/fakes.h"
#include "ui/gametimer.h"
#include "windows/frmHowManyPlayers.h"
#include "windows/frmLeer.h"
#include "windows/frmNextRace.h"
#include "windows/frmRennen.h"
#include "windows/frmRennergebnisse.h"
#include "windows/frmSelectingNames.h"

using namespace gx;
using gx::test::FileSizeLimit;
using gx::test::GameFixture;
using gx::test::TwisterRandom;
using namespace gx::test;

namespace {

const QString goesOn = QStringLiteral(
    "The game goes on with what it meant to save, but the file on the disk keeps its earlier content.");

// The game's report, heard by the fixture's boxes.
struct Reported {
    explicit Reported(GameFixture& f) : report(f.messages) { report.hearStateFiles(); }
    UnsavedReport report;
};

void newGame(GameFixture& f, const QStringList& names)
{
    f.shell.open<frmLeer>();
    auto* count = f.shell.open<frmHowManyPlayers>();
    QTest::mouseClick(count->cmdPL[1], Qt::LeftButton);
    auto* dialog = f.shell.find<frmSelectingNames>();
    QVERIFY(dialog);
    dialog->Timer1_Timer();
    for (int p = 1; p <= 4; ++p)
        dialog->txtName[p]->setText(names[p - 1]);
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
}

// Runs a race to its end and opens its results: the order the race window wrote, or meant to.
FinishingOrder runRace(GameFixture& f)
{
    QPointer<frmRennen> race = f.shell.open<frmRennen>();
    race->tmrPferdeRichtigSetzen_Timer();
    for (int tick = 0; tick < 60 && !race->race.over; ++tick)
        race->tmrRenner_Timer();
    const FinishingOrder order = race->race.order;
    race->tmrSchlusszeit_Timer();
    return order;
}

QStringList shownOrder(frmRennergebnisse* results)
{
    QStringList shown;
    for (int k = 1; k <= 10; ++k)
        shown << results->lblErgebnis[k]->text();
    return shown;
}

QStringList names(const FinishingOrder& order)
{
    QStringList list;
    for (const std::string& name : order)
        list << QString::fromLatin1(name);
    return list;
}

} // namespace

class tst_UnsavedReport : public QObject {
    Q_OBJECT
private slots:
    void tellsTheCause_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("cause");
        const QString full = QStringLiteral(
            "Gallivex could not save money.dat: the disk is full, or your share of it is used up.");
        const QString refused = QStringLiteral(
            "Gallivex could not save money.dat: its folder is read-only, or you may not write in it.");
        QTest::newRow("disk full") << ENOSPC << full;
        QTest::newRow("quota used up") << EDQUOT << full;
        QTest::newRow("file size limit") << EFBIG << full;
        QTest::newRow("read-only disk") << EROFS << refused;
        QTest::newRow("no write permission") << EACCES << refused;
        QTest::newRow("not permitted") << EPERM << refused;
        QTest::newRow("folder gone") << ENOENT
                                     << QStringLiteral("Gallivex could not save money.dat: its folder is gone.");
        QTest::newRow("a folder in its place")
            << EISDIR
            << QStringLiteral("Gallivex could not save money.dat: a folder of that name stands in its place.");
        QTest::newRow("any other, in the system's words")
            << EIO
            << QStringLiteral("Gallivex could not save money.dat: %1.").arg(QString::fromLocal8Bit(std::strerror(EIO)));
    }
    void tellsTheCause()
    {
        QFETCH(int, error);
        QFETCH(QString, cause);
        QCOMPARE(UnsavedReport::text({{QStringLiteral("money.dat"), error}}), cause + u'\n' + goesOn);
    }

    // What one handler could not save comes in one box once it has returned: a line per cause,
    // each file named once.
    void oneBoxForOneHandler()
    {
        GameFixture f;
        UnsavedReport report(f.messages);
        report.add("namen.dat", ENOSPC);
        report.add("pl11.dat", ENOENT);
        report.add("money.dat", ENOSPC);
        report.add("namen.dat", ENOSPC);
        report.add("horses.dat", EROFS);
        QVERIFY(f.messages.boxes.isEmpty());
        test::settle();
        QCOMPARE(
            f.messages.texts(),
            QStringList(
                {"Gallivex could not save money.dat, namen.dat: the disk is full, or your share of it is used up.\n"
                 "Gallivex could not save horses.dat: its folder is read-only, or you may not write in it.\n"
                 "Gallivex could not save pl11.dat: its folder is gone.\n"
                 + goesOn}));
        QCOMPARE(f.messages.boxes.first().title, QStringLiteral("Gallivex"));
        test::settle();
        QCOMPARE(f.messages.boxes.size(), 1);
    }

    // On a disk that stays full, each new game's names and money are told as not saved, the
    // second as the first: the files keep the last game's, and the player must know it.
    void newGameOnAFullDiskTellsEveryTime()
    {
        GameFixture f;
        Reported reported(f);
        const QByteArray lastNames("Ann\r\nComputer 1\r\nComputer 2\r\nComputer 3\r\n");
        const QByteArray lastMoney(QByteArray(" 7000 \r\n").repeated(4));
        f.folder.put("namen.dat", lastNames);
        f.folder.put("money.dat", lastMoney);
        const QString box = QStringLiteral("Gallivex could not save namen.dat, money.dat: the disk is full, or your "
                                           "share of it is used up.\n")
                            + goesOn;
        FileSizeLimit full(20);
        for (int game = 1; game <= 2; ++game) {
            newGame(f, {"Bob", "Computer 1", "Computer 2", "Computer 3"});
            test::settle();
            QCOMPARE(f.messages.texts(), QStringList(game, box));
            QCOMPARE(f.folder.bytes("namen.dat"), lastNames);
            QCOMPARE(f.folder.bytes("money.dat"), lastMoney);
        }
    }

    // A timer pass that repeats the very write its window's last pass failed tells nothing new,
    // or its box would bring the next pass and that the next box for as long as the window is
    // open. A handler's failure, and another window's, are told.
    void aPassRepeatingItsFailureTellsItOnce()
    {
        GameFixture f;
        Reported reported(f);
        QVERIFY(QDir(f.folder.path()).mkdir("pleite.dat"));
        int passes = 0;
        for (int window = 1; window <= 2; ++window) {
            QWidget w;
            GameTimer timer(&w, 2, true);
            connect(&timer, &GameTimer::timeout, [&] {
                ++passes;
                state::writeBankruptFlags({0, 0, 0, 0});
            });
            const int before = passes;
            QTRY_VERIFY(passes >= before + 5);
            timer.stop();
            test::settle();
            QCOMPARE(f.messages.boxes.size(), window * 2 - 1);
            state::writeBankruptFlags({0, 0, 0, 0}); // a handler's write
            test::settle();
            QCOMPARE(f.messages.boxes.size(), window * 2);
        }
        for (const auto& box : f.messages.boxes)
            QCOMPARE(box.text,
                     QStringLiteral("Gallivex could not save pleite.dat: a folder of that name stands in its place.\n")
                         + goesOn);
    }

    // What a pass tells nothing of is the very failure told before: the same file failing for
    // a new cause is news, and told.
    void aPassFailingForANewCauseTellsIt()
    {
        GameFixture f;
        UnsavedReport report(f.messages);
        QWidget w;
        GameTimer timer(&w, 2, true);
        const QList<int> causes{EISDIR, EISDIR, ENOSPC, ENOSPC, EISDIR};
        qsizetype pass = 0;
        connect(&timer, &GameTimer::timeout, [&] {
            if (pass < causes.size())
                report.add(QStringLiteral("pleite.dat"), causes[pass++]);
        });
        QTRY_COMPARE(pass, causes.size());
        timer.stop();
        test::settle();
        QCOMPARE(
            f.messages.texts(),
            (QStringList{"Gallivex could not save pleite.dat: a folder of that name stands in its place.\n" + goesOn,
                         "Gallivex could not save pleite.dat: the disk is full, or your share of it is used up.\n"
                             + goesOn}));
    }

    // The damaged files of one handler in one box, grouped by what stood in for them, and only
    // with the line of the unsaved files when there are some.
    void damagedFilesAreTold()
    {
        QCOMPARE(UnsavedReport::text({}, {{"money.dat", true}, {"highsc.dat", false}, {"pl11.dat", true}}),
                 QStringLiteral("Gallivex could not read all of money.dat, pl11.dat as it writes it: the game goes on "
                                "with what it last wrote there.\n"
                                "Gallivex could not read all of highsc.dat as it writes it: the game goes on with the "
                                "starting values for what it could not read."));
        GameFixture f;
        UnsavedReport report(f.messages);
        report.addDamage("money.dat", true);
        report.add("money.dat", ENOSPC);
        QVERIFY(f.messages.boxes.isEmpty());
        test::settle();
        QCOMPARE(f.messages.texts(),
                 QStringList{"Gallivex could not read all of money.dat as it writes it: the game goes on with what it "
                             "last wrote there.\n"
                             "Gallivex could not save money.dat: the disk is full, or your share of it is used up.\n"
                             + goesOn});
    }

    // A finishing order that cannot be saved is still the one the results window shows and
    // settles: the window after plays by what the race window meant to write, not by the last
    // race's order that the disk still holds.
    void aRaceIsSettledByTheOrderItMeantToSave()
    {
        TwisterRandom chance(11);
        GameFixture f(chance);
        Reported reported(f);
        state::writeSpeed(3);
        state::writeVenue(2);
        state::writeRaceCard(raceCard(1));
        state::writeMoney({1000, 1000, 1000, 1000});
        state::emptyAllBetSlots();

        const FinishingOrder first = runRace(f);
        QPointer<frmRennergebnisse> results = f.shell.find<frmRennergebnisse>();
        QVERIFY(results);
        QCOMPARE(shownOrder(results), names(first));
        results->tmrGewinneAusrechnen_Timer();
        QTest::mouseClick(results->cmdGoToNextRace, Qt::LeftButton);
        f.shell.close<frmNextRace>();

        // Player 1 bets on the first race's winner, who must not win the second.
        const Bet bet{1, first[0], 1, 1, 100};
        state::writeBetSlot(1, 1, bet);
        FinishingOrder second;
        {
            // Room for every file but the ten names of a finishing order.
            FileSizeLimit limit(60);
            second = runRace(f);
        }
        QVERIFY2(second[0] != first[0], "this seed's second race needs another winner");
        QCOMPARE(f.folder.bytes("results.dat"), textFile(first));
        results = f.shell.find<frmRennergebnisse>();
        QVERIFY(results);
        QCOMPARE(shownOrder(results), names(second));
        results->tmrGewinneAusrechnen_Timer();
        BetSlots placed{};
        placed[0] = bet;
        QCOMPARE(f.folder.bytes("money.dat"), numberFile(moneyAfterRace({1000, 1000, 1000, 1000}, second, placed)));
        test::settle();
        QCOMPARE(f.messages.texts(),
                 QStringList{"Gallivex could not save results.dat: the disk is full, or your share of it is used up.\n"
                             + goesOn});
    }
};

QTEST_MAIN(tst_UnsavedReport)
#include "tst_unsavedreport.moc"
