// The monkey's reading of the state files: what it passes and what it flags.
#include <QTest>

#include "statecheck.h"
#include "support/statefacts.h"

using namespace gx;
using namespace gx::monkey;

// Runs two table-driven tests: each _data slot fills the rows for the slot of the same name.
// Soundness of files is tested on shared cases, the rule for highscore changes on rows written
// here.
class tst_StateCheck : public QObject {
    Q_OBJECT
private slots:
    void formatFault_data();
    void formatFault();
    void highscoreChange_data();
    void highscoreChange();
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
    // The namespace is needed: inside the class the plain name means the test slot.
    const QString fault = monkey::formatFault(name, bytes);
    // Fails both ways, on a sound file that is flagged and on a faulty one that passes; the fault
    // text is printed and is empty in the second case.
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
    // Passes only if clearedHighscore() is five times "Anonym" with 0, since no insertion turns
    // the old list into this one.
    QTest::newRow("cleared") << QList<int>{9, 7, 5, 3, 1} << QList<int>{0, 0, 0, 0, 0} << true;
    // The 7 is lost instead of moving down: with the new entry at index 1, index 2 would have to
    // hold 7, not 5.
    QTest::newRow("written over at rank 2") << QList<int>{9, 7, 5, 3, 1} << QList<int>{9, 8, 5, 3, 1} << false;
    QTest::newRow("two changed") << QList<int>{9, 7, 5, 3, 1} << QList<int>{9, 8, 6, 5, 3} << false;
}

void tst_StateCheck::highscoreChange()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(bool, allowed);
    // Name and amount are made from the same number, so entries with different amounts differ in
    // both fields.
    const auto list = [](const QList<int>& amounts) {
        HighscoreList l;
        for (int r = 0; r < 5; ++r)
            l[r] = HighscoreEntry{amounts[r] ? "A" + std::to_string(amounts[r]) : "Anonym", amounts[r]};
        return l;
    };
    QCOMPARE(highscoreChangeAllowed(list(before), list(after)), allowed);
}

QTEST_MAIN(tst_StateCheck)
#include "tst_statecheck.moc"
