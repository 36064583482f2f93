// Whole-file reads and writes: atomic replacement, skipped equal writes, every failure reported
// with its cause.
#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "state/files.h"
#include "state/folderlock.h"
#include "state/statefiles.h"
#include "support/filebytes.h"
#include "support/testcore.h"

using namespace gx::state;
using gx::test::FileSizeLimit;

namespace {

QByteArray bytes(const std::string& s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

ino_t inode(const char* name)
{
    struct stat info {};
    return ::stat(name, &info) == 0 ? info.st_ino : 0;
}

// Runs step in a child process (which may then give up root, or see a mount of its own) and
// returns what it returned; -1 when the child could not run it.
int inChild(const std::function<int()>& step)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const int result = step();
        (void)!::write(pipe[1], &result, sizeof result);
        ::_exit(0);
    }
    ::close(pipe[1]);
    int result = -1;
    if (child < 0 || ::read(pipe[0], &result, sizeof result) != ssize_t(sizeof result))
        result = -1;
    ::close(pipe[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return result;
}

// The error a write of money.dat met in the child, 0 when it was stored, -2 when the child
// could not set the folder up as asked.
int childWriteError(const std::function<bool()>& setUp)
{
    return inChild([&] {
        if (!setUp())
            return -2;
        int heard = 0;
        setWriteFailureHandler([&](const std::string&, int error) { heard = error; });
        return writeFile("money.dat", " 1 \r\n") ? 0 : heard;
    });
}

// The working folder as a read-only mount of itself, in a mount namespace of the child's own.
bool readOnlyFolder()
{
    const std::string here = QDir::currentPath().toStdString();
    return ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && ::mount(here.c_str(), here.c_str(), nullptr, MS_BIND, nullptr) == 0
           && ::mount(nullptr, here.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0
           && ::chdir(here.c_str()) == 0;
}

// A folder the player may not write in: root gives up its rights first, since it may write
// anywhere.
bool notAllowedFolder()
{
    if (::geteuid() != 0)
        return ::chmod(".", 0500) == 0;
    const gid_t nogroup = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(nogroup) == 0 && ::setuid(65534) == 0;
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT

    QStringList failures;
    QList<int> errors;

private slots:
    void init()
    {
        failures.clear();
        errors.clear();
        setWriteFailureHandler([this](const std::string& file, int error) {
            failures << QString::fromStdString(file);
            errors << error;
        });
    }
    void cleanup() { setWriteFailureHandler(nullptr); }

    void readsWhatIsThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain file") << "file" << true << QByteArray(" 2 \r\n\0\xE9", 7);
        QTest::newRow("empty file") << "empty" << true << QByteArray();
        QTest::newRow("missing") << "missing" << false << QByteArray();
        QTest::newRow("folder") << "folder" << false << QByteArray();
        QTest::newRow("pipe") << "pipe" << false << QByteArray();
        QTest::newRow("no permission") << "unreadable" << false << QByteArray();
        QTest::newRow("far too large") << "huge" << false << QByteArray();
    }
    void readsWhatIsThere()
    {
        QFETCH(QString, kind);
        QFETCH(bool, readable);
        QFETCH(QByteArray, expected);
        gx::test::WorkingFolder folder;
        if (kind == "file")
            folder.put("speed.dat", expected);
        else if (kind == "empty")
            folder.put("speed.dat", {});
        else if (kind == "folder")
            QVERIFY(QDir(folder.path()).mkdir("speed.dat"));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo("speed.dat", 0600), 0);
        else if (kind == "huge")
            folder.put("speed.dat", QByteArray(qsizetype(maxFileSize) + 1, ' '));
        else if (kind == "unreadable") {
            if (::geteuid() == 0)
                QSKIP("root reads any file");
            folder.put("speed.dat", " 2 \r\n");
            QCOMPARE(::chmod("speed.dat", 0200), 0);
        }
        const auto read = readFile("speed.dat");
        QCOMPARE(read.has_value(), readable);
        if (readable)
            QCOMPARE(bytes(*read), expected);
    }

    void replacesWholeContentAndLeavesNoTemporaryFile()
    {
        gx::test::WorkingFolder folder;
        folder.put("money.dat", gx::test::numberFile({5000, 5000, 5000, 5000}));
        QVERIFY(writeFile("money.dat", gx::test::numberBytes(-250).toStdString()));
        QCOMPARE(folder.bytes("money.dat"), gx::test::numberBytes(-250));
        QVERIFY(writeFile("ort.dat", gx::test::numberBytes(3).toStdString(), true));
        QCOMPARE(folder.bytes("ort.dat"), gx::test::numberBytes(3));
        QVERIFY(writeFile("namen.dat", ""));
        QVERIFY(folder.exists("namen.dat"));
        QCOMPARE(folder.bytes("namen.dat"), QByteArray());
        QCOMPARE(folder.files(), QStringList({"money.dat", "namen.dat", "ort.dat"}));
        QVERIFY(failures.isEmpty());
    }

    // Equal bytes leave the very same file in place; new bytes come as a new file, never
    // as the old one rewritten where a crash could tear it.
    void skipsEqualWriteAndReplacesOtherwise()
    {
        gx::test::WorkingFolder folder;
        QVERIFY(writeFile("pleite.dat", " 0 \r\n 0 \r\n 0 \r\n 0 \r\n"));
        const ino_t first = inode("pleite.dat");
        QVERIFY(first != 0);
        struct stat before {};
        QCOMPARE(::stat("pleite.dat", &before), 0);

        QVERIFY(writeFile("pleite.dat", " 0 \r\n 0 \r\n 0 \r\n 0 \r\n"));
        QVERIFY(writeFile("pleite.dat", " 0 \r\n 0 \r\n 0 \r\n 0 \r\n", true));
        struct stat after {};
        QCOMPARE(::stat("pleite.dat", &after), 0);
        QCOMPARE(after.st_ino, first);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

        QVERIFY(writeFile("pleite.dat", " 1 \r\n 0 \r\n 0 \r\n 0 \r\n"));
        QVERIFY(inode("pleite.dat") != first);
        QCOMPARE(folder.bytes("pleite.dat"), QByteArray(" 1 \r\n 0 \r\n 0 \r\n 0 \r\n"));
    }

    void newFileTakesTheUsualRights()
    {
        gx::test::WorkingFolder folder;
        const mode_t mask = ::umask(022);
        QVERIFY(writeFile("hum.dat", " 2 \r\n"));
        ::umask(mask);
        struct stat info {};
        QCOMPARE(::stat("hum.dat", &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0644));
    }

    void failedWriteKeepsOldContent_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("durable");
        QTest::addColumn<int>("error");
        QTest::newRow("disk full") << "full" << false << EFBIG;
        QTest::newRow("disk full, durable") << "full" << true << EFBIG;
        QTest::newRow("folder gone") << "gone" << false << ENOENT;
        QTest::newRow("folder gone, durable") << "gone" << true << ENOENT;
    }
    void failedWriteKeepsOldContent()
    {
        QFETCH(QString, cause);
        QFETCH(bool, durable);
        QFETCH(int, error);
        gx::test::WorkingFolder folder;
        const QByteArray old = gx::test::numberFile({5000, 5000, 5000, 5000});
        folder.put("money.dat", old);
        const std::string longer = gx::test::numberFile({INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}).toStdString();
        bool written = true;
        if (cause == "full") {
            FileSizeLimit limit(10);
            written = writeFile("money.dat", longer, durable);
            QCOMPARE(folder.bytes("money.dat"), old);
            QCOMPARE(folder.files(), QStringList({"money.dat"}));
        } else {
            // The player removed the game's folder while it runs.
            const QString moved = folder.path() + ".moved";
            QVERIFY(QDir().rename(folder.path(), moved));
            QVERIFY(QDir(moved).removeRecursively());
            written = writeFile("money.dat", longer, durable);
            QVERIFY(QDir().mkpath(folder.path())); // for the folder's own clean-up
        }
        QVERIFY(!written);
        QCOMPARE(failures, QStringList({"money.dat"}));
        QCOMPARE(errors, QList<int>({error}));
    }

    // Within a run the game plays by what it meant to write: a file whose write failed reads as
    // that write meant it, until a write of it succeeds, while the disk keeps the old bytes.
    void failedWriteReadsAsMeant()
    {
        const auto read = [](const char* name) { return bytes(readFile(name).value_or("<none>")); };
        gx::test::WorkingFolder folder;
        folder.put("results.dat", "Floyd\r\n");
        folder.put("ort.dat", " 1 \r\n");
        {
            FileSizeLimit limit(10);
            QVERIFY(!writeFile("results.dat", "Louis\r\nSimon\r\n"));
            QVERIFY(!writeFile("results.dat", "Simon\r\nLouis\r\n"));
            QVERIFY(writeFile("ort.dat", " 5 \r\n"));
        }
        QCOMPARE(folder.bytes("results.dat"), QByteArray("Floyd\r\n"));
        QCOMPARE(read("results.dat"), QByteArray("Simon\r\nLouis\r\n"));
        QCOMPARE(read("ort.dat"), QByteArray(" 5 \r\n"));
        QCOMPARE(bytes(lastWritten("results.dat").value_or("")), QByteArray("Simon\r\nLouis\r\n"));
        {
            // Another folder's file of the same name is its own.
            gx::test::WorkingFolder other;
            other.put("results.dat", "E.T.\r\n");
            QCOMPARE(read("results.dat"), QByteArray("E.T.\r\n"));
            QVERIFY(!lastWritten("results.dat"));
        }
        // A write that succeeds, even one skipped for the disk's equal bytes, ends it: the disk
        // is read again, as it stands.
        QVERIFY(writeFile("results.dat", "Floyd\r\n"));
        QCOMPARE(read("results.dat"), QByteArray("Floyd\r\n"));
        folder.put("results.dat", "Dark Marry\r\n");
        QCOMPARE(read("results.dat"), QByteArray("Dark Marry\r\n"));
        QCOMPARE(bytes(lastWritten("results.dat").value_or("")), QByteArray("Floyd\r\n"));
        QCOMPARE(failures, QStringList({"results.dat", "results.dat"}));
    }

    // A folder that cannot be written: read-only (a mount; chmod stops nobody who is root)
    // or not the player's to write in. The old content stays and the system's cause is told.
    void refusedFolderTellsItsCause_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("error");
        QTest::newRow("read-only") << "read-only" << EROFS;
        QTest::newRow("not allowed") << "not allowed" << EACCES;
    }
    void refusedFolderTellsItsCause()
    {
        QFETCH(QString, cause);
        QFETCH(int, error);
        gx::test::WorkingFolder folder;
        folder.put("money.dat", " 5000 \r\n");
        const int heard = childWriteError(cause == "read-only" ? readOnlyFolder : notAllowedFolder);
        ::chmod(".", 0700);
        if (heard == -2)
            QSKIP("this machine lets no test make such a folder");
        QCOMPARE(heard, error);
        QCOMPARE(folder.bytes("money.dat"), QByteArray(" 5000 \r\n"));
        QCOMPARE(folder.files(), QStringList({"money.dat"}));
    }

    void folderInTheFilesPlaceFails()
    {
        gx::test::WorkingFolder folder;
        QVERIFY(QDir(folder.path()).mkpath("highsc.dat/inner"));
        QVERIFY(!writeFile("highsc.dat", "Anonym\r\n", true));
        QVERIFY(QDir(folder.path() + "/highsc.dat/inner").exists());
        QCOMPARE(folder.files(), QStringList());
        QCOMPARE(failures, QStringList({"highsc.dat"}));
    }

    // Every failure is told, the same file's as often as it fails: a new game whose names
    // cannot be stored must say so however often that file failed before.
    void everyFailureIsTold()
    {
        gx::test::WorkingFolder folder;
        QDir dir(folder.path());
        QVERIFY(dir.mkdir("pleite.dat"));
        QVERIFY(!writeFile("pleite.dat", " 0 \r\n"));
        QVERIFY(!writeFile("pleite.dat", " 0 \r\n"));
        QVERIFY(!writeFile("pleite.dat", " 1 \r\n"));
        QVERIFY(dir.mkdir("pl11.dat"));
        QVERIFY(!writeFile("pl11.dat", " 0 \r\n"));
        QCOMPARE(failures, QStringList({"pleite.dat", "pleite.dat", "pleite.dat", "pl11.dat"}));
        QCOMPARE(errors, QList<int>({EISDIR, EISDIR, EISDIR, EISDIR}));

        QVERIFY(dir.rmdir("pleite.dat"));
        QVERIFY(writeFile("pleite.dat", " 0 \r\n"));
        QCOMPARE(folder.bytes("pleite.dat"), QByteArray(" 0 \r\n"));
        QCOMPARE(failures.size(), 4);
    }

    // A write skipped because the file already holds its bytes counts as a success.
    void skippedWriteEndsAFailure()
    {
        gx::test::WorkingFolder folder;
        folder.put("speed.dat", " 2 \r\n");
        {
            FileSizeLimit limit(2);
            QVERIFY(!writeFile("speed.dat", " 3 \r\n"));
        }
        QVERIFY(writeFile("speed.dat", " 2 \r\n"));
        {
            FileSizeLimit limit(2);
            QVERIFY(!writeFile("speed.dat", " 3 \r\n"));
        }
        QCOMPARE(failures, QStringList({"speed.dat", "speed.dat"}));
    }

    void noHandlerIsNoHarm()
    {
        gx::test::WorkingFolder folder;
        setWriteFailureHandler(nullptr);
        QVERIFY(QDir(folder.path()).mkdir("auto.dat"));
        QVERIFY(!writeFile("auto.dat", " 0 \r\n"));
    }

    // What a crash between a temporary's creation and its rename leaves is swept at start-up,
    // by the run that holds the folder; anything that is not exactly such a leftover of a state
    // file stays: a player's own copies too, whatever they look like.
    void leftoverTemporariesAreSwept()
    {
        gx::test::WorkingFolder folder;
        // clang-format off
        const QStringList leftovers = {".money.dat.gallivex-unsaved-4711-0", ".highsc.dat.gallivex-unsaved-12-3",
                                       ".pl43.dat.gallivex-unsaved-1-99"};
        const QStringList kept = {"money.dat", ".highsc.dat.20261224.1", ".namen.dat.0.0", ".money.dat.4711.0",
                                  ".money.dat.gallivex-unsaved-x-1", ".money.dat.gallivex-unsaved-12",
                                  ".notes.dat.gallivex-unsaved-1-2", "money.dat.gallivex-unsaved-1-2",
                                  ".highsc.dat.gallivex-unsaved-12-3.bak"};
        // clang-format on
        for (const QString& name : leftovers + kept)
            folder.put(name, "x");
        QStringList expected = kept;
        expected.sort();
        QStringList all = leftovers + kept;
        all.sort();
        {
            // Another run holds the folder: one of these may be its write under way.
            FolderLock running;
            FolderLock second;
            QCOMPARE(second.status(), FolderLock::Status::taken);
            QCOMPARE(gx::state::removeLeftoverTemporaries(second), 0);
            QCOMPARE(folder.files(), all);
        }
        FolderLock lock;
        QCOMPARE(lock.status(), FolderLock::Status::held);
        QCOMPARE(gx::state::removeLeftoverTemporaries(lock), 3);
        QCOMPARE(folder.files(), expected);
    }

    // The game's own temporaries are what the sweep takes; what a write leaves while it runs
    // carries that name.
    void temporaryCarriesTheGamesMark()
    {
        gx::test::WorkingFolder folder;
        const pid_t child = ::fork();
        if (child == 0) {
            // Killed by its first byte, after the temporary was made: what a crash leaves.
            ::signal(SIGXFSZ, SIG_DFL);
            rlimit none{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &none);
            writeFile("speed.dat", " 2 \r\n");
            ::_exit(1);
        }
        QVERIFY(child > 0);
        ::waitpid(child, nullptr, 0);
        const QStringList left = folder.files();
        QCOMPARE(left.size(), 1);
        QVERIFY2(left[0].startsWith(QStringLiteral(".speed.dat.gallivex-unsaved-%1-").arg(child)), qPrintable(left[0]));
        FolderLock lock;
        QCOMPARE(gx::state::removeLeftoverTemporaries(lock), 1);
        QVERIFY(folder.files().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
