// The player names dialog: the names it shows, what OK writes, and what Cancel leaves.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "support/fakes.h"
#include "windows/frmPlayerNames.h"

using namespace gx;

namespace {
// Types text key by key, as a keyboard would; works for letters beyond ASCII too.
void type(QLineEdit* box, const QString& text)
{
    // Each QChar goes out as a key event of its own, so the box meets the characters one at a time
    // and can take one and refuse the next. A QChar is one UTF-16 unit, so a character beyond
    // U+FFFF would arrive as two halves; the texts typed here stay below that.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// One name a line in player order, each ended by CR LF, with one byte a letter: \xf6 is the
// Latin-1 ö.
const QByteArray startNames = QByteArray("Jenny\r\nBo\r\nComputer 3\r\nD\xf6rte\r\n");
} // namespace

// QTest pairs each _data slot with the slot of the same name and runs that once per row. Each run
// builds its own GameFixture and puts namen.dat there before it opens the dialog, so no run
// depends on another.
class tst_frmPlayerNames : public QObject {
    Q_OBJECT
private slots:
    void loadShowsTheNames_data();
    void loadShowsTheNames();
    void okWritesTheBoxesAsTheyAre_data();
    void okWritesTheBoxesAsTheyAre();
    void leavingWithoutOkWritesNothing_data();
    void leavingWithoutOkWritesNothing();
    void boxesTakeFifteenLatin1Characters();
    void namesOfEveryAlphabetAsStored_data();
    void namesOfEveryAlphabetAsStored();
    void openingAgainRaisesTheSameWindow();
};

void tst_frmPlayerNames::loadShowsTheNames_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("four names") << startNames
                                << QStringList{"Jenny", "Bo", "Computer 3", QString::fromUtf8("D\u00f6rte")};
    QTest::newRow("start values: four empty names") << QByteArray("\r\n\r\n\r\n\r\n") << QStringList{"", "", "", ""};
    // Two lines for four boxes: the boxes without a line must come up empty.
    QTest::newRow("file ends early") << QByteArray("Jenny\r\nBo\r\n") << QStringList{"Jenny", "Bo", "", ""};
}

void tst_frmPlayerNames::loadShowsTheNames()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, shown);

    test::GameFixture f;
    f.folder.put("namen.dat", file);
    auto* w = f.shell.open<frmPlayerNames>();
    // The boxes count from 1 like the players, the list from 0.
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(w->txt[p]->text(), shown[p - 1]);
    // Opening only reads. The short file in particular must not be padded to four lines.
    QCOMPARE(f.folder.bytes("namen.dat"), file);
}

// Each row edits one box but gives the whole file, so a change to one of the other three lines
// fails as well.
void tst_frmPlayerNames::okWritesTheBoxesAsTheyAre_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("rename player two, Enter in his box")
        << 2 << "Zed" << true << QByteArray("Jenny\r\nZed\r\nComputer 3\r\nD\xf6rte\r\n");
    QTest::newRow("rename player one, click OK")
        << 1 << "Anna" << false << QByteArray("Anna\r\nBo\r\nComputer 3\r\nD\xf6rte\r\n");
    // The empty name still takes its line; without it Dörte would move up from player four to
    // player three.
    QTest::newRow("empty name is stored") << 3 << "" << false << QByteArray("Jenny\r\nBo\r\n\r\nD\xf6rte\r\n");
    QTest::newRow("blanks after the name are stored")
        << 4 << "Max  " << true << QByteArray("Jenny\r\nBo\r\nComputer 3\r\nMax  \r\n");
    QTest::newRow("nothing changed, OK writes the same names") << 1 << "Jenny" << false << startNames;
}

void tst_frmPlayerNames::okWritesTheBoxesAsTheyAre()
{
    QFETCH(int, player);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(QByteArray, written);

    test::GameFixture f;
    f.folder.put("namen.dat", startNames);
    auto* w = f.shell.open<frmPlayerNames>();
    QLineEdit* box = w->txt[player];
    // The old name goes by select and Backspace, as a player would remove it. In the row with an
    // empty name nothing is typed afterwards, so this is the whole edit.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    // Checked before leaving, so that a character lost in typing shows here and not as a wrong
    // file.
    QCOMPARE(box->text(), typed);

    // Return goes to the box, not to the button: it has to reach OK from there.
    if (byEnter)
        QTest::keyClick(box, Qt::Key_Return);
    else
        QTest::mouseClick(w->cmdNameaenderung, Qt::LeftButton);
    test::settle();

    // The dialog should be closed by now, so the checks ask the fixture and no longer touch w or
    // box.
    QCOMPARE(f.folder.bytes("namen.dat"), written);
    QVERIFY(!f.shell.find<frmPlayerNames>());
    QVERIFY(f.messages.boxes.isEmpty());
}

void tst_frmPlayerNames::leavingWithoutOkWritesNothing_data()
{
    QTest::addColumn<bool>("byCancel");
    QTest::newRow("Cancel") << true;
    QTest::newRow("close box") << false;
}

void tst_frmPlayerNames::leavingWithoutOkWritesNothing()
{
    QFETCH(bool, byCancel);

    test::GameFixture f;
    f.folder.put("namen.dat", startNames);
    auto* w = f.shell.open<frmPlayerNames>();
    // Two boxes are changed in different ways, one by added letters and one by emptying, so
    // writing either of them would alter the file.
    QTest::keyClicks(w->txt[1], "xyz");
    w->txt[2]->clear();

    if (byCancel) {
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    } else {
        // The title bar's close box: the window system asks the window to close.
        QVERIFY(w->windowHandle());
        w->windowHandle()->close();
    }
    test::settle();

    QVERIFY(!f.shell.find<frmPlayerNames>());
    QCOMPARE(f.folder.bytes("namen.dat"), startNames);
}

void tst_frmPlayerNames::boxesTakeFifteenLatin1Characters()
{
    test::GameFixture f;
    f.folder.put("namen.dat", startNames);
    auto* w = f.shell.open<frmPlayerNames>();
    QLineEdit* box = w->txt[3];
    box->clear();
    // Å, s and a make three characters, the euro sign is refused, the ten digits make thirteen,
    // and A and B fill the box to fifteen. C to F find no room.
    type(box, QString::fromUtf8("\u00c5sa\u20ac0123456789ABCDEF"));
    // The euro sign has no Latin-1 byte and is left out; the rest stops at 15 characters.
    QCOMPARE(box->text(), QString::fromUtf8("\u00c5sa0123456789AB"));
    test::settle();
    // A refused character must not stop the player with a message box. The note on the box names
    // it instead, and still does after the later keys were accepted.
    QVERIFY(f.messages.boxes.isEmpty());
    QVERIFY(test::refusalNote(box).contains(QString::fromUtf8("\u20ac")));
    // No settle stands between the click and the comparison, so the file has to be written within
    // the click itself.
    w->cmdNameaenderung->click();
    QCOMPARE(f.folder.bytes("namen.dat"), QByteArray("Jenny\r\nBo\r\n\xc5sa0123456789AB\r\nD\xf6rte\r\n"));
}

// A letter with a Latin-1 byte stays as it is, one without is replaced by its plain base letter,
// and one that has neither is left out. The refused column names the letter left out and is empty
// where a replacement was found.
void tst_frmPlayerNames::namesOfEveryAlphabetAsStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("refused");
    // İ, ş, ı, ğ and ı become I, s, i, g and i, while é keeps its byte E9. With twelve characters
    // the text stays under the limit of fifteen.
    QTest::newRow("Turkish") << QString::fromUtf8("Iris İşığı é") << QString::fromUtf8("Iris Isigi é")
                             << QByteArray("Iris Isigi \xe9") << "";
    // Unicode gives ł no decomposition into l and a mark, so splitting off accents alone would not
    // yield this row; the same goes for the ı above.
    QTest::newRow("ł") << QString::fromUtf8("Paweł") << QString::fromUtf8("Pawel") << QByteArray("Pawel") << "";
    QTest::newRow("İ") << QString::fromUtf8("İlkay") << QString::fromUtf8("Ilkay") << QByteArray("Ilkay") << "";
    QTest::newRow("ş") << QString::fromUtf8("Ayşe") << QString::fromUtf8("Ayse") << QByteArray("Ayse") << "";
    QTest::newRow("ğ") << QString::fromUtf8("Doğan") << QString::fromUtf8("Dogan") << QByteArray("Dogan") << "";
    // The last e is written as \x65 because a hex escape runs on over every hex digit: \xe9e would
    // be read as one value.
    QTest::newRow("é") << QString::fromUtf8("Renée") << QString::fromUtf8("Renée") << QByteArray("Ren\xe9\x65") << "";
    // Only the letter itself is left out; the blank typed before it stays and is stored.
    QTest::newRow("a letter with no one-byte form")
        << QString::fromUtf8("Mei 梅") << QString::fromUtf8("Mei ") << QByteArray("Mei ") << QString::fromUtf8("梅");
}

void tst_frmPlayerNames::namesOfEveryAlphabetAsStored()
{
    // Typed over player three's name: shown as stored, written so, and shown so again.
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    QFETCH(QString, refused);
    test::GameFixture f;
    f.folder.put("namen.dat", startNames);
    auto* w = f.shell.open<frmPlayerNames>();
    w->txt[3]->clear();
    type(w->txt[3], typed);
    QCOMPARE(w->txt[3]->text(), shown);
    test::settle();
    QVERIFY(f.messages.boxes.isEmpty());
    // A replaced letter leaves no note; only a letter left out does. The next check cannot tell
    // this by itself, since a string always contains the empty string.
    QCOMPARE(test::refusalNote(w->txt[3]).isEmpty(), refused.isEmpty());
    QVERIFY2(test::refusalNote(w->txt[3]).contains(refused), qPrintable(test::refusalNote(w->txt[3])));
    QVERIFY(f.shell.find<frmPlayerNames>());
    w->cmdNameaenderung->click();
    QCOMPARE(f.folder.bytes("namen.dat"), QByteArray("Jenny\r\nBo\r\n") + stored + QByteArray("\r\nD\xf6rte\r\n"));
    // The first dialog has to be gone before the next open, which would otherwise hand back the
    // same window with its text and prove nothing about the file.
    test::settle();
    auto* again = f.shell.open<frmPlayerNames>();
    QCOMPARE(again->txt[3]->text(), shown);
}

void tst_frmPlayerNames::openingAgainRaisesTheSameWindow()
{
    test::GameFixture f;
    f.folder.put("namen.dat", startNames);
    auto* first = f.shell.open<frmPlayerNames>();
    // An edit not yet saved marks the window: a second read of namen.dat would show Jenny without
    // the mark.
    QTest::keyClicks(first->txt[1], "!");
    QCOMPARE(f.shell.open<frmPlayerNames>(), first);
    // Still the dialog being edited, not a fresh read.
    QCOMPARE(first->txt[1]->text(), QStringLiteral("Jenny!"));
    QCOMPARE(first->windowTitle(), QStringLiteral("Gallivex Version 1.00"));
    // The object name is spelled with ä, the member with ae; both must lead to the same button.
    QCOMPARE(first->findChild<QPushButton*>(QStringLiteral("cmdName\u00e4nderung")), first->cmdNameaenderung);
    QVERIFY(first->cmdNameaenderung->isDefault());
}

QTEST_MAIN(tst_frmPlayerNames)
#include "tst_frmPlayerNames.moc"
