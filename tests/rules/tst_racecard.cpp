// Tests of the three race cards and the draw of a card.
#include <QTest>

#include <algorithm>

#include "rules/racecard.h"
#include "rules/venues.h"
#include "support/testcore.h"

using namespace gx;
using test::SeedCheckingRandom;
using test::TwisterRandom;

namespace {

// Remembers how many values were drawn before the generator was first seeded.
} // namespace

// The first two tests pin down what the cards hold, the last how a card number is drawn from the
// random generator.
class TstRaceCard : public QObject {
    Q_OBJECT
private slots:
    void cards_data();
    void cards();
    void everyCardHoldsTheTen_data();
    void everyCardHoldsTheTen();
    void drawSeedsThenDraws_data();
    void drawSeedsThenDraws();
};

void TstRaceCard::cards_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("names");
    // Names stand in start-number order, so index 0 is start number 1. The order matters, because
    // other rules find a horse by its position on the card.
    QTest::newRow("card 1") << 1 << QStringList{"E.T.",         "Dark Marry",  "Floyd",       "The Duke", "Simon",
                                                "Flying Queen", "Black Woman", "Barbie Girl", "Louis",    "Outbreak"};
    QTest::newRow("card 2") << 2 << QStringList{"Dark Marry", "The Duke", "Barbie Girl",  "Black Woman", "Simon",
                                                "Louis",      "Outbreak", "Flying Queen", "Floyd",       "E.T."};
    QTest::newRow("card 3") << 3 << QStringList{"Barbie Girl", "Black Woman", "Flying Queen", "Outbreak", "Simon",
                                                "Louis",       "Dark Marry",  "Floyd",        "E.T.",     "The Duke"};
}

void TstRaceCard::cards()
{
    QFETCH(int, number);
    QFETCH(QStringList, names);
    // Cards are numbered from 1 to 3, not from 0.
    const RaceCard& card = raceCard(number);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(QString::fromStdString(card[i]), names[i]);
    // "Simon" has start number 5 on all three cards.
    QCOMPARE(card[4], std::string("Simon"));
}

void TstRaceCard::everyCardHoldsTheTen_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("card 1") << 1;
    QTest::newRow("card 2") << 2;
    QTest::newRow("card 3") << 3;
}

void TstRaceCard::everyCardHoldsTheTen()
{
    QFETCH(int, number);
    // A copy is sorted, so the card itself keeps its order for the other tests.
    RaceCard sorted = raceCard(number);
    std::sort(sorted.begin(), sorted.end());
    // The horse names are copied into the card's own array type, so that the two sorted lists can
    // be compared directly.
    std::array<std::string, 10> names;
    std::copy(horseNames.begin(), horseNames.end(), names.begin());
    std::sort(names.begin(), names.end());
    QCOMPARE(sorted, names);
}

void TstRaceCard::drawSeedsThenDraws_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("number");
    // The unit interval is cut into three equal parts: 0.3333 * 3 is 0.9999 and still gives card
    // 1, while 0.999999 * 3 stays below 3 and gives card 3.
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("just below a third") << 0.3333 << 1;
    // The small addition keeps the value clear of rounding right at the boundary.
    QTest::newRow("a third") << 1.0 / 3.0 + 1e-9 << 2;
    QTest::newRow("a half") << 0.5 << 2;
    QTest::newRow("two thirds") << 2.0 / 3.0 + 1e-9 << 3;
    QTest::newRow("just below 1") << 0.999999 << 3;
}

void TstRaceCard::drawSeedsThenDraws()
{
    QFETCH(double, value);
    QFETCH(int, number);
    SeedCheckingRandom random;
    random.push(value);
    QCOMPARE(drawRaceCardNumber(random), number);
    // The draw must seed once, before taking any value, and use up exactly one value.
    QCOMPARE(random.seeds, 1);
    QCOMPARE(random.drawnBeforeFirstSeed, 0);
    QCOMPARE(random.drawn, 1);
}

QTEST_APPLESS_MAIN(TstRaceCard)
#include "tst_racecard.moc"
