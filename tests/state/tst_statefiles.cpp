// Every state file: the exact bytes the game writes, values read back whole, damaged files' fallbacks.
#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>

#include "state/statefiles.h"
#include "support/filebytes.h"
#include "support/testcore.h"

using namespace gx;
using namespace gx::state;

namespace {

// Each byte becomes the character of the same code, so 0xE9 or 0xFF stays visible in a comparison.
// Decoding as UTF-8 would turn such single bytes into replacement characters.
QString latin1(const std::string& s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

template <typename Numbers> QString showNumbers(const Numbers& values)
{
    QStringList parts;
    for (auto v : values)
        parts << QString::number(v);
    return parts.join(',');
}

// Empty texts keep their separator, so four empty names show as "|||" and a lost or shifted entry
// is visible.
template <typename Texts> QString showTexts(const Texts& texts)
{
    QStringList parts;
    for (const std::string& t : texts)
        parts << latin1(t);
    return parts.join('|');
}

// The fields stand in the order of the slot file's five lines. Bet{1, "Louis", 1, 3, 250} shows as
// "1|Louis|1|3|250".
QString showBet(const Bet& bet)
{
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(bet.used)
        .arg(latin1(bet.horse))
        .arg(bet.low)
        .arg(bet.high)
        .arg(bet.stake);
}

// Name and amount are shown as a pair, although the file stores five names first and five amounts
// after them. An amount that slipped to another name shows at once.
QString showHighscore(const HighscoreList& list)
{
    QStringList parts;
    for (const HighscoreEntry& e : list)
        parts << latin1(e.name) + ':' + QString::number(e.amount);
    return parts.join('|');
}

const QString cleared = "Anonym:0|Anonym:0|Anonym:0|Anonym:0|Anonym:0";
const QString emptyRecord = "0|x|0|0|0";
// Five lines: 0, the letter x, then 0 three times. The horse of an empty slot is "x" and not an
// empty text, in agreement with emptyRecord above.
const QByteArray emptySlotBytes("\x20\x30\x20\x0D\x0A\x78\x0D\x0A\x20\x30\x20\x0D\x0A\x20\x30\x20\x0D\x0A"
                                "\x20\x30\x20\x0D\x0A");

// The cleared list is spelled out here, so the expected values do not come from the code under
// test.
HighscoreList handClearedList()
{
    HighscoreList list;
    for (HighscoreEntry& e : list)
        e = {"Anonym", 0};
    return list;
}

// Each reader by the name of its file, its result shown as text.
const std::map<QString, std::function<QString()>>& readers()
{
    // Built on the first call and kept. Giving every reader the same shape, no argument and a text
    // as result, lets one table of damage rows serve all files; the slot files are represented by
    // player 2, slot 3.
    static const std::map<QString, std::function<QString()>> table{
        {"speed.dat", [] { return QString::number(readSpeed()); }},
        {"auto.dat", [] { return QString::number(readChoosingMode()); }},
        {"ort.dat", [] { return QString::number(readVenue()); }},
        {"money.dat", [] { return showNumbers(readMoney()); }},
        {"namen.dat", [] { return showTexts(readNames()); }},
        {"hum.dat", [] { return QString::number(readHumanCount()); }},
        {"pleite.dat", [] { return showNumbers(readBankruptFlags()); }},
        {"horses.dat", [] { return showTexts(readRaceCard()); }},
        {"results.dat", [] { return showTexts(readFinishingOrder()); }},
        {"highsc.dat", [] { return showHighscore(readHighscore()); }},
        {"pl23.dat", [] { return showBet(readBetSlot(2, 3)); }},
    };
    return table;
}

// A slot whose stake line is given as it stands, so a damaged one can be written.
QByteArray slotFile(int used, const char* horse, int low, int high, const char* stake)
{
    using namespace gx::test;
    // The stake passes through as text, so a good one has to bring its own blanks: " 500 " makes
    // the line a written number would have, while "much" makes a broken one.
    return numberBytes(used) + textBytes(horse) + numberBytes(low) + numberBytes(high) + textBytes(stake);
}

} // namespace

// Most cases work in a fresh WorkingFolder and either compare a file's bytes, read a written value
// back, or spoil a file and look at what the reader returns. Two handlers report what the return
// values cannot tell: the write failure handler, set for every case, collects file names in
// failures, and the read damage handler is set just where damage is tested.
class TestStateFiles : public QObject {
    Q_OBJECT

    QStringList failures;

private slots:
    // Qt Test calls this before each data row, not once per function, so failures starts empty for
    // every row.
    void init()
    {
        failures.clear();
        // The handler keeps a pointer to this object, which is why cleanup() takes it back after
        // each row.
        setWriteFailureHandler([this](const std::string& file, int) { failures << QString::fromStdString(file); });
    }
    void cleanup() { setWriteFailureHandler(nullptr); }

    void writesExactBytes_data()
    {
        // The row holds a key and not the call itself; writesExactBytes() looks the key up in its
        // map of writers. A new row needs an entry there too, or at() throws.
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("speed 2") << "speed 2"
                                 << "speed.dat" << QByteArray("\x20\x32\x20\x0D\x0A");
        QTest::newRow("manual choosing") << "auto 1"
                                         << "auto.dat" << QByteArray(" 1 \r\n");
        QTest::newRow("venue 7") << "ort 7"
                                 << "ort.dat" << QByteArray(" 7 \r\n");
        QTest::newRow("two human players") << "hum 2"
                                           << "hum.dat" << QByteArray(" 2 \r\n");
        QTest::newRow("new game money") << "money 5000"
                                        << "money.dat" << QByteArray(" 5000 \r\n 5000 \r\n 5000 \r\n 5000 \r\n");
        // Four amounts are written whatever their size, and just the negative one lacks a leading
        // blank. The blank after \x0A starts the second line and also ends the hex escape, which
        // would take in a digit standing there.
        QTest::newRow("money -250") << "money -250"
                                    << "money.dat" << QByteArray("\x2D\x32\x35\x30\x20\x0D\x0A 0 \r\n 0 \r\n 0 \r\n");
        // An empty name still takes a line of its own. Without it the names after it would move up
        // to the wrong player.
        QTest::newRow("names") << "names"
                               << "namen.dat" << QByteArray("Anna\r\n\r\nSmith, J.\r\nRen\xE9\r\n");
        QTest::newRow("bankrupt flags") << "pleite"
                                        << "pleite.dat" << QByteArray(" 0 \r\n 1 \r\n 0 \r\n 1 \r\n");
        QTest::newRow("empty slot") << "empty pl23"
                                    << "pl23.dat" << emptySlotBytes;
        // A default Bet and emptyBetSlot() must leave the same 23 bytes, so an empty slot looks
        // the same whichever way it was made.
        QTest::newRow("empty record written as a bet") << "bet {} pl23"
                                                       << "pl23.dat" << emptySlotBytes;
        // The file name is made of player and slot: pl41 is player 4, slot 1.
        QTest::newRow("computer bet") << "Louis 500"
                                      << "pl41.dat" << QByteArray(" 1 \r\nLouis\r\n 1 \r\n 1 \r\n 500 \r\n");
        QTest::newRow("cleared high score list")
            << "cleared list"
            << "highsc.dat" << QByteArray("Anonym\r\n").repeated(5) + QByteArray(" 0 \r\n").repeated(5);
        QTest::newRow("race card") << "race card"
                                   << "horses.dat"
                                   << QByteArray("H1\r\nH2\r\nH3\r\nH4\r\nH5\r\nH6\r\nH7\r\nH8\r\nH9\r\nH10\r\n");
        // The order is the card reversed. If the two writers shared a file or the order were taken
        // from the card, the row would fail.
        QTest::newRow("finishing order") << "order"
                                         << "results.dat"
                                         << QByteArray("H10\r\nH9\r\nH8\r\nH7\r\nH6\r\nH5\r\nH4\r\nH3\r\nH2\r\nH1\r\n");
    }
    void writesExactBytes()
    {
        QFETCH(QString, writer);
        QFETCH(QString, file);
        QFETCH(QByteArray, expected);
        gx::test::WorkingFolder folder;
        RaceCard card;
        for (std::size_t i = 0; i < card.size(); ++i)
            card[i] = "H" + std::to_string(i + 1);
        const std::map<QString, std::function<bool()>> writers{
            {"speed 2", [] { return writeSpeed(2); }},
            {"auto 1", [] { return writeChoosingMode(1); }},
            {"ort 7", [] { return writeVenue(7); }},
            {"hum 2", [] { return writeHumanCount(2); }},
            {"money 5000",
             [] {
                 return writeMoney({5000, 5000, 5000, 5000});
             }},
            {"money -250",
             [] {
                 return writeMoney({-250, 0, 0, 0});
             }},
            {"names",
             [] {
                 return writeNames({"Anna", "", "Smith, J.", "Ren\xE9"});
             }},
            {"pleite",
             [] {
                 return writeBankruptFlags({0, 1, 0, 1});
             }},
            {"empty pl23", [] { return emptyBetSlot(2, 3); }},
            {"bet {} pl23", [] { return writeBetSlot(2, 3, Bet{}); }},
            {"Louis 500",
             [] {
                 return writeBetSlot(4, 1, Bet{1, "Louis", 1, 1, 500});
             }},
            {"cleared list", [] { return writeHighscore(handClearedList()); }},
            {"race card", [card] { return writeRaceCard(card); }},
            {"order",
             [card] {
                 FinishingOrder order;
                 // Copied from back to front, H10 becomes the first entry and H1 the last.
                 std::copy(card.rbegin(), card.rend(), order.begin());
                 return writeFinishingOrder(order);
             }},
        };
        QVERIFY(writers.at(writer)());
        // Exactly one file may be there afterwards, so a writer that left a helper file behind or
        // touched a second state file would fail here.
        QCOMPARE(folder.files(), QStringList({file}));
        QCOMPARE(folder.bytes(file), expected);
    }

    void fixtureSizes()
    {
        // 5 bytes for each of the four zero lines and 3 for x with its line end: 4 * 5 + 3 = 23.
        QCOMPARE(emptySlotBytes.size(), 23);
        gx::test::WorkingFolder folder;
        QVERIFY(writeBetSlot(1, 1, Bet{1, "Louis", 1, 1, 500}));
        // The lines take 5, 7, 5, 5 and 7 bytes: " 1 " and "Louis" with CR LF, two places of one
        // digit, and " 500 " with CR LF.
        QCOMPARE(folder.bytes("pl11.dat").size(), 29);
        QVERIFY(writeHighscore(handClearedList()));
        // Five times "Anonym" with line end is 40 bytes, five times " 0 " with line end is 25.
        QCOMPARE(folder.bytes("highsc.dat").size(), 65);
        QVERIFY(writeMoney({5000, 5000, 5000, 5000}));
        QCOMPARE(folder.bytes("money.dat").size(), 32);
    }

    // Exactly six files with the start values; hum.dat, highsc.dat and the slots untouched.
    void startValues()
    {
        gx::test::WorkingFolder folder;
        // "kept" is no valid content for these files, so even a rewrite with default values would
        // change the bytes. Speed and choosing mode start with values other than the start values,
        // which shows that they are overwritten.
        folder.put("highsc.dat", "kept");
        folder.put("hum.dat", " 3 \r\n");
        folder.put("pl11.dat", "kept");
        folder.put("speed.dat", " 3 \r\n");
        folder.put("auto.dat", " 1 \r\n");
        QVERIFY(writeStartValues());
        QCOMPARE(folder.files(), QStringList({"auto.dat", "highsc.dat", "hum.dat", "money.dat", "namen.dat", "ort.dat",
                                              "pl11.dat", "pleite.dat", "speed.dat"}));
        QCOMPARE(folder.bytes("pleite.dat"), QByteArray(" 0 \r\n").repeated(4));
        QCOMPARE(folder.bytes("speed.dat"), QByteArray(" 2 \r\n"));
        QCOMPARE(folder.bytes("auto.dat"), QByteArray(" 0 \r\n"));
        QCOMPARE(folder.bytes("ort.dat"), QByteArray(" 1 \r\n"));
        QCOMPARE(folder.bytes("money.dat"), QByteArray(" 0 \r\n").repeated(4));
        // Four empty names are four bare line ends, 8 bytes. An empty file would be reported as
        // damaged when read.
        QCOMPARE(folder.bytes("namen.dat"), QByteArray("\r\n\r\n\r\n\r\n"));
        QCOMPARE(folder.bytes("highsc.dat"), QByteArray("kept"));
        QCOMPARE(folder.bytes("hum.dat"), QByteArray(" 3 \r\n"));
        QCOMPARE(folder.bytes("pl11.dat"), QByteArray("kept"));
    }

    void startValuesInEmptyFolder()
    {
        gx::test::WorkingFolder folder;
        QVERIFY(writeStartValues());
        const QStringList names{"pleite.dat", "speed.dat", "auto.dat", "ort.dat", "money.dat", "namen.dat"};
        const QList<int> sizes{20, 5, 5, 5, 20, 8};
        // The folder listing is compared in sorted order, while names keeps the order that pairs
        // it with sizes.
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(folder.files(), sorted);
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(folder.bytes(names[i]).size(), sizes[i]);
    }

    // With no file storable, the failure reports show the order the files are written in,
    // and that a failure does not stop the rest.
    void startValuesOrder()
    {
        gx::test::WorkingFolder folder;
        const QStringList order{"pleite.dat", "speed.dat", "auto.dat", "ort.dat", "money.dat", "namen.dat"};
        // A folder under a file's name makes that write fail, since a file cannot take its place.
        // Unlike a write-protected folder this also works when the test runs as root.
        for (const QString& name : order)
            QVERIFY(QDir(folder.path()).mkdir(name));
        // One failed file is enough for false, even though the remaining files are still tried.
        QVERIFY(!writeStartValues());
        QCOMPARE(failures, order);
    }

    void emptiesAllSlotsInCanonicalOrder()
    {
        gx::test::WorkingFolder folder;
        QStringList order;
        // Player is the outer loop and slot the inner: pl11, pl12, pl13, pl21 and so on to pl43.
        // This is also the alphabetical order, so the same list serves for the folder listing
        // further down.
        for (int p = 1; p <= 4; ++p)
            for (int s = 1; s <= 3; ++s)
                order << QStringLiteral("pl%1%2.dat").arg(p).arg(s);
        for (const QString& name : order)
            QVERIFY(QDir(folder.path()).mkdir(name));
        QVERIFY(!emptyAllBetSlots());
        QCOMPARE(failures, order);

        // The blocking folders have to go before the second pass, which must succeed.
        for (const QString& name : order)
            QVERIFY(QDir(folder.path()).rmdir(name));
        // One slot holds a real bet beforehand, so the pass must overwrite and not just create
        // what is missing.
        folder.put("pl32.dat", " 1 \r\nLouis\r\n 1 \r\n 1 \r\n 500 \r\n");
        QVERIFY(emptyAllBetSlots());
        QCOMPARE(folder.files(), order);
        for (const QString& name : order)
            QCOMPARE(folder.bytes(name), emptySlotBytes);
    }

    void emptiesOnePlayersSlots()
    {
        gx::test::WorkingFolder folder;
        const QByteArray bet(" 1 \r\nLouis\r\n 1 \r\n 1 \r\n 500 \r\n");
        for (const char* name : {"pl13.dat", "pl21.dat", "pl23.dat", "pl31.dat"})
            folder.put(name, bet);
        // The failure is placed at the middle slot. Slot 3 being emptied afterwards shows that the
        // loop goes on, and the result is still false.
        QVERIFY(QDir(folder.path()).mkdir("pl22.dat"));
        QVERIFY(!emptyPlayerSlots(2));
        QCOMPARE(failures, QStringList({"pl22.dat"}));
        QCOMPARE(folder.bytes("pl21.dat"), emptySlotBytes);
        QCOMPARE(folder.bytes("pl23.dat"), emptySlotBytes);
        // The bets next to player 2 in file order, pl13 and pl31, catch a loop that runs one slot
        // too far on either side.
        QCOMPARE(folder.bytes("pl13.dat"), bet);
        QCOMPARE(folder.bytes("pl31.dat"), bet);
        // The folder pl22.dat is not in the list, as folders are not counted among the files.
        QCOMPARE(folder.files(), QStringList({"pl13.dat", "pl21.dat", "pl23.dat", "pl31.dat"}));
    }

    void slotOutOfRangeNamesNoFile_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("slot");
        QTest::newRow("player 0") << 0 << 1;
        QTest::newRow("player 5") << 5 << 1;
        QTest::newRow("slot 0") << 1 << 0;
        QTest::newRow("slot 4") << 1 << 4;
        // Player 12 and slot 3 would run together to pl123.dat, so the range has to be checked
        // before the name is built.
        QTest::newRow("two digits") << 12 << 3;
    }
    void slotOutOfRangeNamesNoFile()
    {
        QFETCH(int, player);
        QFETCH(int, slot);
        gx::test::WorkingFolder folder;
        // This file holds a valid bet. If the range check were missing, the last row would read
        // Louis instead of an empty bet, or overwrite him.
        folder.put("pl123.dat", " 1 \r\nLouis\r\n 1 \r\n 1 \r\n 500 \r\n");
        QVERIFY(!writeBetSlot(player, slot, Bet{1, "Louis", 1, 1, 500}));
        QVERIFY(!emptyBetSlot(player, slot));
        QCOMPARE(readBetSlot(player, slot), Bet{});
        QCOMPARE(folder.files(), QStringList({"pl123.dat"}));
    }

    void readsAllSlotsInCanonicalOrder()
    {
        gx::test::WorkingFolder folder;
        // Each value tells its place: player 3, slot 2 gets horse H3, places 2 to 2 and stake 32.
        // A swapped or shifted slot therefore never equals the expected one.
        for (int p = 1; p <= 4; ++p)
            for (int s = 1; s <= 3; ++s)
                folder.put(
                    QStringLiteral("pl%1%2.dat").arg(p).arg(s),
                    QStringLiteral(" 1 \r\nH%1\r\n %2 \r\n %2 \r\n %3 \r\n").arg(p).arg(s).arg(10 * p + s).toLatin1());
        // A missing file in the middle must give an empty bet at index 4 and leave the slots after
        // it where they are.
        QVERIFY(QFile::remove(folder.path() + "/pl22.dat"));
        const BetSlots all = readAllBetSlots();
        for (int p = 1; p <= 4; ++p) {
            for (int s = 1; s <= 3; ++s) {
                const Bet expected = p == 2 && s == 2 ? Bet{} : Bet{1, "H" + std::to_string(p), s, s, 10 * p + s};
                // Three slots for each player, both counted from 1: player 2, slot 2 is (2 - 1) *
                // 3 + 2 - 1 = 4, and the last, player 4, slot 3, is 11.
                QCOMPARE(all[std::size_t((p - 1) * 3 + s - 1)], expected);
            }
        }
    }

    void roundTripsNumbers_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("value");
        // 0 and 255 are the ends of the byte a speed is kept in. The reader takes any value
        // between them; 256 and -1 fall back to 2 in damagedFiles.
        for (int v : {1, 2, 3, 0, 255})
            QTest::addRow("speed %d", v) << "speed.dat" << v;
        for (int v : {0, 1})
            QTest::addRow("choosing %d", v) << "auto.dat" << v;
        // The venue may be any 16-bit number when read, so both ends are tried and not just venues
        // 1 to 7.
        for (int v : {1, 4, 7, 0, 32767, -32768})
            QTest::addRow("venue %d", v) << "ort.dat" << v;
        // The count of humans is held to 1 to 4 by the reader, so no value outside can make the
        // round trip.
        for (int v : {1, 2, 3, 4})
            QTest::addRow("humans %d", v) << "hum.dat" << v;
    }
    void roundTripsNumbers()
    {
        QFETCH(QString, file);
        QFETCH(int, value);
        gx::test::WorkingFolder folder;
        // std::function<bool(int)> gives the four writers one signature, so the row's int can go
        // to whichever is named.
        const std::map<QString, std::function<bool(int)>> writers{{"speed.dat", writeSpeed},
                                                                  {"auto.dat", writeChoosingMode},
                                                                  {"ort.dat", writeVenue},
                                                                  {"hum.dat", writeHumanCount}};
        QVERIFY(writers.at(file)(value));
        QCOMPARE(readers().at(file)(), QString::number(value));
    }

    void roundTripsMoney_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("d");
        QTest::newRow("new game") << 5000 << 5000 << 5000 << 5000;
        QTest::newRow("in debt") << -250 << 0 << 12345 << -1;
        // 2147483648 does not fit an int, so the lowest value is written as a long long and then
        // converted.
        QTest::newRow("int32 bounds") << 2147483647 << int(-2147483648LL) << 2147483646 << int(-2147483647);
        QTest::newRow("beyond 16 bits") << 32768 << -32769 << 40000 << 100000;
    }
    void roundTripsMoney()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, d);
        gx::test::WorkingFolder folder;
        const Money money{a, b, c, d};
        QVERIFY(writeMoney(money));
        QCOMPARE(readMoney(), money);
    }

    void roundTripsFlags()
    {
        gx::test::WorkingFolder folder;
        // The sets are written over each other in one folder, so a read that returned the values
        // of an earlier round would fail.
        for (const BankruptFlags& flags :
             {BankruptFlags{0, 0, 0, 0}, BankruptFlags{1, 0, 1, 1}, BankruptFlags{1, 1, 1, 1}}) {
            QVERIFY(writeBankruptFlags(flags));
            QCOMPARE(readBankruptFlags(), flags);
        }
    }

    void roundTripsTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Text and result differ in just one row: leading blanks are written but skipped on
        // reading.
        QTest::addColumn<QByteArray>("readBack");
        QTest::newRow("plain") << QByteArray("Louis") << QByteArray("Louis");
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
        QTest::newRow("comma") << QByteArray("Smith, John") << QByteArray("Smith, John");
        QTest::newRow("commas only") << QByteArray(",,,") << QByteArray(",,,");
        QTest::newRow("double quotes") << QByteArray("\"Ace\" Joe") << QByteArray("\"Ace\" Joe");
        QTest::newRow("latin-1") << QByteArray("Ren\xE9 M\xFCller") << QByteArray("Ren\xE9 M\xFCller");
        // Kept in a signed char, this byte equals -1, the usual value of EOF. Reading must not
        // take it for the end of the file.
        QTest::newRow("byte 0xFF") << QByteArray("\xFF") << QByteArray("\xFF");
        QTest::newRow("leading blanks dropped") << QByteArray("   Bob") << QByteArray("Bob");
        QTest::newRow("trailing blanks kept") << QByteArray("Bob  ") << QByteArray("Bob  ");
        QTest::newRow("looks like a number") << QByteArray("-250") << QByteArray("-250");
    }
    // Each text in every place a text is stored, with other values around it that must not shift.
    void roundTripsTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, readBack);
        const std::string t = text.toStdString();
        const std::string r = readBack.toStdString();
        gx::test::WorkingFolder folder;

        // The text stands beside fixed names, so one that took up two lines or none would move B
        // or D.
        QVERIFY(writeNames({t, "B", t, "D"}));
        // The parentheses keep the preprocessor from splitting the braces at their commas into
        // further macro arguments.
        QCOMPARE(readNames(), (Names{r, "B", r, "D"}));

        RaceCard card;
        card.fill("Horse");
        // The first and the last entry are the places where a line too many or too few would show.
        card[0] = t;
        card[9] = t;
        QVERIFY(writeRaceCard(card));
        RaceCard cardBack = card;
        cardBack[0] = cardBack[9] = r;
        QCOMPARE(readRaceCard(), cardBack);
        // The card serves as the finishing order too, so cardBack is the expected result for both
        // files.
        QVERIFY(writeFinishingOrder(card));
        QCOMPARE(readFinishingOrder(), cardBack);

        HighscoreList list = handClearedList();
        // The amounts follow after all five names, so one line lost among the names would also
        // give each player a wrong amount.
        list[0] = {t, 40000};
        list[4] = {t, -7};
        QVERIFY(writeHighscore(list));
        HighscoreList listBack = list;
        listBack[0].name = listBack[4].name = r;
        QCOMPARE(readHighscore(), listBack);

        QVERIFY(writeBetSlot(3, 2, Bet{1, t, 2, 4, 750}));
        QCOMPARE(readBetSlot(3, 2), (Bet{1, r, 2, 4, 750}));
    }

    void roundTripsBets_data()
    {
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("stake");
        QTest::newRow("win") << 1 << 1 << 1 << 500;
        // 10 is the highest place a slot may hold; 11 makes the whole slot count as damaged in
        // damagedFiles.
        QTest::newRow("pool 3") << 1 << 6 << 10 << 1;
        QTest::newRow("stake 0") << 1 << 3 << 4 << 0;
        QTest::newRow("largest stake") << 1 << 1 << 3 << 2147483647;
        QTest::newRow("empty record") << 0 << 0 << 0 << 0;
    }
    void roundTripsBets()
    {
        QFETCH(int, used);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, stake);
        gx::test::WorkingFolder folder;
        // An unused record carries the horse "x", which is what the default Bet holds.
        const Bet bet{used, used ? "Louis" : "x", low, high, stake};
        QVERIFY(writeBetSlot(4, 3, bet));
        QCOMPARE(readBetSlot(4, 3), bet);
    }

    void roundTripsHighscoreAmounts()
    {
        gx::test::WorkingFolder folder;
        HighscoreList list{{{"A", 2147483647}, {"B", 32768}, {"C", 32767}, {"D", 0}, {"E", int(-2147483648LL)}}};
        QVERIFY(writeHighscore(list));
        QCOMPARE(readHighscore(), list);
    }

    // A file this run wrote and that was damaged since keeps every value it still holds; what it
    // lost comes from the game's last write of it, not from the fallback.
    void damageTakesTheLastWrite_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("damaged"); // empty: a pipe in the file's place
        QTest::addColumn<QString>("expected");
        const QByteArray names = QByteArray("A\r\nB\r\nC\r\nD\r\nE\r\n");
        // 5000 is still readable and stays, though 700 was written. "50x0" is replaced by 800, and
        // the two missing lines by 900 and 1000.
        QTest::newRow("money, a bad amount and two lost")
            << "money.dat" << QByteArray(" 5000 \r\n 50x0 \r\n") << "5000,800,900,1000";
        QTest::newRow("money, a pipe in its place") << "money.dat" << QByteArray() << "700,800,900,1000";
        QTest::newRow("names cut") << "namen.dat" << QByteArray("Anna\r\n") << "Anna|Bo|Cy|Di";
        QTest::newRow("speed, text") << "speed.dat" << QByteArray("Fast\r\n") << "3";
        // 300 is a readable number but too large for a byte, so the flag 1 from the last write
        // takes its place.
        QTest::newRow("flags, out of a byte")
            << "pleite.dat" << QByteArray(" 0 \r\n 300 \r\n 0 \r\n 0 \r\n") << "0,1,0,0";
        // Name and amount are replaced together: the bad amount beside B brings back Gus with 8. B
        // with the amount of Gus would be a score nobody made.
        QTest::newRow("high score, one bad amount") << "highsc.dat" << names + " 9 \r\n 5000x \r\n 7 \r\n 6 \r\n 5 \r\n"
                                                    << "A:9|Gus:8|C:7|D:6|E:5";
        // A slot is taken whole or not at all. One bad stake also discards the readable horse
        // Simon, since a bet mixed from two records was never placed.
        QTest::newRow("slot, text stake") << "pl23.dat" << slotFile(1, "Simon", 1, 1, "much") << "1|Louis|1|3|250";
    }
    void damageTakesTheLastWrite()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, damaged);
        QFETCH(QString, expected);
        gx::test::WorkingFolder folder;
        // The values differ from the built-in fallbacks, so each expected text shows which source
        // was used. The writes have to come before the damage, as they are what the readers go
        // back to.
        QVERIFY(writeMoney({700, 800, 900, 1000}));
        QVERIFY(writeNames({"Ann", "Bo", "Cy", "Di"}));
        QVERIFY(writeSpeed(3));
        QVERIFY(writeBankruptFlags({0, 1, 0, 0}));
        QVERIFY(writeHighscore({{{"Fay", 10}, {"Gus", 8}, {"Hal", 6}, {"Ida", 4}, {"Jo", 2}}}));
        QVERIFY(writeBetSlot(2, 3, Bet{1, "Louis", 1, 3, 250}));
        // The name is relative, so this relies on the test folder being the current directory. The
        // file has to go first because mkfifo fails on a name that exists.
        QVERIFY(QFile::remove(file));
        // Nobody ever opens the pipe for writing. A reader that simply opened it and waited would
        // hang, so it has to notice that this is no ordinary file.
        if (damaged.isEmpty())
            QCOMPARE(::mkfifo(qPrintable(file), 0600), 0);
        else
            folder.put(file, damaged);
        QStringList told;
        setReadDamageHandler([&](const std::string& name, bool fromLastWrite) {
            told << QString::fromStdString(name) + (fromLastWrite ? " from the last write" : "");
        });
        // Read twice on purpose: both reads must give the same values, and told must still hold a
        // single report.
        QCOMPARE(readers().at(file)(), expected);
        QCOMPARE(readers().at(file)(), expected);
        QCOMPARE(told, QStringList{file + " from the last write"});
        // Once the game has written the file again, a new damage is told again.
        QVERIFY(writeSpeed(3) && writeMoney({700, 800, 900, 1000}));
        QVERIFY(QFile::remove("money.dat"));
        // One bad line and three missing ones leave nothing readable, so all four amounts come
        // from the write just made.
        folder.put("money.dat", "lots\r\n");
        QCOMPARE(readMoney(), (Money{700, 800, 900, 1000}));
        setReadDamageHandler(nullptr);
        QCOMPARE(told.last(), QStringLiteral("money.dat from the last write"));
        // The total of two is one report for the row's file and one for money.dat. In the money
        // rows both concern the same file, which is possible because the write in between cleared
        // the first.
        QCOMPARE(told.size(), 2);
    }

    // Every reader over each kind of damage gives the fallback written beside it.
    void damagedFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage"); // "missing", "folder" or "bytes"
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("told"); // as damaged: a value had to be taken from elsewhere

        // Four empty names joined by three separators; ten empty horses below are joined by nine.
        const QString noNames = "|||";
        const QString noHorses = "|||||||||";
        const std::map<QString, QString> fallbacks{
            {"speed.dat", "2"},        {"auto.dat", "0"},       {"ort.dat", "1"},          {"money.dat", "0,0,0,0"},
            {"namen.dat", noNames},    {"hum.dat", "1"},        {"pleite.dat", "0,0,0,0"}, {"horses.dat", noHorses},
            {"results.dat", noHorses}, {"highsc.dat", cleared}, {"pl23.dat", emptyRecord}};
        for (const auto& [file, fallback] : fallbacks) {
            // addRow formats in the manner of printf and takes a plain char pointer, so f has to
            // stay alive while the row names are made.
            const QByteArray f = file.toLatin1();
            // A missing file has lost nothing: the first run has none yet.
            QTest::addRow("%s missing", f.constData()) << file << "missing" << QByteArray() << fallback << false;
            // An empty file exists and has lost its values, so it is told as damaged, unlike a
            // missing one.
            QTest::addRow("%s empty", f.constData()) << file << "bytes" << QByteArray() << fallback << true;
            QTest::addRow("%s folder", f.constData()) << file << "folder" << QByteArray() << fallback << true;
        }
        // Most of these rows are damage that must be told, hence the default. A row that passes
        // false states that the content, odd as it may be, counts as intact.
        auto row = [](const char* name, const char* file, const QByteArray& content, const QString& expected,
                      bool told = true) {
            QTest::newRow(name) << QString(file) << "bytes" << content << expected << told;
        };

        row("speed text", "speed.dat", "Fast\r\n", "2");
        row("speed 256", "speed.dat", " 256 \r\n", "2");
        row("speed -1", "speed.dat", "-1 \r\n", "2");
        row("speed any byte", "speed.dat", " 255 \r\n", "255", false);
        row("speed without line end", "speed.dat", " 3 ", "3", false);
        row("auto text", "auto.dat", "manual\r\n", "0");
        row("auto 256", "auto.dat", " 256 \r\n", "0");
        row("auto any byte", "auto.dat", " 7 \r\n", "7", false);
        row("ort text", "ort.dat", "Boston\r\n", "1");
        row("ort 32768", "ort.dat", " 32768 \r\n", "1");
        row("ort -32769", "ort.dat", "-32769 \r\n", "1");
        // A venue outside 1 to 7 is passed on as it is and not told. Code that uses it as an index
        // cannot rely on the reader for that range.
        row("ort 16-bit outside 1..7", "ort.dat", " 9 \r\n", "9", false);
        row("hum text", "hum.dat", "two\r\n", "1");
        row("hum 0", "hum.dat", " 0 \r\n", "1");
        row("hum 5", "hum.dat", " 5 \r\n", "1");
        row("hum -1", "hum.dat", "-1 \r\n", "1");
        row("hum 4", "hum.dat", " 4 \r\n", "4", false);

        // Money is judged line by line: the one amount present stays and the three lost ones
        // become 0.
        row("money cut", "money.dat", " 5000 \r\n", "5000,0,0,0");
        row("money text", "money.dat", " 5 \r\nlots\r\n 7 \r\n 8 \r\n", "5,0,7,8");
        // Amounts beyond 32 bits go to the nearest limit and do not count as damage. 4294967296
        // becomes 2147483647; cutting it to its low 32 bits would give 0.
        row("money beyond 32 bits", "money.dat", " 2147483648 \r\n-2147483649 \r\n 4294967296 \r\n 1 \r\n",
            "2147483647,-2147483648,2147483647,1", false);
        // Beyond 64 bits the line reader gives no number at all, so this amount falls back to 0
        // and is told.
        row("money beyond 64 bits", "money.dat", " 99999999999999999999 \r\n 1 \r\n 2 \r\n 3 \r\n", "0,1,2,3");
        row("pleite cut", "pleite.dat", " 1 \r\n", "1,0,0,0");
        row("pleite text", "pleite.dat", " 1 \r\nja\r\n 1 \r\n 1 \r\n", "1,0,1,1");
        // 256 and -1 lie just outside a byte and become 0. Cut to a byte, -1 would read as 255,
        // which the third line shows to be a valid value.
        row("pleite out of byte", "pleite.dat", " 256 \r\n-1 \r\n 255 \r\n 1 \r\n", "0,0,255,1");

        row("namen cut", "namen.dat", "Anna\r\n", "Anna|||");
        // Any line is a valid name, so numbers are not damage here. The leading blank is skipped
        // and the closing one stays, giving "5 ".
        row("namen numbers", "namen.dat", " 5 \r\n 6 \r\n 7 \r\n 8 \r\n", "5 |6 |7 |8 ", false);
        row("horses cut", "horses.dat", "Louis\r\n", "Louis|||||||||");
        row("results cut", "results.dat", "Louis\r\nMax\r\n", "Louis|Max||||||||");

        const QByteArray names = QByteArray("A\r\nB\r\nC\r\nD\r\nE\r\n");
        row("highsc whole", "highsc.dat", names + " 5 \r\n 4 \r\n 3 \r\n 2 \r\n 1 \r\n", "A:5|B:4|C:3|D:2|E:1", false);
        // An entry needs both its name and its amount. A has a name but no amount line, so it is
        // cleared like the other four.
        row("highsc cut", "highsc.dat", "A\r\n", cleared);
        row("highsc names only", "highsc.dat", names, cleared);
        // The ninth line is the fourth amount. E has none left and becomes Anonym with 0, while
        // the four entries before it stay.
        row("highsc nine lines", "highsc.dat", names + " 5 \r\n 4 \r\n 3 \r\n 2 \r\n", "A:5|B:4|C:3|D:2|Anonym:0");
        row("highsc text amount", "highsc.dat", names + " 5 \r\n 4 \r\nthree\r\n 2 \r\n 1 \r\n",
            "A:5|B:4|Anonym:0|D:2|E:1");
        // Unlike money, a high score amount beyond 32 bits is not pulled back to the limit: the
        // entry is dropped and told.
        row("highsc amount beyond 32 bits", "highsc.dat", names + " 5 \r\n 4 \r\n 3 \r\n 2 \r\n 2147483648 \r\n",
            "A:5|B:4|C:3|D:2|Anonym:0");
        row("highsc amount below 32 bits", "highsc.dat", names + "-2147483649 \r\n 4 \r\n 3 \r\n 2 \r\n 1 \r\n",
            "Anonym:0|B:4|C:3|D:2|E:1");

        row("slot whole", "pl23.dat", slotFile(1, "Louis", 2, 3, " 2147483647 "), "1|Louis|2|3|2147483647", false);
        row("slot cut", "pl23.dat", " 1 \r\n", emptyRecord);
        // Four good lines do not save a slot whose stake is missing. The same goes for each bad
        // field in the rows that follow, and the result is the empty record.
        row("slot without stake", "pl23.dat", " 1 \r\nLouis\r\n 1 \r\n 1 \r\n", emptyRecord);
        row("slot text stake", "pl23.dat", slotFile(1, "Louis", 1, 1, "much"), emptyRecord);
        row("slot text place", "pl23.dat", " 1 \r\nLouis\r\nfirst\r\n 1 \r\n 500 \r\n", emptyRecord);
        row("slot text used mark", "pl23.dat", "yes\r\nLouis\r\n 1 \r\n 1 \r\n 500 \r\n", emptyRecord);
        // 11 is one above the highest place and -1 in the next row one below the lowest. 0 has to
        // pass, because an empty slot holds it.
        row("slot place 11", "pl23.dat", slotFile(1, "Louis", 1, 11, " 500 "), emptyRecord);
        row("slot place -1", "pl23.dat", slotFile(1, "Louis", -1, 1, " 500 "), emptyRecord);
        row("slot used 256", "pl23.dat", slotFile(256, "Louis", 1, 1, " 500 "), emptyRecord);
        // A stake that were pulled back to the limit, as money is, would turn damage into the
        // largest bet possible, so the slot is emptied.
        row("slot stake beyond 32 bits", "pl23.dat", slotFile(1, "Louis", 1, 1, " 2147483648 "), emptyRecord);
        // The reader checks the size of the stake but not its sign, so code that works with it can
        // meet a negative one.
        row("slot negative stake kept", "pl23.dat", slotFile(1, "Louis", 1, 1, "-20 "), "1|Louis|1|1|-20", false);
    }
    void damagedFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QFETCH(bool, told);
        gx::test::WorkingFolder folder;
        // "missing" matches neither branch and leaves the folder empty.
        if (damage == "bytes")
            folder.put(file, content);
        else if (damage == "folder")
            QVERIFY(QDir(folder.path()).mkdir(file));
        QStringList damaged;
        setReadDamageHandler([&](const std::string& name, bool fromLastWrite) {
            damaged << QString::fromStdString(name) + (fromLastWrite ? " from the last write" : "");
        });
        QCOMPARE(readers().at(file)(), expected);
        // Told once, however often it is read, until the game writes the file again.
        QCOMPARE(readers().at(file)(), expected);
        setReadDamageHandler(nullptr);
        // The entry must be the bare file name. Earlier cases in this process wrote files of the
        // same names in their own folders, and those writes must not serve as the last write here.
        QCOMPARE(damaged, told ? QStringList{file} : QStringList{});
    }
};

// A core application is created but no window system is needed, so the test also runs on a machine
// without a display.
QTEST_GUILESS_MAIN(TestStateFiles)
#include "tst_statefiles.moc"
