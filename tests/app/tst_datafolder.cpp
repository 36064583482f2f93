// The player's data folder: made with its parents and entered, or the reason it cannot be, told
// in the player's language on the terminal as in the box; and the answers of the command line
// make no folder at all.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "app/datafolder.h"
#include "ui/translation.h"

using namespace gx;

namespace {

const QString folderLine = QStringLiteral("Gallivex cannot make or enter its folder for its files:\n");

// Back in the folder it started in, and without the launcher's variable, whatever a case did.
struct StartFolder {
    StartFolder() : path(QDir::currentPath()) {}
    ~StartFolder()
    {
        QDir::setCurrent(path);
        qunsetenv("GALLIVEX_FOLDER");
    }
    QString path;
};

// The game started as from a desktop's menu without a display: it answers on stderr alone.
QProcess* runGame(const QStringList& arguments, const QProcessEnvironment& env)
{
    auto* game = new QProcess;
    game->setProcessEnvironment(env);
    game->start(QString::fromLocal8Bit(qgetenv("GALLIVEX_BINARY")), arguments);
    game->waitForFinished(30000);
    return game;
}

QProcessEnvironment withoutDesktop()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    return env;
}

} // namespace

class tst_DataFolder : public QObject {
    Q_OBJECT
private slots:
    void problemText_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        const QString home = QStringLiteral("/home/ann/.local/share/gallivex");
        QTest::newRow("no folder at all")
            << QString() << 0 << "Gallivex has no folder for its files: neither XDG_DATA_HOME nor HOME is set.";
        QTest::newRow("disk full") << home << ENOSPC << folderLine + home + "\nThe disk is full.";
        QTest::newRow("quota") << home << EDQUOT << folderLine + home + "\nThe disk is full.";
        for (int error : {EROFS, EACCES, EPERM})
            QTest::addRow("refused %d", error)
                << home << error << folderLine + home + "\nThe disk is read-only there, or you may not write there.";
        for (int error : {ENOTDIR, EEXIST})
            QTest::addRow("in the way %d", error) << home << error << folderLine + home + "\nA file stands in its way.";
        QTest::newRow("in the system's words")
            << home << EIO << folderLine + home + "\n" + QString::fromLocal8Bit(std::strerror(EIO));
        // The player's folder is put in as it is, place holders and all.
        QTest::newRow("a folder named with %1 and %2")
            << QStringLiteral("/home/%1 %2/x") << ENOSPC << folderLine + "/home/%1 %2/x\nThe disk is full.";
    }
    void problemText()
    {
        QFETCH(QString, folder);
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(folderProblemText({folder, error}), text);
    }

    void makesAndEntersTheFolder()
    {
        StartFolder back;
        QTemporaryDir root;
        FolderProblem problem;
        // Without the launcher's variable the game works where it was started.
        QVERIFY(enterDataFolder(problem));
        QCOMPARE(QDir::currentPath(), back.path);

        const QString folder = root.path() + "/data/share/gallivex";
        qputenv("GALLIVEX_FOLDER", folder.toLocal8Bit());
        QVERIFY(enterDataFolder(problem));
        QCOMPARE(QDir::currentPath(), folder);
        QVERIFY(enterDataFolder(problem)); // made already: entered again
        QCOMPARE(problem.error, 0);

        qputenv("GALLIVEX_FOLDER", "");
        QVERIFY(!enterDataFolder(problem));
        QCOMPARE(problem.folder, QString());
        QCOMPARE(problem.error, 0);

        QFile file(root.path() + "/blocked");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        for (const QString& blocked : {root.path() + "/blocked", root.path() + "/blocked/gallivex"}) {
            qputenv("GALLIVEX_FOLDER", blocked.toLocal8Bit());
            QVERIFY(!enterDataFolder(problem));
            QCOMPARE(problem.folder, blocked);
            QVERIFY2(problem.error == ENOTDIR || problem.error == EEXIST, std::strerror(problem.error));
            QCOMPARE(QDir::currentPath(), folder);
        }
    }

    // The terminal's line says what the box says, in the player's language: one language a
    // message.
    void terminalLineInThePlayersLanguage()
    {
        QTranslator german;
        QVERIFY(loadGameTranslation(german, QStringLiteral("de")));
        const QString english = QStringLiteral(
            "Gallivex has no folder for its files: neither XDG_DATA_HOME nor HOME is set.");
        const QString said = german.translate("gx::DataFolder", english.toUtf8().constData());
        QVERIFY(!said.isEmpty() && said != english);
        for (const auto& [lang, text] : {std::pair{"de_DE.UTF-8", said}, {"C.UTF-8", english}}) {
            QProcessEnvironment env = withoutDesktop();
            env.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
            env.insert(QStringLiteral("GALLIVEX_FOLDER"), QString());
            std::unique_ptr<QProcess> game(runGame({}, env));
            QCOMPARE(game->exitCode(), 1);
            QCOMPARE(QString::fromUtf8(game->readAllStandardError()), "gallivex: " + text + "\n");
        }
    }

    // --help and --version need no folder, and make none.
    void answersMakeNoFolder()
    {
        QTemporaryDir root;
        const QString folder = root.path() + "/data/gallivex";
        for (const char* option : {"--help", "--version"}) {
            QProcessEnvironment env = withoutDesktop();
            env.insert(QStringLiteral("GALLIVEX_FOLDER"), folder);
            std::unique_ptr<QProcess> game(runGame({QString::fromLatin1(option)}, env));
            QCOMPARE(game->exitCode(), 0);
            QVERIFY(!game->readAllStandardOutput().isEmpty());
            QVERIFY2(!QDir(root.path() + "/data").exists(), option);
        }
    }
};

int main(int argc, char** argv)
{
    // The texts above are the English ones, whatever this machine's language.
    qputenv("LANGUAGE", "C");
    QCoreApplication app(argc, argv);
    tst_DataFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_datafolder.moc"
