// gallivex_statecheck: the monkey's reading of the state files as a command, for the
// end-to-end tests, so that one checker judges the files of every test.
//
//   gallivex_statecheck file NAME < BYTES    the values of one file, its lines in order
//   gallivex_statecheck folder DIR           every state file of the folder and its values,
//                                            and the temporaries found beside them
//   gallivex_statecheck settle DIR M1 M2 M3 M4
//                                            the money after the race of the folder's
//                                            "results.dat" and bet slots, from money M1 to M4
//
// The values are JSON: a number line as a number, a text line as its Latin-1 text. A file
// that is not sound, or one the game never writes, is a fault: said on standard output,
// status 1. A wrong call is status 2.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>
#include <optional>

#include "statecheck.h"
#include "windows/gamefiles.h"

using namespace gx;
using namespace gx::monkey;

namespace {

int fault(const QString& what)
{
    QTextStream(stdout) << what << '\n';
    return 1;
}

int usage()
{
    QTextStream(stderr) << "usage: gallivex_statecheck file NAME < BYTES | folder DIR | settle DIR M1 M2 M3 M4\n";
    return 2;
}

void print(const QJsonValue& value)
{
    const QJsonDocument doc = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    QTextStream(stdout) << doc.toJson(QJsonDocument::Compact) << '\n';
}

// The lines of a file as JSON, or the file's fault.
std::optional<QJsonArray> values(const QString& name, const QByteArray& bytes, QString& why)
{
    const auto lines = lineValues(name, bytes);
    if (!lines) {
        why = formatFault(name, bytes);
        return std::nullopt;
    }
    QJsonArray out;
    for (const LineValue& line : *lines)
        out.append(line.isNumber
                       ? QJsonValue(line.number)
                       : QJsonValue(QString::fromLatin1(line.text.data(), static_cast<qsizetype>(line.text.size()))));
    return out;
}

int file(const QString& name)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return usage();
    QString why;
    const auto lines = values(name, in.readAll(), why);
    if (!lines)
        return fault(why);
    print(*lines);
    return 0;
}

int folder(const QString& dir)
{
    QJsonObject files;
    QJsonArray temporaries;
    for (const auto& [name, bytes] : readFolder(dir)) {
        if (isTemporary(name)) {
            temporaries.append(name);
            continue;
        }
        QString why;
        const auto lines = values(name, bytes, why);
        if (!lines)
            return fault(QStringLiteral("%1: %2").arg(name, why));
        files[name] = *lines;
    }
    print(QJsonObject{{QStringLiteral("files"), files}, {QStringLiteral("temporaries"), temporaries}});
    return 0;
}

int settle(const QString& dir, const QStringList& amounts)
{
    Money before{};
    for (int p = 0; p < 4; ++p) {
        bool ok = false;
        before[p] = amounts[p].toInt(&ok);
        if (!ok)
            return usage();
    }
    const Files files = readFolder(dir);
    const auto order = finishingOrder(files);
    const auto bets = betSlots(files);
    if (!order || !bets)
        return fault(QStringLiteral("\"results.dat\" or a bet slot is not sound"));
    QJsonArray out;
    for (const std::int32_t m : test::moneyAfterRace(before, *order, *bets))
        out.append(m);
    print(out);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("file"))
        return file(args[1]);
    if (args.size() == 2 && args[0] == QLatin1String("folder"))
        return folder(args[1]);
    if (args.size() == 6 && args[0] == QLatin1String("settle"))
        return settle(args[1], args.mid(2));
    return usage();
}
