// The start window writes the start values at once and hands over to the idle window; the
// pictures the windows show at the usual scale come drawn by the build.
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QResource>
#include <QTest>

#include "support/fakes.h"
#include "ui/picture.h"
#include "ui/svgpicture.h"
#include "windows/frmChoosing.h"
#include "windows/frmInfo.h"
#include "windows/frmLeer.h"
#include "windows/frmRennen.h"
#include "windows/frmStart.h"

using gx::test::GameFixture;

// The start window writes its files while it loads, so several tests only open it and then look at
// the folder.
class tst_frmStart : public QObject {
    Q_OBJECT
private slots:
    void loadWritesTheSixStartFiles()
    {
        GameFixture f;
        f.shell.open<gx::frmStart>();
        // The whole list is compared, so a file too many fails as well as one too few.
        QCOMPARE(f.folder.files(),
                 QStringList({"auto.dat", "money.dat", "namen.dat", "ort.dat", "pleite.dat", "speed.dat"}));
        // Numbers are stored with a blank on either side and CR LF after them; names stand bare,
        // so an empty name is just a line end.
        QCOMPARE(f.folder.bytes("pleite.dat"), QByteArray(" 0 \r\n 0 \r\n 0 \r\n 0 \r\n"));
        QCOMPARE(f.folder.bytes("speed.dat"), QByteArray(" 2 \r\n"));
        QCOMPARE(f.folder.bytes("auto.dat"), QByteArray(" 0 \r\n"));
        QCOMPARE(f.folder.bytes("ort.dat"), QByteArray(" 1 \r\n"));
        QCOMPARE(f.folder.bytes("money.dat"), QByteArray(" 0 \r\n 0 \r\n 0 \r\n 0 \r\n"));
        QCOMPARE(f.folder.bytes("namen.dat"), QByteArray("\r\n\r\n\r\n\r\n"));
    }

    // Every window but the help window finds each of its pictures at the usual scale drawn by
    // the build, pixel for pixel as the game draws it from its SVG, and the build draws no
    // other: a player's first start and first race draw no SVG.
    void picturesDrawnByTheBuild()
    {
        GameFixture f;
        // Names in the form path@widthxheight, as they stand below :/drawn.
        QStringList wanted;
        // The icon is added by hand, since it is no Picture inside a window and the search below
        // would not find it.
        for (int side : gx::iconSides)
            wanted << QStringLiteral("icon.svg@%1x%1").arg(side);
        // Adds every picture of a window at the size it has there, then closes the window. A
        // window without pictures fails, as it would add nothing to check.
        const auto shown = [&](QWidget* window) {
            QVERIFY(window);
            const auto pictures = window->findChildren<gx::Picture*>();
            QVERIFY(!pictures.isEmpty());
            for (const gx::Picture* picture : pictures) {
                // Cuts off the leading :/ so that the path fits the names below :/drawn.
                QString resource = picture->resource().mid(2);
                const QString size = QStringLiteral("@%1x%2").arg(picture->width()).arg(picture->height());
                // This frame must go in first, because the replace below changes resource itself.
                wanted << resource + size;
                // A running horse shows its second frame every other tick.
                if (resource.startsWith(QLatin1String("horses/")))
                    wanted << resource.replace(QLatin1String("a.svg"), QLatin1String("b.svg")) + size;
            }
            window->close();
        };
        shown(f.shell.open<gx::frmStart>());
        shown(f.shell.open<gx::frmLeer>());
        shown(f.shell.open<gx::frmRennen>());
        shown(f.shell.open<gx::frmInfo>());
        shown(f.shell.open<gx::frmChoosing>());
        // Several windows may show the same picture at the same size, while the build holds it
        // once. Both lists are sorted so that only their contents count.
        wanted.removeDuplicates();
        wanted.sort();
        QStringList found;
        for (QDirIterator it(QStringLiteral(":/drawn"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            found << it.next().mid(QStringLiteral(":/drawn/").size());
        found.sort();
        QCOMPARE(found, wanted);
        // Splits a name back into path, width and height.
        static const QRegularExpression name(QStringLiteral("^(.+)@(\\d+)x(\\d+)$"));
        for (const QString& picture : wanted) {
            const auto parts = name.match(picture);
            const QSize pixels(parts.captured(2).toInt(), parts.captured(3).toInt());
            // Draws the SVG afresh at that size, for comparison with the bytes the build has
            // stored.
            const QImage drawn = gx::drawSvg(QStringLiteral(":/") + parts.captured(1), pixels);
            const QByteArray bytes = QResource(QStringLiteral(":/drawn/") + picture).uncompressedData();
            QCOMPARE(bytes.size(), drawn.sizeInBytes());
            QVERIFY2(bytes == QByteArray(reinterpret_cast<const char*>(drawn.constBits()), drawn.sizeInBytes()),
                     qPrintable(picture + " is not drawn as the game draws it"));
        }
    }

    void restartResetsOptionsButKeepsTheRest()
    {
        GameFixture f;
        // All four files hold something other than the start values, so a reset and a file left
        // alone can be told apart.
        f.folder.put("speed.dat", " 3 \r\n");
        f.folder.put("auto.dat", " 1 \r\n");
        const QByteArray list("Ann\r\nAnonym\r\nAnonym\r\nAnonym\r\nAnonym\r\n 9000 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
        f.folder.put("highsc.dat", list);
        f.folder.put("hum.dat", " 3 \r\n");
        f.shell.open<gx::frmStart>();
        QCOMPARE(f.folder.bytes("speed.dat"), QByteArray(" 2 \r\n"));
        QCOMPARE(f.folder.bytes("auto.dat"), QByteArray(" 0 \r\n"));
        QCOMPARE(f.folder.bytes("highsc.dat"), list);
        QCOMPARE(f.folder.bytes("hum.dat"), QByteArray(" 3 \r\n"));
    }

    void startShowsTheIdleWindowBehindTheStartMessage()
    {
        GameFixture f;
        auto* start = f.shell.open<gx::frmStart>();
        bool idleBehindBox = false;
        // The order can only be seen at the moment the box appears, so the hook looks then and
        // keeps the answer. It has to be in place before the key is pressed.
        f.messages.onBox = [&](const auto&) {
            idleBehindBox = f.shell.find<gx::frmLeer>() && !f.shell.find<gx::frmStart>();
        };
        QTest::keyClick(start->Command1, Qt::Key_Space);
        QCOMPARE(f.messages.texts(), QStringList("Choose 'New Game' from the File-Menu to start a new game."));
        QCOMPARE(f.messages.boxes.first().title, QString());
        QVERIFY(idleBehindBox);
        gx::test::settle();
        QVERIFY(!f.ended);
    }

    void enterPressesStart()
    {
        GameFixture f;
        auto* start = f.shell.open<gx::frmStart>();
        QVERIFY(start->Command1->isDefault());
        // The key goes to the window and not to the button, so it works only by way of the default
        // button.
        QTest::keyClick(start, Qt::Key_Return);
        QVERIFY(f.shell.find<gx::frmLeer>());
    }

    void closingTheStartWindowEndsTheGame()
    {
        GameFixture f;
        auto* start = f.shell.open<gx::frmStart>();
        start->close();
        gx::test::settle();
        QVERIFY(f.ended);
        // Closing is not the same as pressing the button: the game ends and no idle window
        // follows, though the files written on loading remain.
        QVERIFY(!f.shell.find<gx::frmLeer>());
        QVERIFY(f.folder.exists("namen.dat"));
    }
};

QTEST_MAIN(tst_frmStart)
#include "tst_frmStart.moc"
