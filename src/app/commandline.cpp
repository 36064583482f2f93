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

} // namespace

std::optional<int> answerCommandLine(const QStringList& arguments, QtOptions qt)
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

    const bool parsed = parser.parse(arguments);
    const bool clean = parsed && parser.positionalArguments().isEmpty();
    if (!clean && qt == QtOptions::Present)
        return std::nullopt; // what is left may be Qt's: QApplication takes it out first

    if (!clean) {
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
