// The choosing window: a venue picked by hand, by its button or its picture.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "rules/venues.h"
#include "support/fakes.h"
#include "windows/frmChoosing.h"
#include "windows/frmHaupt.h"
#include "windows/frmNextRace.h"

using namespace gx;
using gx::test::emptySlot;
using gx::test::GameFixture;
using gx::test::slotFiles;
using gx::test::visibleWindows;

namespace {

// A filled slot, so a file that still holds it differs from emptySlot when the bytes are compared.
const QByteArray leftoverBet = gx::test::slotBytes("The Duke", 1, 10, 2000);

QByteArray venueBytes(int n)
{
    return gx::test::numberBytes(n);
}

} // namespace

class ChoosingTest : public QObject {
    Q_OBJECT
private slots:
    void loadClosesBettingWindow();
    // Qt Test pairs this slot with clickPicksVenue by the _data suffix and runs that test once for
    // each row added here.
    void clickPicksVenue_data();
    void clickPicksVenue();
    void pictureLiesOverItsButton_data();
    void pictureLiesOverItsButton();
    void leftoverSlotsOfEarlierGameAreEmptied();
};

void ChoosingTest::loadClosesBettingWindow()
{
    // The betting window has to be open first, or there would be nothing to close. Comparing the
    // whole list also rules out a second visible window.
    GameFixture f;
    f.shell.open<frmHaupt>();
    f.shell.open<frmChoosing>();
    QCOMPARE(visibleWindows(), QStringList{"gx::frmChoosing"});
}

void ChoosingTest::clickPicksVenue_data()
{
    QTest::addColumn<int>("venue");
    QTest::addColumn<bool>("onPicture");
    for (int n = 1; n <= venueCount; ++n) {
        QTest::addRow("button %d", n) << n << false;
        QTest::addRow("picture %d", n) << n << true;
    }
}

void ChoosingTest::clickPicksVenue()
{
    QFETCH(int, venue);
    QFETCH(bool, onPicture);
    GameFixture f;
    // The file starts with a venue other than the one clicked: 2 in the rows for venue 1,
    // otherwise 1. A click that wrote nothing would fail the comparison further down.
    f.folder.put("ort.dat", venueBytes(venue == 1 ? 2 : 1));
    frmChoosing* w = f.shell.open<frmChoosing>();
    // Opening the window creates no slot files, so the empty slots found at the end come from the
    // click.
    QCOMPARE(f.folder.files(), QStringList{"ort.dat"});

    if (onPicture) {
        QTest::mouseClick(w->Picture[venue], Qt::LeftButton);
    } else {
        QPushButton* button = w->cmd[venue];
        // On the lower part, where the venue's name is, below the picture.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() - 8));
    }

    QCOMPARE(f.folder.bytes("ort.dat"), venueBytes(venue));
    for (const QString& slot : slotFiles())
        QCOMPARE(f.folder.bytes(slot), emptySlot);
    QCOMPARE(visibleWindows(), QStringList{"gx::frmHaupt"});
}

void ChoosingTest::pictureLiesOverItsButton_data()
{
    QTest::addColumn<int>("venue");
    for (int n = 1; n <= venueCount; ++n)
        QTest::addRow("%d", n) << n;
}

void ChoosingTest::pictureLiesOverItsButton()
{
    QFETCH(int, venue);
    GameFixture f;
    frmChoosing* w = f.shell.open<frmChoosing>();
    QPushButton* button = w->cmd[venue];
    gx::Picture* picture = w->Picture[venue];

    // geometry() is relative to the parent, so this comparison needs button and picture to share
    // one; the childAt check below needs that parent to be the window itself.
    QVERIFY(button->geometry().contains(picture->geometry()));
    // The picture ends above the button's middle. That leaves the lower half free for
    // clickPicksVenue, which clicks 8 pixels above the bottom edge.
    QVERIFY(picture->geometry().bottom() < button->geometry().center().y());
    // The picture, not the button below it, takes a click at its centre.
    QCOMPARE(w->childAt(picture->geometry().center()), picture);
    QCOMPARE(picture->resource(), QStringLiteral(":/venues/venue%1.svg").arg(venue));

    // The wrapped caption is still the button's whole text, for keys and screen readers.
    const QString caption = QString::fromStdString(choosingButtonCaption(venue));
    QCOMPARE(button->text(), caption);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), caption);
}

void ChoosingTest::leftoverSlotsOfEarlierGameAreEmptied()
{
    // An earlier game left bets in every slot; this game's first venue is picked by hand.
    GameFixture f;
    f.folder.put("auto.dat", " 1 \r\n");
    f.folder.put("ort.dat", " 1 \r\n");
    for (const QString& slot : slotFiles())
        f.folder.put(slot, leftoverBet);
    frmNextRace* next = f.shell.open<frmNextRace>();
    // Calling the handler directly saves waiting for the timer; it is this step that brings up
    // frmChoosing.
    next->Timer1_Timer();
    frmChoosing* w = f.shell.find<frmChoosing>();
    QVERIFY(w);
    // The bets are still there once the choosing window is open, so it is the click on venue 7
    // that empties them.
    for (const QString& slot : slotFiles())
        QCOMPARE(f.folder.bytes(slot), leftoverBet);

    QTest::mouseClick(w->cmd[7], Qt::LeftButton, {}, QPoint(w->cmd[7]->width() / 2, w->cmd[7]->height() - 8));

    for (const QString& slot : slotFiles())
        QCOMPARE(f.folder.bytes(slot), emptySlot);
    QCOMPARE(f.folder.bytes("ort.dat"), venueBytes(7));
    QCOMPARE(visibleWindows(), QStringList{"gx::frmHaupt"});
}

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(ChoosingTest)
#include "tst_frmChoosing.moc"
