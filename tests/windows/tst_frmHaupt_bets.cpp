// The betting window: its controls, its load, the race card and the entry of a human bet.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTranslator>

#include "rules/bets.h"
#include "rules/racecard.h"
#include "rules/venues.h"
#include "tst_frmHaupt_fixture.h"
#include "windows/frmInfo.h"
#include "windows/frmTopHorses.h"

using namespace gx;
using namespace gx::test;

namespace {
// Returns the ten horse captions in start-number order. optHorse is indexed from 1, so list entry
// 0 is horse 1.
QStringList captions(frmHaupt* w)
{
    QStringList list;
    for (int k = 1; k <= 10; ++k)
        list << w->optHorse[k]->text();
    return list;
}

// Returns the current player's three placing lines from top to bottom; a line without a bet is an
// empty string.
QStringList placings(frmHaupt* w)
{
    return {w->lblPlacing[1]->text(), w->lblPlacing[2]->text(), w->lblPlacing[3]->text()};
}
} // namespace

// Each test builds its own GameFixture and writes the game files before it opens frmHaupt, because
// the window takes names, money and venue from them at opening. Files written later do not reach a
// window that is already open.
class tst_frmHauptBets : public QObject {
    Q_OBJECT
private slots:
    void controlsAsTheWindowShowsThem()
    {
        GameFixture f;
        writeBettingFiles({});
        frmHaupt* w = f.shell.open<frmHaupt>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Gallivex Version 1.00"));
        QCOMPARE(w->Label1->text(), QStringLiteral("Next Race ..."));
        QVERIFY(w->Label1->font().italic());
        QCOMPARE(w->Frame1->title(), QStringLiteral("Winn   Pool 1        Pool 2       Pool 3           "));
        QCOMPARE(w->Label25->text(), QStringLiteral("How much?"));
        // Four characters cap the stake at 9999. The limit counts blanks and a minus sign too, so
        // " 12 " and "-500" just fit.
        QCOMPARE(w->txtEinsatz->maxLength(), 4);
        QCOMPARE(w->cmdPlaceHorse->text(), QStringLiteral("Place Horse"));
        QVERIFY(w->cmdPlaceHorse->isDefault());
        QCOMPARE(w->Label19->text(), QStringLiteral("Placings:"));
        QCOMPARE(w->cmdSeeTopHorses->text(), QStringLiteral("See Top Horses"));
        QCOMPARE(w->cmdReady->text(), QStringLiteral("Placing Finished"));
        QCOMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player One:"));
        QCOMPARE(w->Label2->text(), QStringLiteral("Name:"));
        QCOMPARE(w->Label3->text(), QStringLiteral("Money: $"));
        for (int k = 1; k <= 10; ++k) {
            // Looking the button up by object name and comparing it with the array entry ties
            // optHorse1 to index 1, and so on up to 10. A swapped pair would put bets on the wrong
            // horse.
            QCOMPARE(w->findChild<QRadioButton*>(QStringLiteral("optHorse%1").arg(k)), w->optHorse[k]);
            QCOMPARE(w->optHorse[k]->group(), w->horseGroup);
            // One-digit numbers get a blank after the sign, so "# 9" and "#10" are both three
            // characters long.
            QCOMPARE(w->lblStartNumber[k]->text(), k < 10 ? QStringLiteral("# %1").arg(k) : QStringLiteral("#10"));
        }
        for (int s = 1; s <= 3; ++s) {
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblPlacing%1").arg(s)), w->lblPlacing[s]);
            QCOMPARE(w->lblPlacingNumber[s]->text(), QStringLiteral("%1.").arg(s));
            QCOMPARE(w->lblPlacing[s]->palette().color(QPalette::WindowText), QColor(Qt::white));
            QVERIFY(w->lblPlacing[s]->text().isEmpty());
        }
        // The eleven kinds stand in their columns under the caption's words, in one group of their own.
        for (int i = 0; i < 11; ++i) {
            const BetKind& kind = betKinds[i];
            // The search starts at Frame1, so a kind button placed outside the frame is not found,
            // even if its name is right.
            QRadioButton* b = w->Frame1->findChild<QRadioButton*>(
                QString::fromLatin1(kind.control.data(), kind.control.size()));
            QVERIFY(b);
            QCOMPARE(b, w->optKind[i]);
            QCOMPARE(b->text(), QString::fromLatin1(kind.caption.data(), kind.caption.size()));
            QCOMPARE(b->group(), w->kindGroup);
            // Compares each kind with all eleven: the same column means the same x, a lower column
            // lies further left. Higher columns need no branch, since that pair is checked when
            // the other button is the outer one.
            for (int j = 0; j < 11; ++j) {
                if (betKinds[j].column == kind.column)
                    QCOMPARE(w->optKind[j]->x(), b->x());
                else if (betKinds[j].column < kind.column)
                    QVERIFY(w->optKind[j]->x() < b->x());
            }
        }
        // QVERIFY2 prints the name, so a failure tells which control is absent.
        for (const char* name :
             {"Label1", "lblNextRace", "Frame1", "Label25", "txtEinsatz", "cmdPlaceHorse", "Label19", "cmdSeeTopHorses",
              "cmdReady", "Image1", "lblWhichPlayer", "Label2", "lblName", "Label3", "lblMoney"})
            QVERIFY2(w->findChild<QWidget*>(QString::fromLatin1(name)), name);
        QCOMPARE(w->menu->mnuAddToHighscore->objectName(), QStringLiteral("mnuAddToHighscore"));
        QVERIFY(w->menu->mnuAddToHighscore->isEnabled());
        QVERIFY(w->menu->mnuClearHighscore->isEnabled());
    }

    void timersAtOpening()
    {
        GameFixture f;
        writeBettingFiles({});
        frmHaupt* w = f.shell.open<frmHaupt>();
        // Intervals are in milliseconds. The venue timer and the bankrupt check are started by the
        // load, while the turn timer waits for the first bankrupt check.
        QCOMPARE(w->tmrOrt->interval(), 1);
        QVERIFY(w->tmrOrt->isActive());
        QCOMPARE(w->tmrPlayerPleite->interval(), 2);
        QVERIFY(w->tmrPlayerPleite->isActive());
        QVERIFY(!w->tmrPlayerZaehler->isActive());
        QCOMPARE(w->tmrPlayerZaehler->objectName(), QStringLiteral("tmrPlayerZähler"));

        // The handlers are called by hand in the order the intervals give, 1 before 2. The first
        // one stops its own timer, so the card is drawn once; the bankrupt check keeps running and
        // starts the turn timer at 50.
        w->tmrOrt_Timer();
        QVERIFY(!w->tmrOrt->isActive());
        w->tmrPlayerPleite_Timer();
        QVERIFY(w->tmrPlayerZaehler->isActive());
        QCOMPARE(w->tmrPlayerZaehler->interval(), 50);
        QVERIFY(w->tmrPlayerPleite->isActive());
    }

    // Left to its own timers the window draws its card first; then the bankrupt check passes
    // over player 1, who has no money, and starts the turn order.
    void runsOnItsOwnTimers()
    {
        GameFixture f;
        BettingFiles game;
        game.humans = 2;
        // Player 1 has 0 and is passed over; player 2 has 5000, so the turn stops at Bert.
        game.money = {0, 5000, 5000, 5000};
        game.flags = {1, 0, 0, 0};
        writeBettingFiles(game);
        // An old bet lies in player 1's first slot before the window opens. The test expects
        // emptySlot there at the end, although player 1 never gets to bet.
        state::writeBetSlot(1, 1, Bet{1, "Floyd", 1, 1, 70});
        // The draw is queued before the window opens, since its timers may ask for it as soon as
        // the event loop runs. The value 2 selects card 2, which starts with Dark Marry.
        f.random.pushDraw(2, 3);
        QPointer<frmHaupt> w = f.shell.open<frmHaupt>();
        // QTRY_COMPARE runs the event loop while it waits, which is what lets the window's timers
        // fire here.
        QTRY_COMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player Two:"));
        QTRY_VERIFY(w->tmrPlayerZaehler->isActive());
        QCOMPARE(w->optHorse[1]->text(), QStringLiteral("Dark Marry"));
        // "Dark Marry" has 10 characters and the line end 2, so the first 12 bytes are the whole
        // first line of the file.
        QCOMPARE(f.folder.bytes("horses.dat").left(12), QByteArray("Dark Marry\r\n"));
        QCOMPARE(w->lblName->text(), QStringLiteral("Bert"));
        QCOMPARE(f.folder.bytes("pl11.dat"), emptySlot);
        QVERIFY(f.messages.boxes.isEmpty());
        // The QPointer turns null if the window is destroyed, so this shows that it outlived its
        // timers.
        QVERIFY(w);
    }

    // Card and venue vary separately: card 1 appears with venues 1, 4 and 7. The caption therefore
    // has to follow the venue and the horses the card, and neither can be taken from the other.
    void loadAndRaceCard_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("venue");
        QTest::addColumn<QString>("caption");
        QTest::newRow("card 1 Manhattan") << 1 << 1 << "Manhattan 1,5 Miles";
        QTest::newRow("card 2 Cicago") << 2 << 2 << "Cicago 1,0 Miles";
        QTest::newRow("card 3 New York") << 3 << 3 << "New York 2,5 Miles";
        QTest::newRow("card 1 St. Louis") << 1 << 4 << "St. Louis 2,5 Miles";
        QTest::newRow("card 2 Las Vegas") << 2 << 5 << "Las Vegas 1,5 Miles";
        QTest::newRow("card 3 Boston") << 3 << 6 << "Boston 2,0 Miles";
        QTest::newRow("card 1 Virginia") << 1 << 7 << "Virginia 1,0 Miles";
    }
    void loadAndRaceCard()
    {
        QFETCH(int, card);
        QFETCH(int, venue);
        QFETCH(QString, caption);
        GameFixture f;
        BettingFiles game;
        game.venue = venue;
        // A debt is shown with its minus sign. The other amounts differ from it and from each
        // other, so showing another player's money would fail.
        game.money = {-300, 1, 2, 3};
        game.names = {"Zo\xeb", "B", "C", "D"}; // Latin-1, as the name boxes store it
        writeBettingFiles(game);
        frmHaupt* w = openBetting(f, card);

        // Opening the window and drawing the card seed the random generator exactly once.
        QCOMPARE(f.random.seeds, 1);
        QCOMPARE(w->lblNextRace->text(), caption);
        QCOMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player One:"));
        QCOMPARE(w->lblName->text(), QStringLiteral("Zoë"));
        QCOMPARE(w->lblMoney->text(), QStringLiteral("-300"));

        // Both expectations come from the same card: the captions as a list, the file as the names
        // in that order, each closed by CR LF.
        QStringList expected;
        QByteArray file;
        for (const std::string& name : raceCard(card)) {
            expected << QString::fromStdString(name);
            file += QByteArray::fromStdString(name) + "\r\n";
        }
        QCOMPARE(captions(w), expected);
        // Simon has start number 5 on all three cards. This literal check holds up even if
        // raceCard, which supplies the expected list, were to change.
        QCOMPARE(w->optHorse[5]->text(), QStringLiteral("Simon"));
        QCOMPARE(f.folder.bytes("horses.dat"), file);
    }

    // The load reads each file once, at opening: later changes do not reach this window.
    void readsItsFilesAtOpeningOnly()
    {
        GameFixture f;
        BettingFiles game;
        game.money = {1200, 5000, 5000, 5000};
        writeBettingFiles(game);
        frmHaupt* w = f.shell.open<frmHaupt>();
        // All three files change between opening and drawing the card, so a value read again in
        // tmrOrt_Timer would show up below.
        state::writeMoney({7, 7, 7, 7});
        state::writeNames({"New", "New", "New", "New"});
        state::writeVenue(7);
        f.random.pushDraw(1, 3);
        w->tmrOrt_Timer();
        QCOMPARE(w->lblName->text(), QStringLiteral("Anna"));
        QCOMPARE(w->lblMoney->text(), QStringLiteral("1200"));
        QCOMPARE(w->lblNextRace->text(), QStringLiteral("Manhattan 1,5 Miles"));
        // Staking the full 1200 shows that the money check also uses the amount read at opening.
        // With the 7 now in the file, the bet would be refused.
        enterBet(w, 1, 0, "1200");
        w->cmdPlaceHorse->click();
        QVERIFY(f.messages.boxes.isEmpty());
    }

    void menuMarksAtLoad_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("marks"); // Slow Medium Fast Automatic Manuell
        QTest::newRow("slow, automatic") << 1 << 0 << "x..x.";
        QTest::newRow("fast, manual") << 3 << 1 << "..x.x";
        // Speed 9 marks none of the three speeds, while mode 7 is marked as Manuell, just like
        // mode 1.
        QTest::newRow("speed out of range, mode 7") << 9 << 7 << "....x";
    }
    void menuMarksAtLoad()
    {
        QFETCH(int, speed);
        QFETCH(int, mode);
        QFETCH(QString, marks);
        GameFixture f;
        writeBettingFiles({});
        // Both settings must be on file before the window opens, because the menu marks are set
        // during the load.
        state::writeSpeed(speed);
        state::writeChoosingMode(mode);
        frmHaupt* w = f.shell.open<frmHaupt>();
        QString s;
        // Builds one character per action in the order of the marks column, so "x..x." reads as
        // Slow and Automatic.
        for (QAction* a :
             {w->menu->mnuSlow, w->menu->mnuMedium, w->menu->mnuFast, w->menu->mnuChoosingA, w->menu->mnuChoosingM})
            s += a->isChecked() ? 'x' : '.';
        QCOMPARE(s, marks);
    }

    // Rows with two faults pin down the order of the checks: stake, horse, kind, then money. A
    // stake of 9999 without a horse asks for the horse, and with a horse but no kind it asks for
    // the place. Only a complete bet is measured against the player's money, where 5001 is one
    // more than the 5000 available.
    void refusals_data()
    {
        QTest::addColumn<QString>("stake");
        QTest::addColumn<int>("horse"); // 0: none chosen
        QTest::addColumn<int>("kind");  // -1: none chosen
        QTest::addColumn<QString>("message");
        const QString money = "Enter your money !";
        QTest::newRow("nothing at all") << "" << 0 << -1 << money;
        QTest::newRow("no stake, horse and kind") << "" << 3 << 0 << money;
        QTest::newRow("letters") << "abc" << 3 << 0 << money;
        QTest::newRow("blanks only") << "  " << 3 << 0 << money;
        QTest::newRow("sign alone") << "-" << 3 << 0 << money;
        QTest::newRow("fraction") << "1.5" << 3 << 0 << money;
        QTest::newRow("negative stake") << "-5" << 3 << 0 << money;
        QTest::newRow("negative stake, no horse") << "-500" << 0 << -1 << money;
        QTest::newRow("no horse, no kind") << "100" << 0 << -1 << "Choose a horse !";
        QTest::newRow("no horse") << "100" << 0 << 4 << "Choose a horse !";
        QTest::newRow("no horse, too much") << "9999" << 0 << 4 << "Choose a horse !";
        QTest::newRow("no kind") << "100" << 3 << -1 << "Choose a place !";
        QTest::newRow("no kind, too much") << "9999" << 3 << -1 << "Choose a place !";
        QTest::newRow("one dollar too much") << "5001" << 3 << 0 << "You don't have so much money jet !";
    }
    void refusals()
    {
        QFETCH(QString, stake);
        QFETCH(int, horse);
        QFETCH(int, kind);
        QFETCH(QString, message);
        GameFixture f;
        writeBettingFiles({});
        frmHaupt* w = openBetting(f);
        // Horse ids start at 1, so 0 can stand for no choice. Kinds start at 0, which is why the
        // next test compares with -1 instead.
        if (horse)
            w->optHorse[horse]->setChecked(true);
        if (kind >= 0)
            w->optKind[kind]->setChecked(true);
        w->txtEinsatz->setText(stake);
        w->cmdPlaceHorse->click();

        QCOMPARE(f.messages.texts(), QStringList{message});
        // A failed QCOMPARE leaves the test at once, so this line is reached only when the list
        // holds exactly one box and index 0 exists.
        QCOMPARE(f.messages.boxes[0].title, QString());
        QCOMPARE(placings(w), QStringList({"", "", ""}));
        // In the file name the first digit is the player and the second the bet, so pl11.dat is
        // player 1's first slot. A free slot is a file holding emptySlot, not an absent file.
        QCOMPARE(f.folder.bytes("pl11.dat"), emptySlot);
        // The window stays as it was: the selections and the stake are still in place.
        QCOMPARE(w->txtEinsatz->text(), stake);
        // checkedId() gives -1 when no button is chosen, so the table's horse 0 has to be turned
        // into -1 first.
        QCOMPARE(w->horseGroup->checkedId(), horse ? horse : -1);
        QCOMPARE(w->kindGroup->checkedId(), kind);

        // The refusal used up no slot: the next good bet is the first.
        enterBet(w, 1, 0, "100");
        w->cmdPlaceHorse->click();
        QCOMPARE(f.folder.bytes("pl11.dat"), slotBytes("E.T.", 1, 1, 100));
    }

    // The kind column is an index into betKinds, and the slot stores the range of places behind
    // it: index 7 is "4 - 6" and gives 4 and 6. Win is stored as 1 and 1 but shown by its word.
    void acceptedBets_data()
    {
        QTest::addColumn<int>("horse");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("stake");
        QTest::addColumn<QString>("placing");
        QTest::addColumn<QByteArray>("slot");
        // Card 1; the player has 5000.
        QTest::newRow("win") << 1 << 0 << "100"
                             << "E.T.  Win  $100" << slotBytes("E.T.", 1, 1, 100);
        QTest::newRow("1 - 2") << 2 << 1 << "250"
                               << "Dark Marry  1-2  $250" << slotBytes("Dark Marry", 1, 2, 250);
        QTest::newRow("9 - 10") << 3 << 5 << "7"
                                << "Floyd  9-10  $7" << slotBytes("Floyd", 9, 10, 7);
        QTest::newRow("4 - 6") << 6 << 7 << "40"
                               << "Flying Queen  4-6  $40" << slotBytes("Flying Queen", 4, 6, 40);
        QTest::newRow("6 - 10") << 10 << 10 << "1000"
                                << "Outbreak  6-10  $1000" << slotBytes("Outbreak", 6, 10, 1000);
        // The stake may equal the player's money. Together with the refused 5001 this fixes the
        // limit at exactly 5000.
        QTest::newRow("all the money") << 9 << 9 << "5000"
                                       << "Louis  1-5  $5000" << slotBytes("Louis", 1, 5, 5000);
        // A stake of 0 is a valid bet, unlike an empty field or a negative number, which
        // refusals_data expects to be turned down.
        QTest::newRow("nothing") << 5 << 8 << "0"
                                 << "Simon  7-9  $0" << slotBytes("Simon", 7, 9, 0);
        // The blanks are dropped in the placing and in the slot, while the entry field keeps " 12
        // " as typed.
        QTest::newRow("blanks around") << 8 << 3 << " 12 "
                                       << "Barbie Girl  5-6  $12" << slotBytes("Barbie Girl", 5, 6, 12);
    }
    void acceptedBets()
    {
        QFETCH(int, horse);
        QFETCH(int, kind);
        QFETCH(QString, stake);
        QFETCH(QString, placing);
        QFETCH(QByteArray, slot);
        GameFixture f;
        writeBettingFiles({});
        frmHaupt* w = openBetting(f);
        enterBet(w, horse, kind, stake);
        w->cmdPlaceHorse->click();
        QVERIFY(f.messages.boxes.isEmpty());
        QCOMPARE(w->lblPlacing[1]->text(), placing);
        QCOMPARE(f.folder.bytes("pl11.dat"), slot);
        // One press fills one slot; the second stays free for the next bet.
        QCOMPARE(f.folder.bytes("pl12.dat"), emptySlot);
        // Place Horse keeps the controls; the money shown does not change.
        QCOMPARE(w->horseGroup->checkedId(), horse);
        QCOMPARE(w->kindGroup->checkedId(), kind);
        QCOMPARE(w->txtEinsatz->text(), stake);
        QCOMPARE(w->lblMoney->text(), QStringLiteral("5000"));
    }

    // The placing shows the kind in the player's language whatever its letters, and the slot
    // keeps the rules' own bytes.
    void placingInTheGamesLanguage()
    {
        struct Polish : QTranslator {
            // This translator has no catalogue loaded, so the base class would call it empty, and
            // installTranslator reports failure for an empty one.
            bool isEmpty() const override { return false; }
            QString translate(const char* context, const char* source, const char*, int) const override
            {
                // Only the word for Win is translated. For every other text the null QString below
                // makes Qt go on to the next translator or to the source text.
                if (qstrcmp(context, "gx::bets") == 0 && qstrcmp(source, "Win") == 0)
                    return QStringLiteral("Zwyci\u0119zca");
                return QString();
            }
        } polish;
        // Installed before the window opens, so the translation is in place for the load as well
        // as for the bet.
        QCoreApplication::installTranslator(&polish);
        GameFixture f;
        writeBettingFiles({});
        frmHaupt* w = openBetting(f);
        enterBet(w, 1, 0, "100");
        w->cmdPlaceHorse->click();
        // Removed before the comparisons, since a failed one returns at once and would skip this
        // line. The placing label already has its text by then.
        QCoreApplication::removeTranslator(&polish);
        // The letter U+0119 lies outside Latin-1, so a placing put together through Latin-1 bytes
        // would lose it.
        QCOMPARE(w->lblPlacing[1]->text(), QStringLiteral("E.T.  Zwyci\u0119zca  $100"));
        QCOMPARE(f.folder.bytes("pl11.dat"), slotBytes("E.T.", 1, 1, 100));
    }

    // The bet goes to the horse under that start number on this race's card.
    void horseNameFromTheDrawnCard()
    {
        GameFixture f;
        writeBettingFiles({});
        // On card 3 start number 1 is Barbie Girl, while on card 1 it is E.T., so a name taken
        // from a fixed card would give the wrong slot.
        frmHaupt* w = openBetting(f, 3);
        enterBet(w, 1, 0, "10");
        w->cmdPlaceHorse->click();
        QCOMPARE(f.folder.bytes("pl11.dat"), slotBytes("Barbie Girl", 1, 1, 10));
    }

    void threeBetsThenNoMore()
    {
        GameFixture f;
        writeBettingFiles({});
        frmHaupt* w = openBetting(f);
        // Each bet is checked against the full 5000 on its own. The three accepted stakes come to
        // 5000 + 5000 + 30 = 10030, twice the player's money and more.
        enterBet(w, 1, 0, "5000");
        w->cmdPlaceHorse->click();
        // The same press again places the same bet once more; stakes are not summed up.
        w->cmdPlaceHorse->click();
        enterBet(w, 4, 6, "30");
        w->cmdPlaceHorse->click();
        QVERIFY(f.messages.boxes.isEmpty());
        const QStringList three = {"E.T.  Win  $5000", "E.T.  Win  $5000", "The Duke  1-3  $30"};
        QCOMPARE(placings(w), three);

        enterBet(w, 2, 1, "1");
        w->cmdPlaceHorse->click(); // fourth
        w->cmdPlaceHorse->click(); // fifth
        // Each press beyond the third brings its own message, so two presses give two equal texts.
        QCOMPARE(f.messages.texts(), QStringList({"You have already entered all your Placings.",
                                                  "You have already entered all your Placings."}));
        QCOMPARE(placings(w), three);
        QCOMPARE(f.folder.bytes("pl11.dat"), slotBytes("E.T.", 1, 1, 5000));
        QCOMPARE(f.folder.bytes("pl12.dat"), slotBytes("E.T.", 1, 1, 5000));
        QCOMPARE(f.folder.bytes("pl13.dat"), slotBytes("The Duke", 1, 3, 30));
        // The extra presses neither create a fourth slot nor spill into player 2's first one.
        QVERIFY(!f.folder.exists("pl14.dat"));
        QCOMPARE(f.folder.bytes("pl21.dat"), emptySlot);

        // A fourth press that asks too much is refused for the money, not for the count.
        f.messages.boxes.clear();
        // Horse 2 and its kind are still chosen from the refused presses, so changing the stake is
        // enough to make the bet too expensive.
        w->txtEinsatz->setText("5001");
        w->cmdPlaceHorse->click();
        QCOMPARE(f.messages.texts(), QStringList{"You don't have so much money jet !"});
    }

    void eachPlayerHasThreeBets()
    {
        GameFixture f;
        BettingFiles game;
        game.humans = 2;
        game.money = {5000, 80, 5000, 5000};
        writeBettingFiles(game);
        frmHaupt* w = openBetting(f);
        // Puts 100 on horses 1, 2 and 3 to win, which fills pl11.dat to pl13.dat. If the count of
        // bets did not start again with the next player, player 2 could not place any.
        for (int i = 0; i < 3; ++i) {
            enterBet(w, 1 + i, 0, "100");
            w->cmdPlaceHorse->click();
        }
        w->cmdReady->click();
        QCOMPARE(placings(w), QStringList({"", "", ""}));
        // Player 2's own money decides: 80 is less than 100.
        enterBet(w, 7, 2, "100");
        w->cmdPlaceHorse->click();
        QCOMPARE(f.messages.texts(), QStringList{"You don't have so much money jet !"});
        // The refusal left horse 7 and kind 2 chosen, so only the stake is replaced, this time
        // with player 2's whole 80.
        w->txtEinsatz->setText("80");
        w->cmdPlaceHorse->click();
        QCOMPARE(f.folder.bytes("pl21.dat"), slotBytes("Black Woman", 3, 4, 80));
        QCOMPARE(w->lblPlacing[1]->text(), QStringLiteral("Black Woman  3-4  $80"));
        // Player 1's last bet is still on file after player 2 has placed one.
        QCOMPARE(f.folder.bytes("pl13.dat"), slotBytes("Floyd", 1, 1, 100));
    }

    void placingFinishedClearsForTheNextPlayer()
    {
        GameFixture f;
        BettingFiles game;
        game.humans = 2;
        game.money = {5000, -40, 5000, 5000};
        writeBettingFiles(game);
        frmHaupt* w = openBetting(f);
        enterBet(w, 2, 3, "10");
        w->cmdPlaceHorse->click();
        w->cmdReady->click();
        QCOMPARE(placings(w), QStringList({"", "", ""}));
        // In an exclusive Qt group the checked button cannot simply be unchecked, so an empty
        // group shows that the window really released the choice.
        QCOMPARE(w->horseGroup->checkedButton(), nullptr);
        QCOMPARE(w->kindGroup->checkedButton(), nullptr);
        QVERIFY(w->txtEinsatz->text().isEmpty());
        QCOMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player Two:"));
        QCOMPARE(w->lblName->text(), QStringLiteral("Bert"));
        QCOMPARE(w->lblMoney->text(), QStringLiteral("-40"));
        // The buttons take a choice again after being cleared.
        w->optHorse[4]->setChecked(true);
        QCOMPARE(w->horseGroup->checkedId(), 4);
        w->optHorse[5]->setChecked(true);
        // Choosing 5 has to release 4. This shows that the group is exclusive again after the
        // clearing.
        QVERIFY(!w->optHorse[4]->isChecked());
    }

    void enterPlacesTheBet()
    {
        GameFixture f;
        writeBettingFiles({});
        frmHaupt* w = openBetting(f);
        QTest::mouseClick(w->optHorse[2], Qt::LeftButton);
        QTest::mouseClick(w->optKind[6], Qt::LeftButton);
        // Six digits are typed and the field keeps the first four, so the bet below is for 1234.
        QTest::keyClicks(w->txtEinsatz, "123456");
        QCOMPARE(w->txtEinsatz->text(), QStringLiteral("1234"));
        // The bet is placed from the keyboard because Place Horse is the default button. The test
        // covers the main Return key in the entry field and the keypad's Enter on a kind button.
        QTest::keyClick(w->txtEinsatz, Qt::Key_Return);
        QCOMPARE(f.folder.bytes("pl11.dat"), slotBytes("Dark Marry", 1, 3, 1234));
        QTest::keyClick(w->optKind[6], Qt::Key_Enter);
        QCOMPARE(f.folder.bytes("pl12.dat"), slotBytes("Dark Marry", 1, 3, 1234));
        QTest::mouseClick(w->cmdReady, Qt::LeftButton);
        QCOMPARE(w->lblWhichPlayer->text(), QStringLiteral("Player Two:"));
    }

    void tabOrder()
    {
        GameFixture f;
        writeBettingFiles({});
        frmHaupt* w = openBetting(f);
        w->activateWindow();
        // Focus and key events need an active window, and activation may arrive late, so the test
        // waits for it before the first click.
        QTRY_COMPARE(QApplication::activeWindow(), w);
        // Clicked, as the player chooses: a group's Tab stop is the button last chosen in it.
        QTest::mouseClick(w->optKind[7], Qt::LeftButton);
        // The horse is clicked last so that the focus starts there; the first Tab then leads to
        // the kind chosen before, opt4To6.
        QTest::mouseClick(w->optHorse[3], Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w->optHorse[3]);
        QStringList order;
        // Five presses visit the other stops and the sixth returns to optHorse3. The ten horses
        // thus count as one stop, and so do the eleven kinds.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order,
                 QStringList({"opt4To6", "txtEinsatz", "cmdPlaceHorse", "cmdSeeTopHorses", "cmdReady", "optHorse3"}));
    }

    void seeTopHorsesAndTheLogo()
    {
        GameFixture f;
        writeBettingFiles({});
        frmHaupt* w = openBetting(f);
        QTest::mouseClick(w->cmdSeeTopHorses, Qt::LeftButton);
        QVERIFY(f.shell.find<frmTopHorses>());
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QVERIFY(f.shell.find<frmInfo>());
        // Neither of the two windows opened here closes the betting window.
        QVERIFY(f.shell.find<frmHaupt>());
    }

    // The longest texts the window can show fit their controls.
    void nothingIsCutOff()
    {
        GameFixture f;
        BettingFiles game;
        // The first amount covers the largest stake that can be typed, 9999. The second is eleven
        // characters long with its sign and is shown once player 2 has the turn.
        game.money = {9999, -2147483647, 5000, 5000};
        game.names = {"WWWWWWWWWWWWWWW", "B", "C", "D"};
        game.venue = 1;
        writeBettingFiles(game);
        frmHaupt* w = openBetting(f, 2);
        enterBet(w, 8, 5, "9999"); // Flying Queen on 9 - 10
        w->cmdPlaceHorse->click();
        QCOMPARE(w->lblPlacing[1]->text(), QStringLiteral("Flying Queen  9-10  $9999"));

        // Tests the width only. right() is the last pixel inside the control, so with a parent 100
        // wide a control from 40 to 99 still fits, and one reaching 100 does not.
        auto fits = [](QWidget* c) {
            // Inside its parent on both sides: a button whose indicator the frame's edge cuts is cut off too.
            return c->sizeHint().width() <= c->width() && c->geometry().left() >= 0
                   && c->geometry().right() < c->parentWidget()->width();
        };
        QVERIFY(fits(w->lblPlacing[1]));
        // The wide name belongs to player 1, so it has to be measured before Placing Finished
        // moves on to player 2.
        QVERIFY(fits(w->lblName));
        QVERIFY(fits(w->Label1));
        for (int k = 1; k <= 10; ++k) {
            QVERIFY(fits(w->lblStartNumber[k]));
            QVERIFY2(fits(w->optHorse[k]), qPrintable(w->optHorse[k]->text()));
        }
        for (int i = 0; i < 11; ++i)
            QVERIFY2(fits(w->optKind[i]), qPrintable(w->optKind[i]->text()));
        // The list type is spelled out because labels and buttons have different pointer types,
        // from which no common element type could be deduced.
        for (QWidget* c : std::initializer_list<QWidget*>{w->Label25, w->Label19, w->cmdPlaceHorse, w->cmdSeeTopHorses,
                                                          w->cmdReady, w->lblWhichPlayer, w->Label2, w->Label3})
            QVERIFY2(fits(c), qPrintable(c->objectName()));
        // Hands the turn to player 2, whose long negative amount then stands in lblMoney.
        w->cmdReady->click();
        QVERIFY(fits(w->lblMoney));
        for (int venue = 1; venue <= 7; ++venue) {
            // The text is set directly, as only the label's room matters here; one window can then
            // measure the captions of all seven venues.
            w->lblNextRace->setText(QString::fromLatin1(venueCaption(venue)->data()));
            QVERIFY(fits(w->lblNextRace));
        }
        // This test's turn goes no further than player 2, so the labels of the later players are
        // put in by hand.
        for (const char* which : {"Player Three:", "Player Four:"}) {
            w->lblWhichPlayer->setText(QString::fromLatin1(which));
            QVERIFY(fits(w->lblWhichPlayer));
        }
    }
};

// As the test class lives in this .cpp file, the moc output is included below it, where the class
// is already known.
QTEST_MAIN(tst_frmHauptBets)
#include "tst_frmHaupt_bets.moc"
