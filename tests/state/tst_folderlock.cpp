// One game per folder: the folder lock is held by one run, by any path to the folder, leaves
// no file, and goes with its process however that ends, never to a program it starts.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "state/folderlock.h"
#include "support/testcore.h"

using gx::state::FolderLock;
using Status = FolderLock::Status;

extern char** environ;

namespace {
// A child process that is killed and reaped however the test case ends, so that a failed
// check never leaves it running (ctest would wait on it for ever).
class Child {
public:
    Child() = default;
    explicit Child(pid_t pid) : pid_(pid) {}
    ~Child() { end(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child& operator=(pid_t pid)
    {
        end();
        pid_ = pid;
        return *this;
    }
    void end()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};
} // namespace

class tst_FolderLock : public QObject {
    Q_OBJECT
private slots:
    void oneRunHoldsTheFolder()
    {
        gx::test::WorkingFolder folder;
        QTemporaryDir elsewhere;
        QVERIFY(QFile::link(folder.path(), elsewhere.filePath("link")));
        {
            FolderLock first;
            QCOMPARE(first.status(), Status::held);
            QVERIFY(!first.key().empty());

            FolderLock second;
            QCOMPARE(second.status(), Status::taken);
            QCOMPARE(second.key(), first.key());
            // The same folder by another road is the same folder.
            FolderLock byLink(elsewhere.filePath("link").toStdString());
            QCOMPARE(byLink.status(), Status::taken);
            QCOMPARE(byLink.key(), first.key());

            FolderLock other(elsewhere.path().toStdString());
            QCOMPARE(other.status(), Status::held);
            QVERIFY(other.key() != first.key());

            QCOMPARE(folder.files(), QStringList());
        }
        QCOMPARE(FolderLock().status(), Status::held);
    }

    void aKilledRunLetsGo()
    {
        gx::test::WorkingFolder folder;
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            FolderLock lock;
            const char held = lock.status() == Status::held ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            for (;;)
                ::pause();
        }
        Child child(pid);
        char held = 0;
        QCOMPARE(::read(ready[0], &held, 1), ssize_t(1));
        ::close(ready[0]);
        ::close(ready[1]);
        QCOMPARE(held, 'y');
        QCOMPARE(FolderLock().status(), Status::taken);

        child.end();
        QCOMPARE(FolderLock().status(), Status::held);
    }

    void aProgramTheGameStartsDoesNotHoldTheFolder()
    {
        gx::test::WorkingFolder folder;
        Child program;
        {
            FolderLock lock;
            QCOMPARE(lock.status(), Status::held);
            // The program says when it runs: the kernel lets the starting side go on before
            // it has closed what the new program must not keep.
            int running[2];
            QCOMPARE(::pipe(running), 0);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_adddup2(&actions, running[1], STDOUT_FILENO);
            char sh[] = "sh", c[] = "-c", script[] = "echo; exec sleep 60";
            char* argv[] = {sh, c, script, nullptr};
            pid_t pid = -1;
            const int spawned = ::posix_spawnp(&pid, "sh", &actions, nullptr, argv, environ);
            posix_spawn_file_actions_destroy(&actions);
            program = pid;
            QCOMPARE(spawned, 0);
            ::close(running[1]);
            char line = 0;
            QCOMPARE(::read(running[0], &line, 1), ssize_t(1));
            ::close(running[0]);
        }
        const Status after = FolderLock().status();
        program.end();
        QCOMPARE(after, Status::held);
    }

    void aFolderThatCannotBeOpenedIsPlayedUnguarded()
    {
        gx::test::WorkingFolder folder;
        FolderLock lock("no such folder");
        QCOMPARE(lock.status(), Status::unguarded);
        QVERIFY(lock.key().empty());
    }
};

QTEST_GUILESS_MAIN(tst_FolderLock)
#include "tst_folderlock.moc"
