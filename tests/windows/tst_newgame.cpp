// A new game's two dialogs: the human player count, then the four names and the starting money.
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "state/statefiles.h"
#include "support/fakes.h"
#include "tst_frmHaupt_fixture.h"
#include "windows/frmHowManyPlayers.h"
#include "windows/frmLeer.h"
#include "windows/frmNextRace.h"
#include "windows/frmPlayerNames.h"
#include "windows/frmSelectingNames.h"
#include "windows/frmTopHorses.h"

using namespace gx;
using gx::test::emptySlot;
using gx::test::GameFixture;
using gx::test::slotFiles;
using gx::test::visibleWindows;

namespace {

// The start values of names and money are what a refused or abandoned dialog must leave behind;
// the 5000 for each player is what OK writes. Comparing with both tells whether a new game was
// really stored.
const QByteArray startNames = gx::test::textFile(std::array{"", "", "", ""});
const QByteArray startMoney = gx::test::numberFile({0, 0, 0, 0});
const QByteArray newGameMoney = gx::test::numberFile({5000, 5000, 5000, 5000});

// Types text as the player would, one key a character, whatever the character.
void type(QWidget* box, const QString& text)
{
    // A QChar is a sixteen-bit unit, so a character beyond that range goes out as two events with
    // half a character each. The box has to cope with such halves too.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The idle window with the names dialog in front, reached by button h of the count dialog.
frmSelectingNames* namesDialogFor(GameFixture& f, int h)
{
    f.shell.open<frmLeer>();
    frmHowManyPlayers* count = f.shell.open<frmHowManyPlayers>();
    // The buttons are indexed 1 to 4, and pressing one stores h in hum.dat. The names dialog takes
    // its defaults from that count.
    QTest::mouseClick(count->cmdPL[h], Qt::LeftButton);
    frmSelectingNames* names = f.shell.find<frmSelectingNames>();
    // The default names come from the timer's handler, which is called here so that a test need
    // not wait. If the dialog did not open, the caller gets null.
    if (names)
        names->Timer1_Timer();
    return names;
}

} // namespace

// The tests follow the way of a new game: the count dialog writes hum.dat and opens the names
// dialog, whose OK writes namen.dat and money.dat and opens the next race. Escape tests check that
// leaving either dialog stops that way without further writing, and the last test runs it whole
// over dialogs left from an earlier game.
class NewGameTest : public QObject {
    Q_OBJECT
private slots:
    void countButtonStoresCountAndOpensNames_data();
    void countButtonStoresCountAndOpensNames();
    void escapeLeavesCountDialog_data();
    void escapeLeavesCountDialog();
    void defaultNames_data();
    void defaultNames();
    void emptyNameRefused_data();
    void emptyNameRefused();
    void okStoresNamesAndStartsRace_data();
    void okStoresNamesAndStartsRace();
    void nameBoxHoldsLatin1Only_data();
    void nameBoxHoldsLatin1Only();
    void namesOfEveryAlphabetAsStored_data();
    void namesOfEveryAlphabetAsStored();
    void escapeLeavesNamesDialog_data();
    void escapeLeavesNamesDialog();
    void newGameClosesTheLastGamesDialogs_data();
    void newGameClosesTheLastGamesDialogs();
};

void NewGameTest::countButtonStoresCountAndOpensNames_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("1") << 1 << QByteArray(" 1 \r\n");
    QTest::newRow("2") << 2 << QByteArray(" 2 \r\n");
    QTest::newRow("3") << 3 << QByteArray(" 3 \r\n");
    QTest::newRow("4") << 4 << QByteArray(" 4 \r\n");
}

void NewGameTest::countButtonStoresCountAndOpensNames()
{
    QFETCH(int, button);
    QFETCH(QByteArray, stored);
    GameFixture f;
    f.shell.open<frmLeer>();
    frmHowManyPlayers* w = f.shell.open<frmHowManyPlayers>();
    QCOMPARE(w->cmdPL[button]->text(), QString::number(button));

    QTest::mouseClick(w->cmdPL[button], Qt::LeftButton);

    QCOMPARE(f.folder.bytes("hum.dat"), stored);
    // The count is the only thing stored at this point. Names and money wait for OK in the next
    // dialog, so leaving that one cannot spoil them.
    QCOMPARE(f.folder.files(), QStringList{"hum.dat"});
    QCOMPARE(visibleWindows(), (QStringList{"gx::frmLeer", "gx::frmSelectingNames"}));
}

void NewGameTest::escapeLeavesCountDialog_data()
{
    QTest::addColumn<int>("focus");
    for (int n = 1; n <= 4; ++n)
        QTest::addRow("on button %d", n) << n;
}

void NewGameTest::escapeLeavesCountDialog()
{
    QFETCH(int, focus);
    GameFixture f;
    // A count is already stored, so that Escape can be seen to leave it alone. A press of button
    // 1, 2 or 4 would change the bytes, and any press would open the names dialog.
    f.folder.put("hum.dat", " 3 \r\n");
    f.shell.open<frmLeer>();
    frmHowManyPlayers* w = f.shell.open<frmHowManyPlayers>();

    // Shift is held to show that Escape works with a modifier as well, whichever button has the
    // focus.
    QTest::keyClick(w->cmdPL[focus], Qt::Key_Escape, Qt::ShiftModifier);
    gx::test::settle();

    QCOMPARE(f.folder.bytes("hum.dat"), QByteArray(" 3 \r\n"));
    QCOMPARE(f.folder.files(), QStringList{"hum.dat"});
    QCOMPARE(visibleWindows(), QStringList{"gx::frmLeer"});
    QVERIFY(!f.ended);
}

void NewGameTest::defaultNames_data()
{
    QTest::addColumn<int>("humans");
    QTest::addColumn<QStringList>("names");
    // Humans fill the first places and computers the rest, with numbering that starts again at 1.
    // With two humans, player 3 is "Computer 1" and player 4 "Computer 2".
    QTest::newRow("1") << 1 << QStringList{"Human 1", "Computer 1", "Computer 2", "Computer 3"};
    QTest::newRow("2") << 2 << QStringList{"Human 1", "Human 2", "Computer 1", "Computer 2"};
    QTest::newRow("3") << 3 << QStringList{"Human 1", "Human 2", "Human 3", "Computer 1"};
    QTest::newRow("4") << 4 << QStringList{"Human 1", "Human 2", "Human 3", "Human 4"};
}

void NewGameTest::defaultNames()
{
    QFETCH(int, humans);
    QFETCH(QStringList, names);
    GameFixture f;
    // The count is put straight into the file in its stored form, for example " 2 " and CR LF,
    // without the count dialog. It must be there before the handler runs, which names the players
    // by it.
    f.folder.put("hum.dat", QByteArray(" ") + QByteArray::number(humans) + " \r\n");
    frmSelectingNames* w = f.shell.open<frmSelectingNames>();
    // The boxes are empty when the dialog opens; the defaults appear only with the timer's
    // handler.
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(w->txtName[p]->text(), QString());

    w->Timer1_Timer();

    for (int p = 1; p <= 4; ++p)
        QCOMPARE(w->txtName[p]->text(), names[p - 1]);
    // The timer has done its work after one run. Were it still active, the handler would run again
    // while the player is typing.
    QVERIFY(!w->Timer1->isActive());
}

void NewGameTest::emptyNameRefused_data()
{
    QTest::addColumn<int>("cleared");
    for (int p = 1; p <= 4; ++p)
        QTest::addRow("player %d", p) << p;
}

void NewGameTest::emptyNameRefused()
{
    QFETCH(int, cleared);
    GameFixture f;
    // Writes namen.dat and money.dat with known content, so that the checks after the refusal have
    // something to compare with.
    state::writeStartValues();
    frmSelectingNames* w = namesDialogFor(f, 2);
    w->txtName[cleared]->clear();

    // Return inside a name box acts as the OK button does.
    QTest::keyClick(w->txtName[cleared], Qt::Key_Return);
    QCOMPARE(f.messages.boxes.size(), 1);
    QCOMPARE(f.messages.boxes[0].text, QStringLiteral("Complete the Names !"));
    QCOMPARE(f.messages.boxes[0].title, QStringLiteral("(Name)"));
    QCOMPARE(f.folder.bytes("namen.dat"), startNames);
    QCOMPARE(f.folder.bytes("money.dat"), startMoney);
    QCOMPARE(visibleWindows(), (QStringList{"gx::frmLeer", "gx::frmSelectingNames"}));
    const QStringList kept{"Human 1", "Human 2", "Computer 1", "Computer 2"};
    // The refusal leaves the dialog as it was: the cleared box stays empty and is not given its
    // default again, and the other three keep their names.
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(w->txtName[p]->text(), p == cleared ? QString() : kept[p - 1]);

    // Filled in again, the same Enter goes through.
    type(w->txtName[cleared], QStringLiteral("Kim"));
    QTest::keyClick(w->txtName[cleared], Qt::Key_Return);
    // The count is still 1 from the first refusal, so the second Return brought no new message.
    // The money file then shows that the game was stored.
    QCOMPARE(f.messages.boxes.size(), 1);
    QCOMPARE(f.folder.bytes("money.dat"), newGameMoney);
}

void NewGameTest::okStoresNamesAndStartsRace_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("defaults") << QStringList{"Human 1", "Human 2", "Computer 1", "Computer 2"}
                              << QByteArray("Human 1\r\nHuman 2\r\nComputer 1\r\nComputer 2\r\n");
    QTest::newRow("blanks after a name are kept, those before it leave")
        << QStringList{"Ann ", " Bo  ", "Cy", "  Dee"} << QByteArray("Ann \r\nBo  \r\nCy\r\nDee\r\n");
    // A name is a whole line of the file, so commas and quotes are stored as they are, without
    // quoting or doubling.
    QTest::newRow("comma and double quote")
        << QStringList{"Smith, \"Jo\"", "a,b,c", "\"", ","} << QByteArray("Smith, \"Jo\"\r\na,b,c\r\n\"\r\n,\r\n");
    // The a after the byte D1 is written as \x61 because it is itself a hex digit and would
    // otherwise be read as part of the escape.
    QTest::newRow("Latin-1 letters, one byte each")
        << QStringList{QStringLiteral("Zoë"), QStringLiteral("Jürgen"), QStringLiteral("Ñandú"),
                       QStringLiteral("Øyvind ßÿ")}
        << QByteArray("Zo\xEB\r\nJ\xFCrgen\r\n\xD1\x61nd\xFA\r\n\xD8yvind \xDF\xFF\r\n");
    // Fifteen characters is the longest name a box takes, so this row shows that the limit itself
    // is stored without loss.
    QTest::newRow("fifteen characters") << QStringList{"ABCDEFGHIJKLMNO", "x", "y", "z"}
                                        << QByteArray("ABCDEFGHIJKLMNO\r\nx\r\ny\r\nz\r\n");
}

void NewGameTest::okStoresNamesAndStartsRace()
{
    QFETCH(QStringList, names);
    QFETCH(QByteArray, stored);
    GameFixture f;
    state::writeStartValues();
    frmSelectingNames* w = namesDialogFor(f, 2);
    for (int p = 1; p <= 4; ++p) {
        // The box still holds its default, and without this the typed text would be added to it.
        w->txtName[p]->clear();
        type(w->txtName[p], names[p - 1]);
    }

    QTest::mouseClick(w->Command1, Qt::LeftButton);

    QVERIFY(f.messages.boxes.isEmpty());
    QCOMPARE(f.folder.bytes("namen.dat"), stored);
    QCOMPARE(f.folder.bytes("money.dat"), newGameMoney);
    // Each of the four lines takes eight bytes: a blank, the four digits of 5000, a blank, CR and
    // LF. Four times eight is 32.
    QCOMPARE(f.folder.bytes("money.dat").size(), 32);
    QCOMPARE(f.folder.bytes("hum.dat"), QByteArray(" 2 \r\n"));
    // Every name reads back as the file holds it, blanks and all.
    const state::Names read = state::readNames();
    // Splitting at the line feed leaves the CR at the end of each piece, which is why the
    // comparison adds one to the name read back. The last line feed also leaves an empty fifth
    // piece that the loop does not reach.
    const QList<QByteArray> lines = stored.split('\n');
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(QByteArray::fromStdString(read[p - 1]) + "\r", lines[p - 1]);
    // Starting the race closes the idle window as well as the dialog.
    QCOMPARE(visibleWindows(), QStringList{"gx::frmNextRace"});
}

void NewGameTest::nameBoxHoldsLatin1Only_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("told"); // a letter was refused, and the player is told so
    QTest::newRow("euro sign") << QStringLiteral("Zoë€") << QStringLiteral("Zoë") << true;
    QTest::newRow("Greek and Cyrillic") << QStringLiteral("AΩnЖa") << QStringLiteral("Ana") << true;
    QTest::newRow("beyond sixteen bits") << QStringLiteral("Jo🐎e") << QStringLiteral("Joe") << true;
    // Text over the limit is cut at fifteen characters without a note, since no letter was
    // refused. Polish letters give no note either, because each one finds a plain letter: Ł
    // becomes L, ą becomes a, ż becomes z.
    QTest::newRow("more than fifteen") << QStringLiteral("ABCDEFGHIJKLMNOPQRS") << QStringLiteral("ABCDEFGHIJKLMNO")
                                       << false;
    QTest::newRow("Polish, at the nearest letters")
        << QStringLiteral("Łukasz Wąż") << QStringLiteral("Lukasz Waz") << false;
}

void NewGameTest::nameBoxHoldsLatin1Only()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, told);
    GameFixture f;
    // The timer's handler is not called here, so the boxes have no defaults and hold only what is
    // typed.
    frmSelectingNames* w = f.shell.open<frmSelectingNames>();
    for (int p = 1; p <= 4; ++p) {
        type(w->txtName[p], typed);
        QCOMPARE(w->txtName[p]->text(), shown);
    }
    // Pasted text is held to the same rule.
    w->txtName[1]->clear();
    // insert hands over the whole text in one call, so the filter meets many characters at once
    // and not one for each key.
    w->txtName[1]->insert(typed);
    QCOMPARE(w->txtName[1]->text(), shown);
    test::settle();
    QVERIFY(f.messages.boxes.isEmpty());
    // A refusal is told by the note beside the box and must not interrupt the typing with a
    // message box. The note is there exactly when a letter was refused, not when text was cut or
    // replaced.
    QCOMPARE(!test::refusalNote(w->txtName[1]).isEmpty(), told);
}

void NewGameTest::namesOfEveryAlphabetAsStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("refused");
    // İ, ş, ı and ğ turn into I, s, i and g, while é has its own Latin-1 byte E9 and stays. One
    // name thus covers both replaced and kept letters.
    QTest::newRow("Turkish") << QStringLiteral("Iris İşığı é") << QStringLiteral("Iris Isigi é")
                             << QByteArray("Iris Isigi \xe9") << "";
    QTest::newRow("ł") << QStringLiteral("Paweł") << QStringLiteral("Pawel") << QByteArray("Pawel") << "";
    QTest::newRow("İ") << QStringLiteral("İlkay") << QStringLiteral("Ilkay") << QByteArray("Ilkay") << "";
    QTest::newRow("ş") << QStringLiteral("Ayşe") << QStringLiteral("Ayse") << QByteArray("Ayse") << "";
    QTest::newRow("ğ") << QStringLiteral("Doğan") << QStringLiteral("Dogan") << QByteArray("Dogan") << "";
    QTest::newRow("é") << QStringLiteral("Renée") << QStringLiteral("Renée") << QByteArray("Ren\xe9\x65") << "";
    // Only the letter itself is lost. The blank before it stays and is stored as a blank at the
    // end of the name.
    QTest::newRow("a letter with no one-byte form")
        << QStringLiteral("Mei 梅") << QStringLiteral("Mei ") << QByteArray("Mei ") << QStringLiteral("梅");
}

void NewGameTest::namesOfEveryAlphabetAsStored()
{
    // The name the box shows while it is typed is the name the file holds and the game reads
    // back; a letter that has no place in the file is named in a note beside the box.
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(QString, refused);
    GameFixture f;
    state::writeStartValues();
    frmSelectingNames* w = namesDialogFor(f, 1);
    w->txtName[1]->clear();
    type(w->txtName[1], typed);
    QCOMPARE(w->txtName[1]->text(), shown);
    test::settle();
    QVERIFY(f.messages.boxes.isEmpty());
    // This check is needed beside the next one: every string contains the empty string, so for a
    // row with nothing refused the next line would accept any note.
    QCOMPARE(test::refusalNote(w->txtName[1]).isEmpty(), refused.isEmpty());
    QVERIFY2(test::refusalNote(w->txtName[1]).contains(refused), qPrintable(test::refusalNote(w->txtName[1])));

    QTest::mouseClick(w->Command1, Qt::LeftButton);
    // One human was chosen, so the other three lines are the untouched defaults, Computer 1 to 3.
    QCOMPARE(f.folder.bytes("namen.dat"), stored + QByteArray("\r\nComputer 1\r\nComputer 2\r\nComputer 3\r\n"));
    QCOMPARE(QString::fromLatin1(state::readNames()[0]), shown);
}

void NewGameTest::escapeLeavesNamesDialog_data()
{
    // The rows carry object names, since the widgets exist only once the dialog is open; the test
    // looks them up with findChild. The OK button is among them because Escape must work from
    // there too.
    QTest::addColumn<QString>("focus");
    QTest::newRow("txtName1") << "txtName1";
    QTest::newRow("txtName2") << "txtName2";
    QTest::newRow("txtName3") << "txtName3";
    QTest::newRow("txtName4") << "txtName4";
    QTest::newRow("Command1") << "Command1";
}

void NewGameTest::escapeLeavesNamesDialog()
{
    QFETCH(QString, focus);
    GameFixture f;
    state::writeStartValues();
    frmSelectingNames* w = namesDialogFor(f, 3);
    QWidget* control = w->findChild<QWidget*>(focus);
    QVERIFY(control);

    QTest::keyClick(control, Qt::Key_Escape);
    gx::test::settle();

    // The 3 was written by the count dialog before this one opened, and Escape does not take it
    // back. Names and money still have their start values.
    QCOMPARE(f.folder.bytes("hum.dat"), QByteArray(" 3 \r\n"));
    QCOMPARE(f.folder.bytes("namen.dat"), startNames);
    QCOMPARE(f.folder.bytes("money.dat"), startMoney);
    QVERIFY(f.messages.boxes.isEmpty());
    QCOMPARE(visibleWindows(), QStringList{"gx::frmLeer"});
    QVERIFY(!f.ended);
}

void NewGameTest::newGameClosesTheLastGamesDialogs_data()
{
    QTest::addColumn<bool>("betting");
    QTest::addColumn<QString>("leftOpen");
    QTest::newRow("betting window, Player Names") << true << "frmPlayerNames";
    // Left open on the betting window of a game that ended with nobody's money.
    QTest::newRow("idle window, Player Names") << false << "frmPlayerNames";
    QTest::newRow("idle window, count dialog") << false << "frmHowManyPlayers";
    QTest::newRow("idle window, names dialog of another count") << false << "frmSelectingNames";
}

void NewGameTest::newGameClosesTheLastGamesDialogs()
{
    QFETCH(bool, betting);
    QFETCH(QString, leftOpen);
    GameFixture f;
    gx::test::writeBettingFiles(gx::test::BettingFiles{}); // Anna, Bert, Carl, Dora; one human
    GameMenu* menu = betting ? gx::test::openBetting(f)->menu : f.shell.open<frmLeer>()->menu;

    // QPointer turns null when its widget is destroyed. A dialog that was merely hidden would keep
    // it set, so the check below proves the deletion.
    QPointer<QWidget> old;
    if (leftOpen == "frmPlayerNames") {
        // The menu item is enabled on the betting window only. On the idle window the dialog is
        // opened through the shell instead.
        if (betting)
            menu->mnuPlayerNames->trigger();
        auto* rename = f.shell.open<frmPlayerNames>();
        // An edit that is not yet stored: if the old dialog could still write, this name might end
        // up in the new game's file.
        rename->txt[2]->setText(QStringLiteral("Old Bert"));
        old = rename;
    } else if (leftOpen == "frmHowManyPlayers") {
        old = f.shell.open<frmHowManyPlayers>();
    } else {
        old = f.shell.open<frmSelectingNames>();
    }
    f.shell.open<frmTopHorses>();
    gx::test::settle(20); // an old names dialog shows the defaults for one human

    menu->mnuNewGame->trigger();
    gx::test::settle();

    // The old dialog is gone, so nothing of it can write any more; side windows stay.
    QVERIFY(!old);
    // The expected windows are the same for both starting points, so New Game on the betting
    // window also has to close it and bring up the idle window.
    QCOMPARE(visibleWindows(), (QStringList{"gx::frmHowManyPlayers", "gx::frmLeer", "gx::frmTopHorses"}));
    frmHowManyPlayers* count = f.shell.find<frmHowManyPlayers>();
    // Four differs from the single human of the old game. An old names dialog would show "Computer
    // 1" in box 2, where the loop below expects "Human 2".
    QTest::mouseClick(count->cmdPL[4], Qt::LeftButton);
    // Here the dialog's own timer fills in the defaults during the wait; the handler is not called
    // directly as in the other tests.
    gx::test::settle(20);
    frmSelectingNames* names = f.shell.find<frmSelectingNames>();
    QVERIFY(names);
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(names->txtName[p]->text(), QStringLiteral("Human %1").arg(p));

    QTest::mouseClick(names->Command1, Qt::LeftButton);
    gx::test::settle();

    QCOMPARE(f.folder.bytes("hum.dat"), QByteArray(" 4 \r\n"));
    // Neither the old players nor the unsaved "Old Bert" appear: the file holds only what the new
    // dialog stored.
    QCOMPARE(f.folder.bytes("namen.dat"), QByteArray("Human 1\r\nHuman 2\r\nHuman 3\r\nHuman 4\r\n"));
    QCOMPARE(f.folder.bytes("money.dat"), newGameMoney);
    QCOMPARE(visibleWindows(), (QStringList{"gx::frmNextRace", "gx::frmTopHorses"}));
}

QTEST_MAIN(NewGameTest)
#include "tst_newgame.moc"
