// Tests of the bet kinds, the placing texts, the stake parse and the checks of Place Horse.
#include <QTest>

#include <limits>

#include "rules/bets.h"

using namespace gx;

// Holds the table of bet kinds and the functions that write, parse and check a bet to fixed rows
// of input and expected result. Nothing is shared between the slots but the helper that turns rule
// texts into QString and the empty stake for refused input. The optional stake is registered here
// so that a test table can have a column of that type.
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

namespace {

// A string_view need not end in a zero byte, so its length is passed along; the bytes are read as
// Latin-1.
QString text(std::string_view s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// An optional built without a value is empty. That keeps refused input apart from a stake of 0,
// which is a valid result.
const std::optional<std::int32_t> refused;

} // namespace

// Several slots bear the names of the functions they test and hide them inside the class, so the
// calls need the gx:: in front.
class TstBets : public QObject {
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void kindText_data();
    void kindText();
    void placingText_data();
    void placingText();
    void parseStake_data();
    void parseStake();
    void betRefusal_data();
    void betRefusal();
};

// The index is the kind's position in the table, so reordering the table breaks these rows. Column
// 0 holds Win, column 1 the ranges of two places, column 2 those of three and column 3 those of
// five. Column 2 ends at place 9.
void TstBets::kinds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("listed");
    QTest::newRow("Win") << 0 << "opt1To1"
                         << "Win" << 0 << 1 << 1 << "Win";
    QTest::newRow("1 - 2") << 1 << "opt1To2"
                           << "1 - 2" << 1 << 1 << 2 << "1-2";
    QTest::newRow("3 - 4") << 2 << "opt3To4"
                           << "3 - 4" << 1 << 3 << 4 << "3-4";
    QTest::newRow("5 - 6") << 3 << "opt5To6"
                           << "5 - 6" << 1 << 5 << 6 << "5-6";
    QTest::newRow("7 - 8") << 4 << "opt7To8"
                           << "7 - 8" << 1 << 7 << 8 << "7-8";
    QTest::newRow("9 - 10") << 5 << "opt9To10"
                            << "9 - 10" << 1 << 9 << 10 << "9-10";
    QTest::newRow("1 - 3") << 6 << "opt1To3"
                           << "1 - 3" << 2 << 1 << 3 << "1-3";
    QTest::newRow("4 - 6") << 7 << "opt4To6"
                           << "4 - 6" << 2 << 4 << 6 << "4-6";
    QTest::newRow("7 - 9") << 8 << "opt7To9"
                           << "7 - 9" << 2 << 7 << 9 << "7-9";
    QTest::newRow("1 - 5") << 9 << "opt1To5"
                           << "1 - 5" << 3 << 1 << 5 << "1-5";
    QTest::newRow("6 - 10") << 10 << "opt6To10"
                            << "6 - 10" << 3 << 6 << 10 << "6-10";
}

void TstBets::kinds()
{
    QFETCH(int, index);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(int, column);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, listed);
    // The index goes to the table as it is, so a new row must keep to the entries that exist.
    const BetKind& kind = betKinds[index];
    QCOMPARE(text(kind.control), control);
    QCOMPARE(text(kind.caption), caption);
    QCOMPARE(kind.column, column);
    QCOMPARE(kind.low, low);
    QCOMPARE(kind.high, high);
    // The listed text is built from the entry's own low and high, which ties the table to the text
    // function: the caption reads "1 - 2", the listed text "1-2".
    QCOMPARE(QString::fromStdString(gx::kindText(kind.low, kind.high)), listed);
}

void TstBets::kindText_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1 to 1 is Win") << 1 << 1 << "Win";
    // Equal ends alone do not make a Win; both must be 1, so 2 and 2 give "2-2".
    QTest::newRow("2 to 2 is no Win") << 2 << 2 << "2-2";
    QTest::newRow("no blanks") << 9 << 10 << "9-10";
    // Zeros are written out like any other range and get no special text.
    QTest::newRow("empty slot") << 0 << 0 << "0-0";
}

void TstBets::kindText()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(gx::kindText(low, high)), expected);
}

void TstBets::placingText_data()
{
    QTest::addColumn<QString>("horse");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("stake");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Win 100 on E.T.") << "E.T." << 1 << 1 << 100 << "E.T.  Win  $100";
    QTest::newRow("6 - 10") << "Flying Queen" << 6 << 10 << 9999 << "Flying Queen  6-10  $9999";
    QTest::newRow("stake 0") << "Louis" << 1 << 3 << 0 << "Louis  1-3  $0";
    // The dollar sign stays in front of the minus: -50 gives "$-50", not "-$50".
    QTest::newRow("minus before digits") << "Simon" << 1 << 5 << -50 << "Simon  1-5  $-50";
}

void TstBets::placingText()
{
    QFETCH(QString, horse);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, stake);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(gx::placingText(horse.toStdString(), low, high, stake)), expected);
}

void TstBets::parseStake_data()
{
    QTest::addColumn<QString>("typed");
    // Qt Test checks the type of each value against its column when the row is filled, so the
    // numbers below are wrapped in the optional; a bare int would stop the test.
    QTest::addColumn<std::optional<std::int32_t>>("expected");
    QTest::newRow("plain") << "100" << std::optional<std::int32_t>(100);
    QTest::newRow("largest the box takes") << "9999" << std::optional<std::int32_t>(9999);
    QTest::newRow("zero") << "0" << std::optional<std::int32_t>(0);
    QTest::newRow("leading zeros") << "0042" << std::optional<std::int32_t>(42);
    QTest::newRow("blanks around") << " 50 " << std::optional<std::int32_t>(50);
    // This is 2^31 - 1, the top of the result type. The row with 2147483648 must be refused, not
    // wrapped round to a negative stake.
    QTest::newRow("largest 32-bit") << "2147483647" << std::optional<std::int32_t>(2147483647);
    QTest::newRow("empty") << "" << refused;
    QTest::newRow("blank only") << " " << refused;
    QTest::newRow("negative") << "-5" << refused;
    QTest::newRow("plus sign") << "+5" << refused;
    QTest::newRow("sign alone") << "-" << refused;
    QTest::newRow("fraction") << "1.5" << refused;
    QTest::newRow("decimal comma") << "1,5" << refused;
    QTest::newRow("letters") << "abc" << refused;
    QTest::newRow("digits then letter") << "12a" << refused;
    // Blanks are dropped at the ends only: " 50 " gives 50, but this must not be read as 12 or as
    // 1.
    QTest::newRow("blank inside") << "1 2" << refused;
    // A tab is not treated as a blank, even at the start.
    QTest::newRow("tab") << "\t5" << refused;
    QTest::newRow("beyond 32 bits") << "2147483648" << refused;
    // Too many digits even for a 64-bit number, so the range check must not rely on first
    // collecting the value in a wider integer.
    QTest::newRow("far beyond 64 bits") << "99999999999999999999999" << refused;
}

void TstBets::parseStake()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<std::int32_t>, expected);
    QCOMPARE(gx::parseStake(typed.toStdString()), expected);
}

void TstBets::betRefusal_data()
{
    QTest::addColumn<QString>("stake");
    QTest::addColumn<bool>("horse");
    QTest::addColumn<bool>("kind");
    QTest::addColumn<int>("money");
    QTest::addColumn<QString>("message"); // empty: the bet may be placed

    // The messages are compared as whole texts, so the blank before each exclamation mark counts.
    const QString money = "Enter your money !";
    const QString horse = "Choose a horse !";
    const QString place = "Choose a place !";
    const QString much = "You don't have so much money jet !";

    QTest::newRow("nothing entered") << "" << false << false << 5000 << money;
    // From here to the row without a kind the order of the checks is fixed: first the stake, then
    // the horse, then the kind. Only the first failure is reported.
    QTest::newRow("empty stake, horse and kind") << "" << true << true << 5000 << money;
    QTest::newRow("stake, no horse, no kind") << "100" << false << false << 5000 << horse;
    QTest::newRow("stake, no horse, kind") << "100" << false << true << 5000 << horse;
    QTest::newRow("stake and horse, no kind") << "100" << true << false << 5000 << place;
    // Betting everything is allowed; the refusal starts at one more, with 5001 against 5000.
    QTest::newRow("stake equal to money") << "5000" << true << true << 5000 << "";
    QTest::newRow("one dollar more") << "5001" << true << true << 5000 << much;
    // 9999 is more than 5000, yet the missing horse is reported, so the comparison with the money
    // comes after the choice of horse.
    QTest::newRow("too much, no horse") << "9999" << false << true << 5000 << horse;
    QTest::newRow("stake 0") << "0" << true << true << 5000 << "";
    // 0 is not more than 0, so a player without money can still place an empty stake.
    QTest::newRow("stake 0 with no money") << "0" << true << true << 0 << "";
    QTest::newRow("negative money") << "1" << true << true << -300 << much;
    // The parse refuses the sign, so this gets the same message as an empty stake and never
    // reaches the comparison with the money.
    QTest::newRow("negative stake") << "-5" << true << true << 5000 << money;
    QTest::newRow("negative stake, nothing chosen") << "-5" << false << false << 5000 << money;
    QTest::newRow("fraction") << "1.5" << true << true << 5000 << money;
    QTest::newRow("letters") << "abc" << true << true << 5000 << money;
    QTest::newRow("blank") << " " << true << true << 5000 << money;
    QTest::newRow("blanks around a stake") << " 100" << true << true << 5000 << "";
}

void TstBets::betRefusal()
{
    QFETCH(QString, stake);
    QFETCH(bool, horse);
    QFETCH(bool, kind);
    QFETCH(int, money);
    QFETCH(QString, message);
    const auto refusal = gx::betRefusal(stake.toStdString(), horse, kind, money);
    // No refusal becomes a null QString, which Qt compares as equal to the empty message of the
    // row.
    QCOMPARE(refusal ? text(*refusal) : QString(), message);
}

QTEST_APPLESS_MAIN(TstBets)
#include "tst_bets.moc"
