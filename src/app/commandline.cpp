#include "commandline.h"

#include <cstdio>

#include <QCommandLineParser>
#include <QTranslator>

#include "ui/translation.h"

namespace gx {

namespace {

// The answers come before the application: their texts are translated here, in the game's
// language, by a translator of their own.
class Texts {
public:
    Texts() { loadGameTranslation(translator_, systemGameLanguage()); }
    QString operator()(const char* text) const
    {
        const QString translated = translator_.translate("gx::CommandLine", text);
        return translated.isEmpty() ? QString::fromUtf8(text) : translated;
    }

private:
    QTranslator translator_;
};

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
    QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("qmljsdebugger"), QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("session"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),
    // the X11 platform's
    QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("title"), QStringLiteral("icon"),
    QStringLiteral("name"), QStringLiteral("visual")};
// ... these may carry it after '=' instead ...
const QStringList qtOptionsWithEquals = {QStringLiteral("style"), QStringLiteral("stylesheet"),
                                         QStringLiteral("qmljsdebugger")};
// ... and these stand alone.
const QStringList qtSwitches = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("testability"),
                                QStringLiteral("nograb"),  QStringLiteral("dograb"),      QStringLiteral("qdevel"),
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

// The game's options take no value: the one given one ("--version=3") is named as typed.
QString valueRefused(const QStringList& arguments, const QCommandLineParser& parser, const Texts& say)
{
    QString option;
    for (const QString& argument : arguments.mid(1)) {
        if (argument == u"--")
            break;
        if (argument.startsWith(u'-') && argument.contains(u'=')) {
            option = argument.section(u'=', 0, 0);
            break;
        }
    }
    if (option.isEmpty())
        return parser.errorText().chopped(1); // Qt's own, without its full stop
    return say(QT_TRANSLATE_NOOP("gx::CommandLine", "Unexpected value after '%1'")).arg(option);
}

} // namespace

std::optional<int> answerCommandLine(const QStringList& arguments)
{
    const Texts say;
    QCommandLineParser parser;
    // Qt's options are single words with one dash ("-platform"), like these two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: Shown in a terminal: keep each line within 80 columns, and the names and options as they are.
    parser.setApplicationDescription(say(QT_TRANSLATE_NOOP(
        "gx::CommandLine",
        "Gallivex, a horse-racing betting game for one to four players.\n"
        "The game keeps its files in the folder it starts in; the gallivex command starts it in\n"
        "$XDG_DATA_HOME/gallivex (~/.local/share/gallivex).\n"
        "Qt's own options (-platform, -display, -style, -reverse ...) work as in every Qt program.")));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  say(QT_TRANSLATE_NOOP("gx::CommandLine", "Shows this help and ends.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     say(QT_TRANSLATE_NOOP("gx::CommandLine", "Shows the version and ends.")));
    parser.addOption(help);
    parser.addOption(version);

    const QStringList left = withoutQtOptions(arguments);
    const bool parsed = parser.parse(left);
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        QString what;
        if (!parser.unknownOptionNames().isEmpty())
            what = say(QT_TRANSLATE_NOOP("gx::CommandLine", "unknown option '%1'"))
                       .arg(typed(arguments, parser.unknownOptionNames().first()));
        else if (!parsed)
            what = valueRefused(left, parser, say);
        else
            what = say(QT_TRANSLATE_NOOP("gx::CommandLine", "unexpected argument '%1'"))
                       .arg(parser.positionalArguments().first());
        print(stderr,
              say(QT_TRANSLATE_NOOP("gx::CommandLine", "gallivex: %1 (try 'gallivex --help')")).arg(what) + u'\n');
        return 2;
    }
    if (parser.isSet(help)) {
        // Qt names the program by the path it was started from; the player types "gallivex".
        // Qt's own heading is English before the application exists: the game says it.
        QStringList lines = parser.helpText().split(u'\n');
        //: The command and its options' word in brackets, as a terminal's usage line reads.
        lines[0] = say(QT_TRANSLATE_NOOP("gx::CommandLine", "Usage: gallivex [options]"));
        const qsizetype heading = lines.indexOf(QStringLiteral("Options:"));
        if (heading >= 0)
            lines[heading] = say(QT_TRANSLATE_NOOP("gx::CommandLine", "Options:"));
        print(stdout, lines.join(u'\n'));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("Gallivex " GALLIVEX_VERSION "\n"));
        return 0;
    }
    return std::nullopt;
}

} // namespace gx
