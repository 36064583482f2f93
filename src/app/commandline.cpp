#include "commandline.h"

#include <cstdio>

#include <QCommandLineParser>

namespace gx {

namespace {

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The option as the player typed it, for the error line (the parser keeps only its name).
QString typed(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        QString bare = argument;
        while (bare.startsWith(u'-'))
            bare.remove(0, 1);
        if (argument.startsWith(u'-') && bare.section(u'=', 0, 0) == name)
            return argument;
    }
    return name;
}

// Qt's own options as QApplication takes them out of the command line, with one dash or two:
// these take the next argument as their value ...
const QStringList qtOptionsWithValue = {
    QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("qmljsdebugger"),
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("session"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"),
    // the X11 platform's
    QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("title"),
    QStringLiteral("icon"), QStringLiteral("name"), QStringLiteral("visual")};
// ... these may carry it after '=' instead ...
const QStringList qtOptionsWithEquals = {QStringLiteral("style"), QStringLiteral("stylesheet"),
                                         QStringLiteral("qmljsdebugger")};
// ... and these stand alone.
const QStringList qtSwitches = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                QStringLiteral("testability"), QStringLiteral("nograb"),
                                QStringLiteral("dograb"), QStringLiteral("qdevel"),
                                QStringLiteral("qdebug")};

// The command line without Qt's options: what is left is the game's to answer. An option of
// Qt's that lacks its value stays, and is refused as Qt would leave it.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList left = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--") { // the rest are arguments, not options
            left += arguments.mid(i);
            break;
        }
        QString name = argument;
        if (name.startsWith(u"--"))
            name.remove(0, 1);
        if (!name.startsWith(u'-') || name.startsWith(u"--")) {
            left << argument;
            continue;
        }
        name.remove(0, 1);
        if (qtSwitches.contains(name))
            continue;
        if (name.contains(u'=') && qtOptionsWithEquals.contains(name.section(u'=', 0, 0)))
            continue;
        if (qtOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        left << argument;
    }
    return left;
}

} // namespace

std::optional<int> answerCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single words with one dash ("-platform"), like these two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Gallivex, a horse-racing betting game for one to four players.\n"
        "The game keeps its files in the folder it starts in; the gallivex command starts it in\n"
        "$XDG_DATA_HOME/gallivex (~/.local/share/gallivex).\n"
        "Qt's own options (-platform, -display, -style, -reverse ...) work as in every Qt program."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    parser.addOption(help);
    parser.addOption(version);

    const bool parsed = parser.parse(withoutQtOptions(arguments));
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        QString what;
        if (!parser.unknownOptionNames().isEmpty())
            what = QStringLiteral("unknown option '%1'").arg(typed(arguments, parser.unknownOptionNames().first()));
        else if (!parsed)
            what = parser.errorText().chopped(1); // without Qt's full stop
        else
            what = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
        print(stderr, QStringLiteral("gallivex: %1 (try 'gallivex --help')\n").arg(what));
        return 2;
    }
    if (parser.isSet(help)) {
        // Qt names the program by the path it was started from; the player types "gallivex".
        const QString text = parser.helpText();
        print(stdout, QStringLiteral("Usage: gallivex [options]") + text.mid(text.indexOf(u'\n')));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Gallivex " GALLIVEX_VERSION "\n"));
        return 0;
    }
    return std::nullopt;
}

} // namespace gx
