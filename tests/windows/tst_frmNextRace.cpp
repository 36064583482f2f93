// The next race window: the venue drawn by chance, or the choosing window when chosen by hand.
#include <QApplication>
#include <QTest>

#include <map>

#include "rules/venues.h"
#include "state/statefiles.h"
#include "support/fakes.h"
#include "ui/clockrandom.h"
#include "windows/frmChoosing.h"
#include "windows/frmHaupt.h"
#include "windows/frmNextRace.h"

using namespace gx;
using gx::test::emptySlot;
using gx::test::GameFixture;
using gx::test::slotFiles;
using gx::test::visibleWindows;

namespace {

// A filled slot whose bytes differ from an empty one, so that emptying a slot, or leaving it
// alone, can be seen.
const QByteArray leftoverBet = gx::test::slotBytes("Louis", 1, 1, 500);

// Every file of the folder with its bytes.
std::map<QString, QByteArray> snapshot(const GameFixture& f)
{
    // Two such maps are equal only if the same files exist with the same bytes, so one comparison
    // catches added, removed and changed files.
    std::map<QString, QByteArray> files;
    for (const QString& name : f.folder.files())
        files[name] = f.folder.bytes(name);
    return files;
}

} // namespace

// Follows the next race window from opening to the window after it. Its timer handler reads
// "auto.dat": in automatic mode it draws a venue, stores it in "ort.dat" and shows the caption,
// and OK then empties the bet slots and opens the betting window; in manual mode it passes on to
// the choosing window and writes nothing. Most tests use the fixture's scripted random source,
// while one draws from the real clock-based one.
class NextRaceTest : public QObject {
    Q_OBJECT
private slots:
    void loadClosesBettingWindow();
    void automaticModeStoresVenueBeforeOk_data();
    void automaticModeStoresVenueBeforeOk();
    void okEmptiesAllSlotsAndOpensBetting();
    void manualModeWritesNothingAndOpensChoosing();
    void drawByClockCoversSixVenuesEvenly();
    void ortLooksUpCaption_data();
    void ortLooksUpCaption();
};

void NextRaceTest::loadClosesBettingWindow()
{
    GameFixture f;
    f.shell.open<frmHaupt>();
    // Without this check the test could pass although the betting window had never been open.
    QVERIFY(f.shell.find<frmHaupt>());
    f.shell.open<frmNextRace>();
    QCOMPARE(visibleWindows(), QStringList{"gx::frmNextRace"});
}

void NextRaceTest::automaticModeStoresVenueBeforeOk_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("caption");
    QTest::newRow("0, Manhattan") << QByteArray(" 0 \r\n") << 1 << QByteArray(" 1 \r\n") << "Manhattan 1,5 Miles";
    QTest::newRow("0, Cicago") << QByteArray(" 0 \r\n") << 2 << QByteArray(" 2 \r\n") << "Cicago 1,0 Miles";
    QTest::newRow("0, New York") << QByteArray(" 0 \r\n") << 3 << QByteArray(" 3 \r\n") << "New York 2,5 Miles";
    // Modes other than 0 also draw by chance: 2, -1 and 255 all count as automatic, while the
    // manual test below uses 1.
    QTest::newRow("2, St. Louis") << QByteArray(" 2 \r\n") << 4 << QByteArray(" 4 \r\n") << "St. Louis 2,5 Miles";
    QTest::newRow("-1, Las Vegas") << QByteArray("-1 \r\n") << 5 << QByteArray(" 5 \r\n") << "Las Vegas 1,5 Miles";
    QTest::newRow("255, Boston") << QByteArray(" 255 \r\n") << 6 << QByteArray(" 6 \r\n") << "Boston 2,0 Miles";
}

void NextRaceTest::automaticModeStoresVenueBeforeOk()
{
    QFETCH(QByteArray, mode);
    QFETCH(int, drawn);
    QFETCH(QByteArray, stored);
    QFETCH(QString, caption);
    GameFixture f;
    f.folder.put("auto.dat", mode);
    // Starts from venue 7, which a draw from 1 to 6 cannot give, so a stored result always differs
    // from the old content.
    f.folder.put("ort.dat", " 7 \r\n");
    f.random.pushDraw(drawn, 6);
    frmNextRace* w = f.shell.open<frmNextRace>();
    QCOMPARE(w->txtNextRace->text(), QString());

    w->Timer1_Timer();

    // One seeding and one draw for each race; a further draw would change the venue or go
    // unscripted.
    QCOMPARE(f.random.seeds, 1);
    QCOMPARE(f.random.drawn, 1);
    QCOMPARE(f.folder.bytes("ort.dat"), stored);
    QCOMPARE(w->txtNextRace->text(), caption);
    QVERIFY(!w->Timer1->isActive());
    // Nothing but the two files may exist at this point: the slots are not touched before OK.
    QCOMPARE(f.folder.files(), (QStringList{"auto.dat", "ort.dat"}));
    QCOMPARE(visibleWindows(), QStringList{"gx::frmNextRace"});
}

void NextRaceTest::okEmptiesAllSlotsAndOpensBetting()
{
    GameFixture f;
    f.folder.put("auto.dat", " 0 \r\n");
    for (const QString& slot : slotFiles())
        f.folder.put(slot, leftoverBet);
    f.random.pushDraw(3, 6);
    frmNextRace* w = f.shell.open<frmNextRace>();
    w->Timer1_Timer();
    // The timer handler leaves the bets standing; emptying them is the work of OK.
    QCOMPARE(f.folder.bytes("pl11.dat"), leftoverBet);

    QTest::keyClick(w->cmdOK, Qt::Key_Return);

    for (const QString& slot : slotFiles())
        QCOMPARE(f.folder.bytes(slot), emptySlot);
    QCOMPARE(emptySlot.size(), 23);
    // OK keeps the venue that was drawn and stored earlier.
    QCOMPARE(f.folder.bytes("ort.dat"), QByteArray(" 3 \r\n"));
    QCOMPARE(visibleWindows(), QStringList{"gx::frmHaupt"});
}

void NextRaceTest::manualModeWritesNothingAndOpensChoosing()
{
    GameFixture f;
    f.folder.put("auto.dat", " 1 \r\n");
    f.folder.put("ort.dat", " 5 \r\n");
    for (const QString& slot : slotFiles())
        f.folder.put(slot, leftoverBet);
    const auto before = snapshot(f);
    frmNextRace* w = f.shell.open<frmNextRace>();

    w->Timer1_Timer();
    gx::test::settle();

    QCOMPARE(visibleWindows(), QStringList{"gx::frmChoosing"});
    // Covers the old venue 5 and every leftover bet, all of which must survive the change of
    // windows.
    QVERIFY(snapshot(f) == before);
    QCOMPARE(f.random.drawn, 0);
    QVERIFY(!f.ended);
}

void NextRaceTest::drawByClockCoversSixVenuesEvenly()
{
    GameFixture f;
    f.folder.put("auto.dat", " 0 \r\n");
    ClockRandom clock;
    // Takes shell and messages from the fixture but replaces its scripted random source with the
    // real one.
    Context context{f.shell, f.messages, clock};
    const int runs = 3000;
    std::map<int, int> seen;
    for (int i = 0; i < runs; ++i) {
        // A fresh window each time, as every race opens one.
        auto* w = new frmNextRace(context);
        w->Timer1_Timer();
        ++seen[state::readVenue()];
        delete w;
    }
    QCOMPARE(seen.count(7), size_t(0));
    // The spread is the square root of 3000 x 1/6 x 5/6, about 20.4, and five times that is about
    // 102, hence the limits 400 and 600.
    for (int venue = 1; venue <= 6; ++venue) {
        // About one in six: five standard deviations either side of 500.
        QVERIFY2(seen[venue] > 400 && seen[venue] < 600,
                 qPrintable(QStringLiteral("venue %1 came up %2 times in %3").arg(venue).arg(seen[venue]).arg(runs)));
    }
    // Reading seen[venue] above adds any missing key from 1 to 6, so a size of 6 here means that
    // no other number was ever stored.
    QCOMPARE(seen.size(), size_t(6));
}

void NextRaceTest::ortLooksUpCaption_data()
{
    QTest::addColumn<int>("venue");
    QTest::addColumn<QString>("caption");
    QTest::newRow("1") << 1 << "Manhattan 1,5 Miles";
    // Venue 7 has a caption although the automatic draw does not reach it.
    QTest::newRow("7") << 7 << "Virginia 1,0 Miles";
    QTest::newRow("0 leaves it") << 0 << "before";
    QTest::newRow("8 leaves it") << 8 << "before";
}

void NextRaceTest::ortLooksUpCaption()
{
    QFETCH(int, venue);
    QFETCH(QString, caption);
    // The starting text shows whether ort wrote anything: for 0 and 8, just outside the range, it
    // must come back unchanged.
    QString strRennort = QStringLiteral("before");
    frmNextRace::ort(venue, strRennort);
    QCOMPARE(strRennort, caption);
}

QTEST_MAIN(NextRaceTest)
#include "tst_frmNextRace.moc"
