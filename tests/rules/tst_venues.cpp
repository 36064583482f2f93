// Tests of the venue table, the horse names and the strength table.
#include <QTest>

#include <set>

#include "rules/venues.h"

using namespace gx;

namespace {

// Turns the table's Latin-1 text into a QString that QCOMPARE can print when a test fails.
QString text(std::string_view s)
{
    // The size is passed along because a string_view need not end in a null byte. Latin-1 gives
    // one character per byte, so lengths stay comparable.
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs first and fills
// the rows for the slot it is named after, which then runs once per row, so the two names must
// change together.
class TstVenues : public QObject {
    Q_OBJECT
private slots:
    void strengthTable_data();
    void strengthTable();
    void columnSums_data();
    void columnSums();
    void newYorkEqualsStLouis();
    void sameStrengthEverywhere_data();
    void sameStrengthEverywhere();
    void everyStrengthInRange();
    void unknownLookupGivesMiddleStrength_data();
    void unknownLookupGivesMiddleStrength();
    void venueTexts_data();
    void venueTexts();
    void noTextsOutsideTheSeven_data();
    void noTextsOutsideTheSeven();
    void horseNamesAreTheTen();
};

// Each list holds one horse's strengths in venue order, starting with venue 1, and needs
// venueCount entries because strengthTable() indexes it that far.
void TstVenues::strengthTable_data()
{
    QTest::addColumn<QString>("horse");
    QTest::addColumn<QList<int>>("byVenue");
    QTest::newRow("Barbie Girl") << "Barbie Girl" << QList<int>{5, 6, 5, 5, 5, 5, 6};
    QTest::newRow("Black Woman") << "Black Woman" << QList<int>{7, 7, 3, 3, 7, 7, 6};
    QTest::newRow("Dark Marry") << "Dark Marry" << QList<int>{3, 3, 6, 6, 4, 4, 3};
    QTest::newRow("E.T.") << "E.T." << QList<int>{4, 4, 4, 4, 4, 4, 4};
    QTest::newRow("Floyd") << "Floyd" << QList<int>{6, 6, 4, 4, 5, 6, 6};
    QTest::newRow("Flying Queen") << "Flying Queen" << QList<int>{5, 4, 7, 7, 5, 7, 4};
    QTest::newRow("Louis") << "Louis" << QList<int>{2, 1, 1, 1, 2, 1, 1};
    QTest::newRow("Outbreak") << "Outbreak" << QList<int>{3, 3, 7, 7, 3, 2, 3};
    QTest::newRow("Simon") << "Simon" << QList<int>{4, 5, 2, 2, 4, 3, 5};
    QTest::newRow("The Duke") << "The Duke" << QList<int>{6, 6, 6, 6, 6, 6, 6};
}

void TstVenues::strengthTable()
{
    QFETCH(QString, horse);
    QFETCH(QList<int>, byVenue);
    const std::string name = horse.toStdString();
    // Venues count from 1 but the list from 0: Louis at venue 5 is compared with byVenue[4], which
    // is 2.
    for (int venue = 1; venue <= venueCount; ++venue)
        QCOMPARE(strength(name, venue), byVenue[venue - 1]);
}

// The sums cross-check the rows above by column. Venue 1 gives 5+7+3+4+6+5+2+3+4+6 = 45; venue 7
// comes to 44, so its row differs from the rest.
void TstVenues::columnSums_data()
{
    QTest::addColumn<int>("venue");
    QTest::addColumn<int>("sum");
    QTest::newRow("Manhattan") << 1 << 45;
    QTest::newRow("Cicago") << 2 << 45;
    QTest::newRow("New York") << 3 << 45;
    QTest::newRow("St. Louis") << 4 << 45;
    QTest::newRow("Las Vegas") << 5 << 45;
    QTest::newRow("Boston") << 6 << 45;
    QTest::newRow("Virginia") << 7 << 44;
}

void TstVenues::columnSums()
{
    QFETCH(int, venue);
    QFETCH(int, sum);
    int total = 0;
    // Summing over horseNames ties the name list to the table: a name the table does not know
    // would add the middle strength 4 instead of its own.
    for (const auto horse : horseNames)
        total += strength(horse, venue);
    QCOMPARE(total, sum);
}

// Venues 3 and 4 must agree horse by horse; equal column sums alone would not show that.
void TstVenues::newYorkEqualsStLouis()
{
    for (const auto horse : horseNames)
        QCOMPARE(strength(horse, 3), strength(horse, 4));
}

void TstVenues::sameStrengthEverywhere_data()
{
    QTest::addColumn<QString>("horse");
    QTest::addColumn<int>("expected");
    QTest::newRow("E.T.") << "E.T." << 4;
    QTest::newRow("The Duke") << "The Duke" << 6;
}

void TstVenues::sameStrengthEverywhere()
{
    QFETCH(QString, horse);
    QFETCH(int, expected);
    for (int venue = 1; venue <= venueCount; ++venue)
        QCOMPARE(strength(horse.toStdString(), venue), expected);
}

void TstVenues::everyStrengthInRange()
{
    for (const auto horse : horseNames) {
        for (int venue = 1; venue <= venueCount; ++venue) {
            const int s = strength(horse, venue);
            QVERIFY2(s >= 1 && s <= 7, horse.data());
        }
    }
}

// The known horses are picked so that a near miss cannot pass as 4. Accepting "louis" as Louis at
// venue 2 would give 1, treating venue 8 as 7 would give Black Woman 6, and The Duke has 6 at
// every real venue.
void TstVenues::unknownLookupGivesMiddleStrength_data()
{
    QTest::addColumn<QString>("horse");
    QTest::addColumn<int>("venue");
    QTest::newRow("unknown name") << "Pegasus" << 1;
    QTest::newRow("empty name") << "" << 3;
    QTest::newRow("empty slot name") << "x" << 3;
    QTest::newRow("letter case counts") << "louis" << 2;
    QTest::newRow("venue 0") << "Louis" << 0;
    QTest::newRow("venue 8") << "Black Woman" << 8;
    QTest::newRow("venue -1") << "The Duke" << -1;
}

void TstVenues::unknownLookupGivesMiddleStrength()
{
    QFETCH(QString, horse);
    QFETCH(int, venue);
    QCOMPARE(strength(horse.toStdString(), venue), 4);
}

// The button text is not the caption with blanks in front: the gap before the distance varies, one
// blank for venue 1 but six for venue 2. Blanks at either end are kept in columns of their own,
// where they can be counted.
void TstVenues::venueTexts_data()
{
    QTest::addColumn<int>("venue");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("leadingBlanks");
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<bool>("trailingBlank");
    QTest::addColumn<int>("buttonLength");
    QTest::newRow("1") << 1 << "Manhattan 1,5 Miles"
                       << "1,5 Miles" << 31 << "Manhattan 1,5 Miles" << false << 50;
    QTest::newRow("2") << 2 << "Cicago 1,0 Miles"
                       << "1,0 Miles" << 50 << "Cicago      1,0 Miles" << false << 71;
    QTest::newRow("3") << 3 << "New York 2,5 Miles"
                       << "2,5 Miles" << 49 << "New York      2,5 Miles" << true << 73;
    QTest::newRow("4") << 4 << "St. Louis 2,5 Miles"
                       << "2,5 Miles" << 49 << "St. Louis      2,5 Miles" << true << 74;
    QTest::newRow("5") << 5 << "Las Vegas 1,5 Miles"
                       << "1,5 Miles" << 43 << "Las Vegas 1,5 Miles" << true << 63;
    QTest::newRow("6") << 6 << "Boston 2,0 Miles"
                       << "2,0 Miles" << 50 << "Boston       2,0 Miles" << true << 73;
    QTest::newRow("7") << 7 << "Virginia 1,0 Miles"
                       << "1,0 Miles" << 49 << "Virginia     1,0 Miles" << false << 71;
}

void TstVenues::venueTexts()
{
    QFETCH(int, venue);
    QFETCH(QString, caption);
    QFETCH(QString, distance);
    QFETCH(int, leadingBlanks);
    QFETCH(QString, buttonText);
    QFETCH(bool, trailingBlank);
    QFETCH(int, buttonLength);

    // QVERIFY leaves the test on failure, so the dereferences below are reached only when both
    // texts exist.
    QVERIFY(venueCaption(venue) && venueDistance(venue));
    QCOMPARE(text(*venueCaption(venue)), caption);
    QCOMPARE(text(*venueDistance(venue)), distance);

    const QString button = QString::fromStdString(choosingButtonCaption(venue));
    QCOMPARE(button.size(), buttonLength);
    // For venue 3 this is 49 blanks, 23 characters of text and one closing blank, which makes the
    // 73 of buttonLength.
    const QString expected = QString(leadingBlanks, ' ') + buttonText + (trailingBlank ? " " : "");
    QCOMPARE(button, expected);
}

void TstVenues::noTextsOutsideTheSeven_data()
{
    QTest::addColumn<int>("venue");
    QTest::newRow("0") << 0;
    QTest::newRow("8") << 8;
    QTest::newRow("-3") << -3;
}

// Outside 1 to 7 the caption and distance report no value, while the button caption is an empty
// string.
void TstVenues::noTextsOutsideTheSeven()
{
    QFETCH(int, venue);
    QVERIFY(!venueCaption(venue));
    QVERIFY(!venueDistance(venue));
    QVERIFY(choosingButtonCaption(venue).empty());
}

void TstVenues::horseNamesAreTheTen()
{
    // A set ignores order and drops repeats, so this checks only which names occur. A repeated
    // name would instead raise the totals in columnSums().
    const std::set<std::string_view> names(horseNames.begin(), horseNames.end());
    const std::set<std::string_view> expected = {"Barbie Girl",  "Black Woman", "Dark Marry", "E.T.",  "Floyd",
                                                 "Flying Queen", "Louis",       "Outbreak",   "Simon", "The Duke"};
    QCOMPARE(names, expected);
}

QTEST_APPLESS_MAIN(TstVenues)
#include "tst_venues.moc"
