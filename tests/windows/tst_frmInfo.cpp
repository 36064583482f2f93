// The info and top horses windows: their fixed content and the keys that close them.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/fakes.h"
#include "ui/look.h"
#include "windows/frmInfo.h"
#include "windows/frmTopHorses.h"

using namespace gx;

// Checks two windows with fixed content: their texts, the placing of their controls and the keys
// that close them. No test puts a file into the folder, since neither window is expected to need
// one. Layout is mostly tested by relations, such as one control standing below another or a text
// fitting its label, so small shifts pass but overlaps and clipped texts do not. The ruling of the
// horse table has no control to ask, so that test looks at the drawn pixels.
class tst_frmInfo : public QObject {
    Q_OBJECT
private slots:
    void infoContent();
    void infoKeys_data();
    void infoKeys();
    void topHorsesTable_data();
    void topHorsesTable();
    void topHorsesRuling();
    void topHorsesKeys_data();
    void topHorsesKeys();
    void openingAgainRaisesTheSameWindow();
};

void tst_frmInfo::infoContent()
{
    test::GameFixture f;
    auto* w = f.shell.open<frmInfo>();
    QCOMPARE(w->windowTitle(), QStringLiteral("Info..."));
    QCOMPARE(w->Label1->text(), QStringLiteral("Gallivex"));
    QVERIFY(w->Label1->font().bold());
    QCOMPARE(w->Label2->text(), QStringLiteral("Version 1.00"));
    QCOMPARE(w->Label4->text(), QStringLiteral("Windows 95/98 Version"));
    QVERIFY(w->Label4->font().bold());
    // Only the horizontal centring bit is tested; the label may carry a vertical alignment as
    // well.
    QVERIFY(w->Label4->alignment() & Qt::AlignHCenter);
    QCOMPARE(w->Picture1->resource(), QStringLiteral(":/logo.svg"));
    QCOMPARE(w->Command1->text(), QStringLiteral("OK"));
    QVERIFY(w->Command1->isDefault());
    // Top to bottom: the logo and its lines, Line1, Label4, Line2, the wide OK.
    QVERIFY(w->Label1->x() > w->Picture1->geometry().right());
    QVERIFY(w->Line1->y() > w->Picture1->geometry().bottom());
    // Line1 has to clear both the picture and the last line of text beside it, whichever reaches
    // further down.
    QVERIFY(w->Line1->y() > w->Label5->geometry().bottom());
    QVERIFY(w->Label4->y() > w->Line1->y());
    QVERIFY(w->Line2->y() > w->Label4->geometry().bottom());
    QVERIFY(w->Command1->y() > w->Line2->y());
    QVERIFY(w->Command1->width() > w->width() / 2);
    for (QLabel* label : {w->Label1, w->Label2, w->Label3, w->Label4, w->Label5}) {
        QVERIFY(!label->text().isEmpty());
        // sizeHint is the room the text asks for in its present font. If it is larger than the
        // label, part of the text would be cut off; the failing text is printed with the message.
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(label->text()));
    }
}

void tst_frmInfo::infoKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space presses OK") << int(Qt::Key_Space) << true;
    // Differs from the top horses window, where Escape does close. Keep the two tables of keys
    // apart when changing either.
    QTest::newRow("Escape does not close") << int(Qt::Key_Escape) << false;
    QTest::newRow("a letter") << int(Qt::Key_Q) << false;
}

void tst_frmInfo::infoKeys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);

    test::GameFixture f;
    auto* w = f.shell.open<frmInfo>();
    QTest::keyClick(w->Command1, Qt::Key(key));
    test::settle();
    // One comparison serves both kinds of row: the window must be gone exactly when the row says
    // it closes.
    QCOMPARE(f.shell.find<frmInfo>() == nullptr, closes);
    // Runs for the Escape row and for the letter row. This time the key goes to the window itself
    // instead of the OK button, so a handler on either level would be noticed.
    if (!closes) {
        // Nor does Escape anywhere else in the window.
        QTest::keyClick(w, Qt::Key_Escape);
        test::settle();
        QCOMPARE(f.shell.find<frmInfo>(), w);
    }
}

void tst_frmInfo::topHorsesTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("horse");
    QTest::addColumn<QStringList>("times");

    // The times are plain text with a blank after the colon and are compared character by
    // character. They need not grow with the distance: Flying Queen has "2: 05" for one mile and
    // "1: 10" for two.
    QTest::newRow("1.") << 1 << "Barbie Girl" << QStringList{"1: 36", "1: 55", "1: 52"};
    QTest::newRow("2.") << 2 << "Black Woman" << QStringList{"1: 11", "1: 17", "2: 27"};
    QTest::newRow("3.") << 3 << "Dark Marry" << QStringList{"2: 28", "2: 18", "1: 55"};
    QTest::newRow("4.") << 4 << "E.T." << QStringList{"2: 10", "2: 10", "2: 10"};
    QTest::newRow("5.") << 5 << "Floyd" << QStringList{"1: 29", "1: 49", "2: 00"};
    QTest::newRow("6.") << 6 << "Flying Queen" << QStringList{"2: 05", "1: 10", "1: 50"};
    QTest::newRow("7.") << 7 << "Louis" << QStringList{"2: 17", "2: 32", "2: 32"};
    QTest::newRow("8.") << 8 << "Outbreak" << QStringList{"2: 18", "2: 22", "1: 08"};
    QTest::newRow("9.") << 9 << "Simon" << QStringList{"1: 59", "2: 02", "2: 12"};
    QTest::newRow("10.") << 10 << "The Duke" << QStringList{"1: 30", "1: 31", "1: 35"};
}

void tst_frmInfo::topHorsesTable()
{
    QFETCH(int, row);
    QFETCH(QString, horse);
    QFETCH(QStringList, times);

    test::GameFixture f;
    auto* w = f.shell.open<frmTopHorses>();
    QCOMPARE(w->lblRow[row]->text(), QString::number(row) + ".");
    QCOMPARE(w->lblHorse[row]->text(), horse);
    const QStringList heads{"1 Mile", "2 Miles", "3 Miles"};
    for (int mile = 1; mile <= 3; ++mile) {
        QLabel* time = w->lblTime[row][mile];
        // Labels count miles from 1 and the lists from 0, so mile 3 is compared with times[2] and
        // heads[2].
        QCOMPARE(time->text(), times[mile - 1]);
        QCOMPARE(w->lblHead[mile]->text(), heads[mile - 1]);
        // Under its head, on its row.
        QCOMPARE(time->geometry().center().x(), w->lblHead[mile]->geometry().center().x());
        QCOMPARE(time->y(), w->lblRow[row]->y());
        QVERIFY(time->sizeHint().width() <= time->width());
    }
    QCOMPARE(w->lblHorse[row]->y(), w->lblRow[row]->y());
    QVERIFY(w->lblHorse[row]->sizeHint().width() <= w->lblHorse[row]->width());
    QVERIFY(w->lblHorse[row]->sizeHint().height() <= w->lblHorse[row]->height());
}

void tst_frmInfo::topHorsesRuling()
{
    test::GameFixture f;
    auto* w = f.shell.open<frmTopHorses>();
    QCOMPARE(w->windowTitle(), QStringLiteral("Gallivex Version 1.00"));
    QCOMPARE(w->Label1->text(), QStringLiteral("Top Horses"));
    QVERIFY(w->cmdOK->isDefault());
    // Rows stand 240 twips apart, which is a sixth of an inch. One pixel either way is allowed,
    // because each row's position is rounded to whole pixels on its own. The loop starts at 2, as
    // each row is measured from the one above.
    for (int row = 2; row <= 10; ++row)
        QVERIFY(qAbs(w->lblRow[row]->y() - w->lblRow[row - 1]->y() - twips(240)) <= 1);

    // The rules are drawn: thin dark lines between the columns and under the heads.
    const QImage table = w->Table1->grab().toImage();
    // Label positions are used directly as pixels of the grabbed image, which holds as long as the
    // labels are placed relative to Table1 and the screen is not scaled. This spot, at the lower
    // edge of the first row number, serves as a sample of the background.
    const QColor ground = table.pixelColor(w->lblRow[1]->geometry().center().x(), w->lblRow[1]->geometry().bottom());

    // Walks down one pixel column through the horse column, from the bottom of the heads to the
    // top of row 1. A single pixel with a lightness below 100, on a scale of 0 to 255, counts as
    // the rule.
    bool ruled = false;
    for (int y = w->lblHead[1]->geometry().bottom(); y <= w->lblRow[1]->y(); ++y)
        ruled = ruled || table.pixelColor(w->lblHorse[1]->geometry().center().x(), y).lightness() < 100;
    QVERIFY2(ruled, "no rule under the heads");
    // The middle of the gap between the one-mile and two-mile times in row 5. The search covers 6
    // pixels to each side, 13 in all, so the line need not sit exactly in the centre.
    const int betweenTimes = (w->lblTime[5][1]->geometry().right() + w->lblTime[5][2]->x()) / 2;
    bool column = false;
    for (int x = betweenTimes - 6; x <= betweenTimes + 6; ++x)
        column = column || table.pixelColor(x, w->lblRow[5]->geometry().center().y()).lightness() < 100;
    QVERIFY2(column, "no rule between the time columns");
    // The background must be light, or the dark pixels found above would prove nothing about
    // lines.
    QVERIFY(ground.lightness() > 200);
}

void tst_frmInfo::topHorsesKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("a letter") << int(Qt::Key_Q) << false;
}

void tst_frmInfo::topHorsesKeys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);

    test::GameFixture f;
    auto* w = f.shell.open<frmTopHorses>();
    QTest::keyClick(w->cmdOK, Qt::Key(key));
    test::settle();
    // Enter and Escape both close this window; a letter must leave it open.
    QCOMPARE(f.shell.find<frmTopHorses>() == nullptr, closes);
}

void tst_frmInfo::openingAgainRaisesTheSameWindow()
{
    test::GameFixture f;
    auto* info = f.shell.open<frmInfo>();
    auto* top = f.shell.open<frmTopHorses>();
    // While a window is open, opening its type again returns the same object, also with another
    // window opened in between.
    QCOMPARE(f.shell.open<frmInfo>(), info);
    QCOMPARE(f.shell.open<frmTopHorses>(), top);
    info->Command1->click();
    top->cmdOK->click();
    test::settle();
    QVERIFY(!f.shell.find<frmInfo>());
    QVERIFY(!f.shell.find<frmTopHorses>());
    // The game counts as ended once both windows are closed, as no other window was opened here.
    QVERIFY(f.ended);
}

QTEST_MAIN(tst_frmInfo)
#include "tst_frmInfo.moc"
