// The monkey's reading of the state files: what it passes and what it flags.
#include <QTest>

#include "statecheck.h"
#include "support/filebytes.h"
#include "support/statefacts.h"

using namespace gx;
using namespace gx::monkey;

// Checks how the state files are read back, on bytes and lists built in memory, so no folder on
// disk is needed. Qt Test runs each slot once for every row that the slot of the same name with
// _data fills in. Files go in as a name with raw bytes and must come out as a fault text or as
// typed lines; the list check compares two whole lists, and the check for temporaries sees a name
// alone.
class tst_StateCheck : public QObject {
    Q_OBJECT
private slots:
    void formatFault_data();
    void formatFault();
    void highscoreChange_data();
    void highscoreChange();
    void lineValues_data();
    void lineValues();
    void temporary_data();
    void temporary();
};

void tst_StateCheck::formatFault_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sound");

    // The cases the end-to-end checker is held to as well.
    for (const test::StateCase& c : test::stateCases())
        QTest::newRow(qPrintable(c.name)) << c.file << c.bytes << c.sound;
}

void tst_StateCheck::formatFault()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sound);
    // The namespace must be spelled out: inside the class the bare name finds this test slot,
    // which takes no arguments.
    const QString fault = monkey::formatFault(name, bytes);
    // An empty fault means sound, so only its emptiness is held against the row; the wording is
    // just printed when the row fails.
    QVERIFY2(fault.isEmpty() == sound, qPrintable(fault));
}

void tst_StateCheck::highscoreChange_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<bool>("allowed");
    // Amounts only; the names follow the amounts (9 is "A9" …), 0 is "Anonym".
    QTest::newRow("put in at rank 2") << QList<int>{9, 7, 5, 3, 1} << QList<int>{9, 8, 7, 5, 3} << true;
    QTest::newRow("put in at the top") << QList<int>{9, 7, 5, 3, 1} << QList<int>{10, 9, 7, 5, 3} << true;
    QTest::newRow("put in last") << QList<int>{9, 7, 5, 3, 1} << QList<int>{9, 7, 5, 3, 2} << true;
    QTest::newRow("cleared") << QList<int>{9, 7, 5, 3, 1} << QList<int>{0, 0, 0, 0, 0} << true;
    // The 7 is lost here instead of moving down. Putting 8 in at rank 2 would leave 9, 8, 7, 5, 3.
    QTest::newRow("written over at rank 2") << QList<int>{9, 7, 5, 3, 1} << QList<int>{9, 8, 5, 3, 1} << false;
    // With 8 put in at rank 2 the 7 would have to stand at rank 3; a 6 stands there, so one insert
    // cannot explain the change.
    QTest::newRow("two changed") << QList<int>{9, 7, 5, 3, 1} << QList<int>{9, 8, 6, 5, 3} << false;
}

void tst_StateCheck::highscoreChange()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(bool, allowed);
    // Reads exactly five amounts, so a row with fewer would index past the end of its list.
    const auto list = [](const QList<int>& amounts) {
        HighscoreList l;
        for (int r = 0; r < 5; ++r)
            l[r] = HighscoreEntry{amounts[r] ? "A" + std::to_string(amounts[r]) : "Anonym", amounts[r]};
        return l;
    };
    QCOMPARE(highscoreChangeAllowed(list(before), list(after)), allowed);
}

// The values the checker's command gives the end-to-end tests: each line by its kind in the table.
void tst_StateCheck::lineValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("values"); // numbers as they are, texts quoted; empty when not sound
    using test::numberFile;
    using test::textFile;
    QTest::newRow("money, one in debt") << "money.dat" << numberFile({5000, -250, 0, 2147483647})
                                        << "5000 -250 0 2147483647";
    // The escape \xf6 is one Latin-1 byte in the file; the expected text holds the same letter as
    // Unicode, so the row also checks the decoding.
    QTest::newRow("names, a Latin-1 letter and an empty one")
        << "namen.dat" << textFile(std::array{"Ann", "J\xf6rg", "", "3"}) << "\"Ann\" \"J\u00f6rg\" \"\" \"3\"";
    QTest::newRow("a placed bet") << "pl23.dat" << test::slotBytes("Floyd", 1, 3, 300) << "1 \"Floyd\" 1 3 300";
    QTest::newRow("the empty slot") << "pl11.dat" << test::emptySlot << "0 \"x\" 0 0 0";
    // The kind comes from the line's place in the file, not from its look, and the blanks around
    // the 5 must survive.
    QTest::newRow("a name that reads as a number stays a text")
        << "namen.dat" << textFile(std::array{" 5 ", "B", "C", "D"}) << "\" 5 \" \"B\" \"C\" \"D\"";
    QTest::newRow("a short file") << "money.dat" << numberFile({5000}) << "";
    QTest::newRow("a file the game never writes") << "notes.dat" << textFile(std::array{"a"}) << "";
}

void tst_StateCheck::lineValues()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, values);
    const auto lines = monkey::lineValues(name, bytes);
    QStringList shown;
    for (const LineValue& v : lines.value_or(std::vector<LineValue>{}))
        shown << (v.isNumber ? QString::number(v.number)
                             : QLatin1Char('"') + QString::fromLatin1(v.text.data(), qsizetype(v.text.size()))
                                   + QLatin1Char('"'));
    // Checked apart from the text, because a result without any lines would join to the same empty
    // string as no result at all.
    QCOMPARE(lines.has_value(), !values.isEmpty());
    QCOMPARE(shown.join(QLatin1Char(' ')), values);
}

void tst_StateCheck::temporary_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("temporary");
    QTest::newRow("a write under way") << ".money.dat.gallivex-unsaved-4711-0" << true;
    QTest::newRow("a slot's") << ".pl43.dat.gallivex-unsaved-12-345" << true;
    QTest::newRow("the state file itself") << "money.dat" << false;
    QTest::newRow("a player's own dot file") << ".money.dat.4711.0" << false;
    // There must be digits between the two hyphens; an empty process id does not count.
    QTest::newRow("no process id") << ".money.dat.gallivex-unsaved--0" << false;
    // The pattern has to match from the first character on, not just somewhere in the name.
    QTest::newRow("a name before it") << "x.money.dat.gallivex-unsaved-1-2" << false;
}

void tst_StateCheck::temporary()
{
    QFETCH(QString, name);
    QFETCH(bool, temporary);
    QCOMPARE(isTemporary(name), temporary);
}

QTEST_MAIN(tst_StateCheck)
#include "tst_statecheck.moc"
