// A name as every window has it: given to either names dialog by keys or by the accessibility
// layer, the box shows what the file then holds, and every window reads that back.
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QTest>

#include "state/statefiles.h"
#include "support/fakes.h"
#include "ui/textboxaccessible.h"
#include "windows/frmHowManyPlayers.h"
#include "windows/frmLeer.h"
#include "windows/frmPlayerNames.h"
#include "windows/frmSelectingNames.h"

using namespace gx;
using gx::test::GameFixture;

namespace {

enum class Way { Keys, Accessibility };

// Empties the box first, so that the result depends on the given name alone and not on the default
// already there.
void give(QLineEdit* box, const QString& name, Way way)
{
    box->clear();
    if (way == Way::Accessibility) {
        textBoxAccessible(box)->setText(QAccessible::Value, name);
        return;
    }
    // Sends one event for each code point, so a character beyond sixteen bits arrives whole and
    // not as two halves. The key code is unknown on purpose: a line break comes in as text and not
    // as the Return key, which would act on the dialog.
    for (uint c : name.toUcs4())
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown,
                            QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1), Qt::NoModifier);
}

// Goes through the count dialog with one human, which makes the defaults "Human 1" and "Computer
// 1" to "Computer 3". The timer's handler is called directly, so the boxes are filled without
// waiting for it.
frmSelectingNames* namesDialog(GameFixture& f)
{
    f.shell.open<frmLeer>();
    QTest::mouseClick(f.shell.open<frmHowManyPlayers>()->cmdPL[1], Qt::LeftButton);
    frmSelectingNames* names = f.shell.find<frmSelectingNames>();
    names->Timer1_Timer();
    return names;
}

} // namespace

// QTest can carry the enum in a data column only as a known metatype. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Way)

class tst_NameBox : public QObject {
    Q_OBJECT
private slots:
    void shownStoredAndReadBackAlike_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QByteArray>("stored");
        // Every case is added once for each way in, with the same expected bytes. The first pair
        // spells out its type and the second takes it from there.
        for (auto [way, by] : {std::pair{Way::Keys, "keys"}, {Way::Accessibility, "accessibility"}}) {
            QTest::addRow("%s: blanks before the name", by) << way << QStringLiteral("   Lead") << QByteArray("Lead");
            QTest::addRow("%s: blanks after it", by) << way << QStringLiteral("Lead  ") << QByteArray("Lead  ");
            QTest::addRow("%s: a line break", by) << way << QStringLiteral("Ab\nCd") << QByteArray("AbCd");
            // The literal is split because a \x escape swallows every hex digit after it: written
            // in one piece, the B would become part of the first character.
            QTest::addRow("%s: control characters", by) << way
                                                        << QString::fromUtf8("A\x01"
                                                                             "B\tC\x7f"
                                                                             "D\u0085"
                                                                             "E")
                                                        << QByteArray("ABCDE");
            // The capital sharp s has no Latin-1 byte and becomes two letters, while the small one
            // keeps its single byte DF.
            QTest::addRow("%s: capital sharp s", by) << way << QString::fromUtf8("\u1E9Etra\u00DFe")
                                                     << QByteArray("SStra\xDF"
                                                                   "e");
            QTest::addRow("%s: a refused letter and what follows it", by)
                << way << QString::fromUtf8("Li\u738B Wei") << QByteArray("Li Wei");
        }
    }

    // The new-game dialog stores the name the box shows; the player names dialog shows it so
    // and stores it alike; the betting window's reader reads it back the same.
    void shownStoredAndReadBackAlike()
    {
        QFETCH(Way, way);
        QFETCH(QString, given);
        QFETCH(QByteArray, stored);
        GameFixture f;
        state::writeStartValues();
        frmSelectingNames* dialog = namesDialog(f);
        give(dialog->txtName[2], given, way);
        // toLatin1 puts a question mark for a character it cannot hold, so a letter wrongly left
        // in the box would show up as a difference.
        QCOMPARE(dialog->txtName[2]->text().toLatin1(), stored);
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
        const QByteArray file = "Human 1\r\n" + stored + "\r\nComputer 2\r\nComputer 3\r\n";
        QCOMPARE(f.folder.bytes("namen.dat"), file);
        // The boxes count from 1 and the names from 0, so box 2 is entry 1.
        QCOMPARE(QByteArray::fromStdString(state::readNames()[1]), stored);

        frmPlayerNames* rename = f.shell.open<frmPlayerNames>();
        QCOMPARE(rename->txt[2]->text().toLatin1(), stored);
        give(rename->txt[3], given, way);
        QCOMPARE(rename->txt[3]->text().toLatin1(), stored);
        QTest::mouseClick(rename->cmdNameaenderung, Qt::LeftButton);
        QCOMPARE(f.folder.bytes("namen.dat"), "Human 1\r\n" + stored + "\r\n" + stored + "\r\nComputer 3\r\n");
        QVERIFY(f.messages.boxes.isEmpty());
    }

    // A name of blanks is no name: the new game asks for it, whichever way it came.
    void blanksAloneAreNoName()
    {
        for (Way way : {Way::Keys, Way::Accessibility}) {
            GameFixture f;
            state::writeStartValues();
            frmSelectingNames* dialog = namesDialog(f);
            give(dialog->txtName[3], QStringLiteral("   "), way);
            // Blanks before a name are dropped, so with nothing after them the box stays empty,
            // and OK then meets an empty name.
            QCOMPARE(dialog->txtName[3]->text(), QString());
            QTest::mouseClick(dialog->Command1, Qt::LeftButton);
            QCOMPARE(f.messages.texts(), QStringList{"Complete the Names !"});
            // The four empty lines are the start values, so the refusal came before anything was
            // written.
            QCOMPARE(f.folder.bytes("namen.dat"), QByteArray("\r\n\r\n\r\n\r\n"));
        }
    }
};

QTEST_MAIN(tst_NameBox)
#include "tst_namebox.moc"
