// The monkey's command line: a campaign over seeds, the replay of kept cases, and shrinking.
//
//   gallivex_monkey --seconds S [--seed N] [--events E] [--log FILE] [--out DIR] [--shrink-seconds T] [--shrink-jobs J]
//       plays seeds N, N+1, … for S seconds, at most E events each; on a failure it prints the
//       seed, keeps the events in DIR, shrinks them and prints the shortest list that still fails;
//       with --keep-going it goes on with the next seed and shrinks each kind of failure at the end
//   gallivex_monkey --replay FILE|DIR … [--result FILE] [--quiet] [--trace]
//       plays each kept list (every *.txt of a folder); fails when one of them fails; --trace
//       tells after each event what is open, to write a list by hand
//   gallivex_monkey --shrink FILE --category C [--out DIR] [--shrink-seconds T] [--shrink-jobs J]
//       shrinks a kept list, for instance the log of a run the sanitizers stopped ("crash")
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

#include "monkey.h"
#include "ui/accessibility.h"

using namespace gx::monkey;

namespace {

QTextStream out(stdout);

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// A list played in a process of its own, so a sanitizer report or a crash ends only that one.
class ApartReplay {
public:
    explicit ApartReplay(const Script& script)
    {
        writeScript(dir_.filePath(QStringLiteral("events.txt")), script, QString());
        child_.setStandardOutputFile(QProcess::nullDevice());
        child_.setStandardErrorFile(QProcess::nullDevice());
        child_.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--replay"), dir_.filePath(QStringLiteral("events.txt")),
                      QStringLiteral("--result"), dir_.filePath(QStringLiteral("result.txt")),
                      QStringLiteral("--quiet")});
    }
    ~ApartReplay()
    {
        if (child_.state() != QProcess::NotRunning) {
            child_.kill();
            child_.waitForFinished();
        }
    }
    ApartReplay(const ApartReplay&) = delete;
    ApartReplay& operator=(const ApartReplay&) = delete;

    // The category of its failure, "clean", or "crash" when it left no result.
    QString outcome()
    {
        if (!child_.waitForFinished(20 * 60 * 1000)) {
            child_.kill();
            child_.waitForFinished();
        }
        QFile file(dir_.filePath(QStringLiteral("result.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("crash");
        return QString::fromUtf8(file.readAll()).trimmed();
    }

private:
    QTemporaryDir dir_;
    QProcess child_;
};

Script without(const Script& script, std::size_t from, std::size_t count)
{
    Script rest{script.seed, {}};
    for (std::size_t i = 0; i < script.events.size(); ++i)
        if (i < from || i >= from + count)
            rest.events.push_back(script.events[i]);
    return rest;
}

// Delta debugging: drops ever smaller runs of events while the list still fails the same way.
// A replay plays in real time, races and all, so the candidates of a round play side by side,
// `jobs` at once; the first of them (in list order) that still fails wins.
Script shrink(const Script& failing, const QString& category, int seconds, int jobs)
{
    const qint64 deadline = now() + seconds * 1000LL;
    Script best = failing;
    int trials = 0;
    std::size_t parts = 2;
    out << "Shrinking " << best.events.size() << " events (at most " << seconds << " s, " << jobs
        << " replays at once) ..." << Qt::endl;
    while (best.events.size() >= 2 && now() < deadline) {
        const std::size_t chunk = (best.events.size() + parts - 1) / parts;
        bool smaller = false;
        for (std::size_t from = 0; from < best.events.size() && !smaller && now() < deadline;
             from += chunk * static_cast<std::size_t>(jobs)) {
            std::vector<Script> candidates;
            std::vector<std::unique_ptr<ApartReplay>> replays;
            for (std::size_t at = from; at < best.events.size() && candidates.size() < static_cast<std::size_t>(jobs);
                 at += chunk) {
                candidates.push_back(without(best, at, chunk));
                replays.push_back(std::make_unique<ApartReplay>(candidates.back()));
            }
            for (std::size_t j = 0; j < replays.size(); ++j) {
                ++trials;
                if (replays[j]->outcome() == category) {
                    best = candidates[j];
                    smaller = true;
                    break; // the later ones end with their replays
                }
            }
        }
        if (smaller) {
            parts = std::max<std::size_t>(parts - 1, 2);
            out << "  " << best.events.size() << " events still fail" << Qt::endl;
        } else {
            if (parts >= best.events.size())
                break;
            parts = std::min(parts * 2, best.events.size());
        }
    }
    out << "Shrunk to " << best.events.size() << " events in " << trials << " replays"
        << (now() >= deadline ? " (time ran out; it may shrink further)" : "") << Qt::endl;
    return best;
}

int keepAndShrink(const Script& script, const QString& category, const QString& message, const QString& dir,
                  int seconds, int jobs)
{
    QDir().mkpath(dir);
    const QString whole = QDir(dir).filePath(QStringLiteral("monkey-%1.txt").arg(script.seed));
    const QString note = QStringLiteral("%1: %2").arg(category, message);
    writeScript(whole, script, note);
    out << "The whole list: " << whole << Qt::endl;
    const Script least = shrink(script, category, seconds, jobs);
    const QString shortest = QDir(dir).filePath(QStringLiteral("monkey-%1-shortest.txt").arg(script.seed));
    writeScript(shortest, least, note);
    out << "The shortest list that still fails (" << shortest << "), replay with scripts/monkey --replay FILE:\n"
        << scriptText(least, note) << Qt::flush;
    return 1;
}

void writeResult(const QString& path, const QString& text)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8() + '\n');
}

} // namespace

QtMessageHandler previousHandler = nullptr;

// The offscreen platform's notes on what it cannot do (raise, grab, size hints) are no news.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()"))
        || message.contains(QLatin1String("propagateSizeHints"))
        || message.contains(QLatin1String("does not support grabbing")))
        return;
    previousHandler(type, context, message);
}

int main(int argc, char** argv)
{
    previousHandler = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    MonkeyApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Assistive actions meet the game's own accessible interfaces and their hold under a box.
    gx::installAccessibility();

    QCommandLineParser parser;
    parser.addOptions({
        {"seconds", "Play seeds for this long.", "seconds", "30"},
        {"seed", "The first seed (default: from the clock).", "seed"},
        {"events", "Events per seed at most.", "count", "4000"},
        {"log", "Append each event to this file as it is played.", "file"},
        {"out", "Keep failing lists in this folder.", "folder", QDir::currentPath()},
        {"shrink-seconds", "Shrink a failing list for this long at most.", "seconds", "600"},
        {"shrink-jobs", "Replays played side by side while shrinking.", "count", "4"},
        {"replay", "Play kept lists (files, or every .txt of folders) and fail if one fails."},
        {"shrink", "Shrink the kept list given."},
        {"category", "The failure a shrunk list must keep (crash, files, money, …).", "category"},
        {"result", "Write the outcome of a replay to this file.", "file"},
        {"quiet", "Print only failures."},
        {"trace", "With --replay: after each event, print what is open and what the window in front offers."},
        {"keep-going", "Go on with the next seed after a failure."},
    });
    parser.addHelpOption();
    parser.addPositionalArgument("files", "Lists to replay or shrink.");
    parser.process(app);
    const QString outDir = QDir(parser.value("out")).absolutePath();
    const int shrinkSeconds = parser.value("shrink-seconds").toInt();
    const int shrinkJobs = std::max(1, parser.value("shrink-jobs").toInt());
    const bool quiet = parser.isSet("quiet");

    if (parser.isSet("replay")) {
        QStringList files;
        for (const QString& arg : parser.positionalArguments()) {
            if (QFileInfo(arg).isDir()) {
                for (const QString& name : QDir(arg).entryList({"*.txt"}, QDir::Files, QDir::Name))
                    files << QDir(arg).filePath(name);
            } else {
                files << arg;
            }
        }
        int failures = 0;
        QString result = QStringLiteral("clean");
        for (const QString& file : files) {
            const auto script = readScript(file);
            if (!script) {
                out << file << ": not a list of events" << Qt::endl;
                ++failures;
                continue;
            }
            Options options;
            options.seed = script->seed;
            options.replay = &script->events;
            options.trace = parser.isSet("trace");
            const Outcome outcome = play(options);
            if (outcome.failed) {
                ++failures;
                result = outcome.category;
                out << file << ": FAILED after " << outcome.events.size() << " of " << script->events.size()
                    << " events, " << outcome.category << ": " << outcome.message << Qt::endl;
            } else if (!quiet) {
                out << file << ": " << script->events.size() << " events, no fault (" << outcome.settlements
                    << " races settled)" << Qt::endl;
            }
        }
        writeResult(parser.value("result"), result);
        return failures == 0 ? 0 : 1;
    }

    if (parser.isSet("shrink")) {
        const auto script = readScript(parser.positionalArguments().value(0));
        if (!script || !parser.isSet("category")) {
            out << "--shrink needs a list of events and --category" << Qt::endl;
            return 2;
        }
        return keepAndShrink(*script, parser.value("category"), QStringLiteral("as kept"), outDir, shrinkSeconds,
                             shrinkJobs);
    }

    // The campaign.
    const qint64 deadline = now() + parser.value("seconds").toLongLong() * 1000;
    std::uint32_t seed = parser.isSet("seed") ? parser.value("seed").toUInt()
                                              : static_cast<std::uint32_t>(now() % 1000000007);
    const std::uint32_t first = seed;
    const bool keepGoing = parser.isSet("keep-going");
    const QString log = parser.isSet("log") ? QFileInfo(parser.value("log")).absoluteFilePath() : QString();
    QElapsedTimer clock;
    clock.start();
    qint64 events = 0;
    int settlements = 0, bets = 0, humanBets = 0, newGames = 0, runs = 0, boxes = 0, seeds = 0;
    struct Failure {
        Script script;
        QString category, message;
    };
    std::vector<Failure> failures;
    out << "Monkey: seeds from " << first << ", " << parser.value("seconds") << " s"
        << (log.isEmpty() ? QString() : QStringLiteral(", each event logged to ") + log) << Qt::endl;
    do {
        Options options;
        options.seed = seed;
        options.maxEvents = parser.value("events").toInt();
        options.deadline = deadline;
        options.logPath = log;
        const Outcome outcome = play(options);
        ++seeds;
        events += static_cast<qint64>(outcome.events.size());
        settlements += outcome.settlements;
        bets += outcome.bets;
        humanBets += outcome.humanBets;
        newGames += outcome.newGames;
        runs += outcome.runs;
        boxes += outcome.boxes;
        if (outcome.failed) {
            out << "FAILED: seed " << seed << " after " << outcome.events.size() << " events: " << outcome.category
                << ": " << outcome.message << Qt::endl;
            failures.push_back({Script{seed, outcome.events}, outcome.category, outcome.message});
            if (!keepGoing)
                break;
        } else if (!quiet) {
            out << "seed " << seed << ": " << outcome.events.size() << " events, " << outcome.settlements
                << " races settled (" << outcome.bets << " bets, " << outcome.humanBets << " of human players), "
                << outcome.newGames << " new games, " << outcome.runs << " program runs" << Qt::endl;
            out << "  windows opened:";
            for (const auto& [name, count] : outcome.windows)
                out << " " << name << " " << count;
            out << "\n  events on:";
            for (const auto& [name, count] : outcome.eventsOn)
                out << " " << name << " " << count;
            out << Qt::endl;
        }
        ++seed;
    } while (now() < deadline);
    const double seconds = clock.elapsed() / 1000.0;
    out << failures.size() << " failing of " << seeds << " seeds (" << first << " to " << first + seeds - 1
        << "): " << events << " events in " << QString::number(seconds, 'f', 1) << " s, "
        << QString::number(events / seconds, 'f', 0) << " events/s; " << settlements << " races settled (" << bets
        << " bets, " << humanBets << " of human players), " << newGames << " new games, " << runs << " program runs, "
        << boxes << " boxes answered" << Qt::endl;
    writeResult(QDir(outDir).filePath(QStringLiteral("monkey-result.txt")),
                failures.empty() ? QStringLiteral("clean") : failures.front().category);
    // Each kind of failure shrunk once: the first seed that showed it.
    QStringList shrunk;
    for (const Failure& f : failures) {
        QString kind = f.category + QLatin1Char(':') + f.message.left(40);
        kind.remove(QRegularExpression(QStringLiteral("[0-9-]")));
        if (shrunk.contains(kind)) {
            writeScript(QDir(outDir).filePath(QStringLiteral("monkey-%1.txt").arg(f.script.seed)), f.script,
                        f.category + QStringLiteral(": ") + f.message);
            continue;
        }
        shrunk << kind;
        keepAndShrink(f.script, f.category, f.message, outDir, shrinkSeconds, shrinkJobs);
    }
    return failures.empty() ? 0 : 1;
}
