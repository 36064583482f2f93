// One game per folder, in one process: a second start in the folder of a running game writes
// nothing, says so and brings the running game's window up; once that game has ended, the next
// start is a start like any other.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <sys/stat.h>
#include <tuple>

#include "support/filebytes.h"
#include "support/testcore.h"
#include "app/game.h"
#include "windows/frmStart.h"

using gx::test::WorkingFolder;

namespace {

// Every file of the folder with its bytes, inode and time of last change.
using Snapshot = std::map<QString, std::tuple<QByteArray, ino_t, long long>>;

Snapshot snapshot(const WorkingFolder& folder)
{
    Snapshot files;
    for (const QString& name : folder.files()) {
        struct stat info {};
        ::stat(QFile::encodeName(folder.path() + "/" + name).constData(), &info);
        files[name] = {folder.bytes(name), info.st_ino, info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
    }
    return files;
}

// Closes every box as it opens and notes its text and title. A plain timer started before the
// start that shows the box, since that start returns only once the box has closed. Given a
// window, it first waits a while for that window to come up from the taskbar, and notes
// whether it came while the box was open.
struct BoxCloser {
    explicit BoxCloser(QWidget* window = nullptr)
    {
        QObject::connect(&poll, &QTimer::timeout, [this, window] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            if (window) {
                // Whether it came in time is what upUnderTheBox records.
                const bool up = QTest::qWaitFor([&] { return !window->isMinimized(); }, 3000);
                upUnderTheBox = up && box->isVisible();
            }
            seen << box->text() << box->windowTitle();
            box->button(QMessageBox::Ok)->click();
            poll.start();
        });
        poll.start(5);
    }
    QTimer poll;
    QStringList seen;
    bool upUnderTheBox = false;
};

void endGame(gx::Game& game)
{
    game.shell().exitGame();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_Game : public QObject {
    Q_OBJECT
private slots:
    void secondStartLeavesTheRunningGameAlone()
    {
        WorkingFolder folder;
        auto running = std::make_unique<gx::Game>();
        QVERIFY(running->start());
        QWidget* front = running->shell().find<gx::frmStart>();
        QVERIFY(front);
        // The running game is in its first race, a write of its own under way. Every start file
        // holds other bytes than a start writes, so a start that rewrote any one would show.
        using namespace gx::test;
        folder.put("namen.dat", textFile(std::array{"Ann", "Computer 1", "Computer 2", "Computer 3"}));
        folder.put("money.dat", numberFile({5000, 5000, 5000, 5000}));
        folder.put("pleite.dat", numberFile({0, 1, 0, 0}));
        folder.put("speed.dat", numberFile({3}));
        folder.put("auto.dat", numberFile({1}));
        folder.put("ort.dat", numberFile({6}));
        folder.put(".money.dat.gallivex-unsaved-4711-0", numberFile({5200}));
        const Snapshot before = snapshot(folder);

        QWidget otherProgram;
        otherProgram.show();
        otherProgram.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &otherProgram);
        // The player had put the game away on the taskbar.
        front->showMinimized();
        QVERIFY(front->isMinimized());
        {
            BoxCloser boxes(front);
            gx::Game second;
            QVERIFY(!second.start());
            QCOMPARE(boxes.seen,
                     QStringList({"Gallivex is already running. Go on playing in its window.", "Gallivex"}));
            QVERIFY(!second.shell().anyOpen());
            // The running game came up first, so that the box stands over it.
            QVERIFY(boxes.upUnderTheBox);
        }
        QCOMPARE(snapshot(folder), before);
        QVERIFY(!front->isMinimized());

        // The running game has ended: the next start takes the folder and begins afresh. What
        // a write cut short left goes; the player's own copies, however named, stay.
        endGame(*running);
        running.reset();
        const QStringList players = {".highsc.dat.20261224.1", ".namen.dat.0.0", ".money.dat.4711.0"};
        for (const QString& name : players)
            folder.put(name, "mine");
        gx::Game next;
        QVERIFY(next.start());
        QCOMPARE(folder.bytes("money.dat"), QByteArray(" 0 \r\n").repeated(4));
        QCOMPARE(folder.bytes("namen.dat"), QByteArray("\r\n\r\n\r\n\r\n"));
        QVERIFY(!folder.exists(".money.dat.gallivex-unsaved-4711-0"));
        for (const QString& name : players)
            QCOMPARE(folder.bytes(name), QByteArray("mine"));
        QVERIFY(next.shell().find<gx::frmStart>());
        endGame(next);
    }
};

QTEST_MAIN(tst_Game)
#include "tst_game.moc"
