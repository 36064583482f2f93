#include "datafolder.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/translation.h"

namespace gx {

namespace {

// mkdir -p: each folder of the path in turn; 0 or the error that stopped it.
int makeFolder(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            return errno;
        if (slash == std::string::npos)
            return 0;
    }
}

// In the game's language, with or without the application: the terminal's line comes before
// there is one, and it says what the box says.
QString translated(const char* text)
{
    static QTranslator translator;
    static const bool loaded = loadGameTranslation(translator, systemGameLanguage());
    if (!loaded)
        return QString::fromUtf8(text);
    const QString found = translator.translate("gx::DataFolder", text);
    return found.isEmpty() ? QString::fromUtf8(text) : found;
}

} // namespace

bool enterDataFolder(FolderProblem& problem)
{
    const char* named = std::getenv("GALLIVEX_FOLDER");
    if (!named)
        return true;
    problem.folder = QString::fromLocal8Bit(named);
    if (!*named) {
        problem.error = 0;
        return false;
    }
    const std::string folder = named;
    problem.error = makeFolder(folder);
    // mkdir says EEXIST for a file in the folder's place; chdir then tells what stands there.
    if (problem.error == 0 && ::chdir(folder.c_str()) != 0)
        problem.error = errno;
    return problem.error == 0;
}

QString folderProblemText(const FolderProblem& problem)
{
    if (problem.folder.isEmpty())
        return translated(QT_TRANSLATE_NOOP(
            "gx::DataFolder", "Gallivex has no folder for its files: neither XDG_DATA_HOME nor HOME is set."));
    QString cause;
    switch (problem.error) {
    case ENOSPC:
    case EDQUOT: cause = translated(QT_TRANSLATE_NOOP("gx::DataFolder", "The disk is full.")); break;
    case EROFS:
    case EACCES:
    case EPERM:
        cause = translated(
            QT_TRANSLATE_NOOP("gx::DataFolder", "The disk is read-only there, or you may not write there."));
        break;
    case ENOTDIR:
    case EEXIST: cause = translated(QT_TRANSLATE_NOOP("gx::DataFolder", "A file stands in its way.")); break;
    default: // in the system's own words
        cause = QString::fromLocal8Bit(std::strerror(problem.error));
        break;
    }
    // Both at once: a folder whose name holds "%2" stays as it is.
    return translated(
               QT_TRANSLATE_NOOP("gx::DataFolder", "Gallivex cannot make or enter its folder for its files:\n%1\n%2"))
        .arg(problem.folder, cause);
}

} // namespace gx
