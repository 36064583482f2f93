// Tests of the results window: what it shows, the settlement it writes and its one button.
#include <QTest>

#include <vector>

#include "state/statefiles.h"
#include "support/fakes.h"
#include "ui/look.h"
#include "windows/frmNextRace.h"
#include "windows/frmRennergebnisse.h"

using namespace gx;
using gx::test::GameFixture;
using gx::test::numberBytes;

namespace {

// The winner comes first. The bets below are chosen by these places: Floyd is first, Louis second,
// E.T. third, Outbreak fourth, Simon fifth, The Duke sixth and Flying Queen tenth.
const FinishingOrder finish = {"Floyd",    "Louis",      "E.T.",        "Outbreak",    "Simon",
                               "The Duke", "Dark Marry", "Barbie Girl", "Black Woman", "Flying Queen"};

// A bet that the horse ends between places low and high, both included; 1 to 1 is a bet on the
// win.
Bet bet(const char* horse, int low, int high, std::int32_t stake)
{
    return Bet{1, horse, low, high, stake};
}

using Bets = std::vector<Bet>;

bool isRed(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText) == look::red;
}

// Writes what the results window reads, so it must run after the fixture is built and before the
// window opens. The slots are emptied first, so only the given bets count. They fill the player's
// slots from 1 upward, and a player has three.
void prepare(const Money& money, int player, const Bets& bets)
{
    state::writeMoney(money);
    state::writeFinishingOrder(finish);
    state::emptyAllBetSlots();
    for (std::size_t s = 0; s < bets.size(); ++s)
        state::writeBetSlot(player, static_cast<int>(s) + 1, bets[s]);
}

} // namespace

class tst_frmRennergebnisse : public QObject {
    Q_OBJECT
private slots:
    void opening();
    void settlement_data();
    void settlement();
    void okEmptiesSlotsAndGoesOn_data();
    void okEmptiesSlotsAndGoesOn();
};

void tst_frmRennergebnisse::opening()
{
    GameFixture f;
    prepare({5000, 5000, 5000, 5000}, 1, {bet("Floyd", 1, 1, 100)});
    // Read before the window opens, so that the comparison below shows whether opening alone
    // touches the money.
    const QByteArray money = f.folder.bytes("money.dat");
    auto* w = f.shell.open<frmRennergebnisse>();

    QCOMPARE(w->windowTitle(), QStringLiteral("Gallivex Version 1.00"));
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(w->lblErgebnis[k]->text(), QString::fromLatin1(finish[k - 1]));
    // Until the settlement has run, the player labels are empty and the money is as it was.
    for (int p = 1; p <= 4; ++p) {
        QCOMPARE(w->lblpmPlayer[p]->text(), QString());
        QCOMPARE(w->lblKontoPlayer[p]->text(), QString());
    }
    QCOMPARE(f.folder.bytes("money.dat"), money);
    QVERIFY(w->tmrGewinneAusrechnen->isActive());
    QCOMPARE(w->tmrGewinneAusrechnen->interval(), 1);
    QVERIFY(w->cmdGoToNextRace->isDefault());

    // A win pays eight times the stake, and the stake itself is gone: 800 - 100 = 700.
    w->tmrGewinneAusrechnen_Timer();
    QVERIFY(!w->tmrGewinneAusrechnen->isActive());
    QCOMPARE(w->lblpmPlayer[1]->text(), QStringLiteral("+ 700"));
}

// The stakes are taken off and winning bets paid back at a multiple: eight for the win, two for
// the ranges 1 to 5 and 6 to 10. The gain shown is the new amount less the old one, so near the
// 32-bit bound it is what was really booked: 2147483647 - 2147483000 = 647, not 7000.
void tst_frmRennergebnisse::settlement_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<std::int32_t>("before");
    QTest::addColumn<Bets>("bets");
    QTest::addColumn<QString>("gain");
    QTest::addColumn<bool>("gainRed");
    QTest::addColumn<QString>("konto");
    QTest::addColumn<bool>("kontoRed");
    // Compared with the bytes in money.dat, while konto is the text on the label; both must hold
    // the same amount.
    QTest::addColumn<qint64>("stored");

    QTest::newRow("no bet") << 1 << 5000 << Bets{} << "+- 0" << false << "5000" << false << qint64{5000};
    QTest::newRow("win, horse first") << 2 << 5000 << Bets{bet("Floyd", 1, 1, 100)} << "+ 700" << false << "5700"
                                      << false << qint64{5700};
    // Simon is fifth and outside 9 to 10, so his 100 is lost: 700 - 100 = 600.
    QTest::newRow("win first and 9 - 10 fifth") << 3 << 5000 << Bets{bet("Floyd", 1, 1, 100), bet("Simon", 9, 10, 100)}
                                                << "+ 600" << false << "5600" << false << qint64{5600};
    // E.T. brings 200 for 100, and the stake on Outbreak is lost, which leaves exactly nothing.
    QTest::newRow("1 - 5 third and win fourth: even")
        << 4 << 5000 << Bets{bet("E.T.", 1, 5, 100), bet("Outbreak", 1, 1, 100)} << "+- 0" << false << "5000" << false
        << qint64{5000};
    QTest::newRow("three stakes of 5000 lost")
        << 1 << 5000 << Bets{bet("Louis", 1, 1, 5000), bet("Simon", 1, 3, 5000), bet("Floyd", 6, 10, 5000)} << "- 15000"
        << true << "-10000" << true << qint64{-10000};
    // The two colours are judged apart: a gain of zero is not red, even though the debt beside it
    // is.
    QTest::newRow("in debt, no bet") << 2 << -200 << Bets{} << "+- 0" << false << "-200" << true << qint64{-200};
    // An account of exactly 0 is not a debt and stays out of the red.
    QTest::newRow("lost all down to 0") << 3 << 50 << Bets{bet("Louis", 1, 1, 50)} << "- 50" << true << "0" << false
                                        << qint64{0};
    // Empty bets written to slots 2 and 3 must add nothing and take nothing.
    QTest::newRow("computer bet in slot 1") << 4 << 5000 << Bets{Bet{1, "Simon", 1, 5, 500}, Bet{}, Bet{}} << "+ 500"
                                            << false << "5500" << false << qint64{5500};
    // Sixth and tenth are the outer places of the range, and both win: 300 + 100 = 400.
    QTest::newRow("ends of a range count")
        << 1 << 1000 << Bets{bet("The Duke", 6, 10, 300), bet("Flying Queen", 6, 10, 100)} << "+ 400" << false << "1400"
        << false << qint64{1400};
    // A name that is not in the finishing order counts as a lost bet, not as an error.
    QTest::newRow("horse not in the race")
        << 2 << 1000 << Bets{bet("Pegasus", 1, 5, 100)} << "- 100" << true << "900" << false << qint64{900};
    QTest::newRow("stake of 0 on a winner")
        << 3 << 1000 << Bets{bet("Floyd", 1, 1, 0)} << "+- 0" << false << "1000" << false << qint64{1000};
    // A fortune is held at the 32-bit bound rather than wrapping into a debt.
    QTest::newRow("fortune held at the bound") << 4 << 2147483000 << Bets{bet("Floyd", 1, 1, 1000)} << "+ 647" << false
                                               << "2147483647" << false << qint64{2147483647};
    // The loss is wider than 32 bits although both amounts fit.
    QTest::newRow("loss wider than 32 bits")
        << 1 << 2000000000
        << Bets{bet("Louis", 1, 1, 2000000000), bet("Louis", 1, 1, 2000000000), bet("Louis", 1, 1, 2000000000)}
        << "- 4147483648" << true << "-2147483648" << true << qint64{-2147483648LL};
}

void tst_frmRennergebnisse::settlement()
{
    QFETCH(int, player);
    QFETCH(std::int32_t, before);
    QFETCH(Bets, bets);
    QFETCH(QString, gain);
    QFETCH(bool, gainRed);
    QFETCH(QString, konto);
    QFETCH(bool, kontoRed);
    QFETCH(qint64, stored);
    GameFixture f;
    // The other three have 5000 and no bets, so a settlement booked to the wrong player shows at
    // once.
    Money money = {5000, 5000, 5000, 5000};
    money[player - 1] = before;
    prepare(money, player, bets);

    auto* w = f.shell.open<frmRennergebnisse>();
    w->tmrGewinneAusrechnen_Timer();

    // The file is built up in player order along with the label checks, since money.dat is
    // compared as a whole.
    QByteArray expected;
    for (int p = 1; p <= 4; ++p) {
        if (p == player) {
            QCOMPARE(w->lblpmPlayer[p]->text(), gain);
            QCOMPARE(isRed(w->lblpmPlayer[p]), gainRed);
            QCOMPARE(w->lblKontoPlayer[p]->text(), konto);
            QCOMPARE(isRed(w->lblKontoPlayer[p]), kontoRed);
            expected += numberBytes(stored);
        } else {
            QCOMPARE(w->lblpmPlayer[p]->text(), QStringLiteral("+- 0"));
            QVERIFY(!isRed(w->lblpmPlayer[p]));
            QCOMPARE(w->lblKontoPlayer[p]->text(), QStringLiteral("5000"));
            QVERIFY(!isRed(w->lblKontoPlayer[p]));
            expected += numberBytes(5000);
        }
        QVERIFY(w->lblpmPlayer[p]->alignment() & Qt::AlignRight);
        QVERIFY(w->lblKontoPlayer[p]->alignment() & Qt::AlignRight);
    }
    QCOMPARE(f.folder.bytes("money.dat"), expected);
}

void tst_frmRennergebnisse::okEmptiesSlotsAndGoesOn_data()
{
    QTest::addColumn<bool>("settledFirst");
    QTest::newRow("after the settlement") << true;
    // The button empties what the settlement reads: it must never run ahead of it.
    QTest::newRow("before the settlement") << false;
}

void tst_frmRennergebnisse::okEmptiesSlotsAndGoesOn()
{
    QFETCH(bool, settledFirst);
    GameFixture f;
    prepare({5000, 5000, 5000, 5000}, 1, {bet("Floyd", 1, 1, 100), bet("Louis", 1, 2, 200)});
    // Every stake is different, from 21 to 43, so the amounts at the end show whether each bet was
    // taken from the right player.
    for (int p = 2; p <= 4; ++p)
        for (int s = 1; s <= 3; ++s)
            state::writeBetSlot(p, s, bet("Simon", 1, 3, 10 * p + s));
    auto* w = f.shell.open<frmRennergebnisse>();
    // The second row skips this call, and its money comes out right only if the bets are settled
    // before the slots are emptied. In the first row the button must not settle again, or player 1
    // would gain his 1500 twice.
    if (settledFirst)
        w->tmrGewinneAusrechnen_Timer();

    QTest::keyClick(w->cmdGoToNextRace, Qt::Key_Return);
    gx::test::settle();

    // All twelve slots must be empty, also player 1's third, which never held a bet.
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 3; ++s)
            QCOMPARE(f.folder.bytes(gx::test::slotFileName(p, s)), gx::test::emptySlot);
    // Player 1: 5000 - 300 + 800 (Floyd wins) + 1000 (Louis second); Simon, fifth, loses the rest.
    QCOMPARE(f.folder.bytes("money.dat"), numberBytes(6500) + numberBytes(5000 - 21 - 22 - 23)
                                              + numberBytes(5000 - 31 - 32 - 33) + numberBytes(5000 - 41 - 42 - 43));
    QVERIFY(!f.shell.find<frmRennergebnisse>());
    QVERIFY(f.shell.find<frmNextRace>());
    QVERIFY(!f.ended);
    // The next window is still open at this point and is closed while the fixture it belongs to is
    // alive.
    f.shell.close<frmNextRace>();
    gx::test::settle();
}

QTEST_MAIN(tst_frmRennergebnisse)
#include "tst_frmRennergebnisse.moc"
