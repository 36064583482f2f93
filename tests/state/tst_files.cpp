// Whole-file reads and writes: atomic replacement, skipped equal writes, failures reported once.
#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "state/files.h"
#include "state/statefiles.h"
#include "support/testcore.h"

using namespace gx::state;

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

// Lets no file grow beyond limit bytes while it lives: a full disk, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

} // namespace

class TestFiles : public QObject {
    Q_OBJECT

    QStringList failures;

private slots:
    void init()
    {
        failures.clear();
        setWriteFailureHandler([this](const std::string& file) { failures << QString::fromStdString(file); });
    }
    void cleanup()
    {
        setWriteFailureHandler(nullptr);
    }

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
        folder.put("money.dat", " 5000 \r\n 5000 \r\n 5000 \r\n 5000 \r\n");
        QVERIFY(writeFile("money.dat", "-250 \r\n"));
        QCOMPARE(folder.bytes("money.dat"), QByteArray("-250 \r\n"));
        QVERIFY(writeFile("ort.dat", " 3 \r\n", true));
        QCOMPARE(folder.bytes("ort.dat"), QByteArray(" 3 \r\n"));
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
        QTest::newRow("disk full") << "full" << false;
        QTest::newRow("disk full, durable") << "full" << true;
        QTest::newRow("read-only folder") << "read-only" << false;
    }
    void failedWriteKeepsOldContent()
    {
        QFETCH(QString, cause);
        QFETCH(bool, durable);
        gx::test::WorkingFolder folder;
        const QByteArray old(" 5000 \r\n 5000 \r\n 5000 \r\n 5000 \r\n");
        folder.put("money.dat", old);
        const std::string longer = " 2147483647 \r\n 2147483647 \r\n 2147483647 \r\n 2147483647 \r\n";
        bool written = true;
        if (cause == "full") {
            FileSizeLimit limit(10);
            written = writeFile("money.dat", longer, durable);
        } else {
            if (::geteuid() == 0)
                QSKIP("root writes into a read-only folder");
            QCOMPARE(::chmod(".", 0500), 0);
            written = writeFile("money.dat", longer, durable);
            ::chmod(".", 0700);
        }
        QVERIFY(!written);
        QCOMPARE(folder.bytes("money.dat"), old);
        QCOMPARE(folder.files(), QStringList({"money.dat"}));
        QCOMPARE(failures, QStringList({"money.dat"}));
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

    // A full disk is told once per file, not at every timer pass, and again once it came back.
    void failureIsToldOnceUntilAWriteSucceeds()
    {
        gx::test::WorkingFolder folder;
        QDir dir(folder.path());
        QVERIFY(dir.mkdir("pleite.dat"));
        QVERIFY(!writeFile("pleite.dat", " 0 \r\n"));
        QVERIFY(!writeFile("pleite.dat", " 0 \r\n"));
        QVERIFY(!writeFile("pleite.dat", " 1 \r\n"));
        QCOMPARE(failures, QStringList({"pleite.dat"}));

        // Another file's failure is its own.
        QVERIFY(dir.mkdir("pl11.dat"));
        QVERIFY(!writeFile("pl11.dat", " 0 \r\n"));
        QCOMPARE(failures, QStringList({"pleite.dat", "pl11.dat"}));

        QVERIFY(dir.rmdir("pleite.dat"));
        QVERIFY(writeFile("pleite.dat", " 0 \r\n"));
        QCOMPARE(folder.bytes("pleite.dat"), QByteArray(" 0 \r\n"));
        QVERIFY(!writeFile("pl11.dat", " 0 \r\n"));
        QCOMPARE(failures.size(), 2);

        QVERIFY(QFile::remove(folder.path() + "/pleite.dat"));
        QVERIFY(dir.mkdir("pleite.dat"));
        QVERIFY(!writeFile("pleite.dat", " 0 \r\n"));
        QCOMPARE(failures, QStringList({"pleite.dat", "pl11.dat", "pleite.dat"}));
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

    // What a crash between a temporary's creation and its rename leaves is swept at start-up;
    // anything that is not exactly such a leftover of a state file stays.
    void leftoverTemporariesAreSwept()
    {
        gx::test::WorkingFolder folder;
        const QStringList leftovers = {".money.dat.4711.0", ".highsc.dat.12.3", ".pl43.dat.1.99"};
        const QStringList kept = {"money.dat", ".money.dat.x.1", ".money.dat.12", ".notes.dat.1.2",
                                  "money.dat.1.2", ".highsc.dat.12.3.bak"};
        for (const QString& name : leftovers + kept)
            folder.put(name, "x");
        QCOMPARE(gx::state::removeLeftoverTemporaries(), 3);
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(folder.files(), expected);
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
