// The monkey's reading of the state files: the lines of each as the table of the files
// (tests/support/statefiles.txt) gives them, then each file as a whole.
#include "statecheck.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>

#include "rules/bets.h"
#include "rules/racecard.h"
#include "rules/venues.h"
#include "support/filebytes.h"
#include "support/statefacts.h"

namespace gx::monkey {

namespace {

using test::FileShape;
using test::LineShape;

// The lines without their CR LF; nothing unless every line, the last one too, ends in CR LF.
std::optional<std::vector<std::string>> splitLines(const QByteArray& bytes)
{
    // An empty file gives an empty list, not a failure; the line count in formatFault is what
    // turns it down.
    std::vector<std::string> lines;
    qsizetype at = 0;
    while (at < bytes.size()) {
        // A last line without its CR LF ends here: "a\r\nb" yields nothing, although its first
        // line is good.
        const qsizetype end = bytes.indexOf("\r\n", at);
        if (end < 0)
            return std::nullopt;
        const QByteArray line = bytes.mid(at, end - at);
        // A lone CR or LF would otherwise stay hidden inside a line: "a\nb\r\n" is refused, not
        // read as one line.
        if (line.contains('\r') || line.contains('\n'))
            return std::nullopt;
        lines.push_back(line.toStdString());
        at = end + 2;
    }
    return lines;
}

// A number as the game writes it: a blank or a minus, the digits without leading zeros, a blank.
std::optional<qint64> numberValue(const std::string& line)
{
    // " 0 ", " 25 " and "-25 " pass; "25", " 025 " and "-0 " do not.
    static const QRegularExpression form(QStringLiteral("^( (0|[1-9][0-9]{0,18})|-[1-9][0-9]{0,18}) $"));
    const QString l = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    if (!form.match(l).hasMatch())
        return std::nullopt;
    // Nineteen digits can still be too many for 64 bits: 9999999999999999999 fits the form but
    // fails the conversion, so it gives nothing.
    bool ok = false;
    const qint64 v = l.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

bool isHorse(const std::string& name)
{
    return std::find(horseNames.begin(), horseNames.end(), name) != horseNames.end();
}

bool isPermutationOfHorses(const std::vector<std::string>& lines)
{
    // With both ends given, a list of another length fails, and so does one that names a horse
    // twice and leaves another out.
    return std::is_permutation(lines.begin(), lines.end(), horseNames.begin(), horseNames.end());
}

// The lines of a file of this shape, every line of its kind, looked at as a whole.
QString valueFault(const FileShape& shape, const std::vector<std::string>& lines)
{
    // formatFault calls this only once the line count matches the shape and every Number line has
    // parsed, so lines[i] and the numberValue dereferences below rely on that order.
    for (std::size_t i = 0; i < shape.lines.size(); ++i) {
        const LineShape& kind = shape.lines[i];
        const std::string& line = lines[i];
        if (kind.kind == LineShape::Text && static_cast<int>(line.size()) > kind.longest)
            return QStringLiteral("line %1 is longer than %2 characters").arg(i + 1).arg(kind.longest);
        if ((kind.kind == LineShape::Horse || kind.kind == LineShape::HorseOrX) && !isHorse(line)
            && !(kind.kind == LineShape::HorseOrX && line == "x"))
            return QStringLiteral("line %1 names no horse").arg(i + 1);
    }
    // At most one of these checks runs, chosen by the word in the table. They look at lines
    // together, which the loop above cannot do.
    if (shape.check == "race card") {
        bool drawn = false;
        for (int card = 1; card <= 3; ++card)
            drawn = drawn || std::equal(lines.begin(), lines.end(), raceCard(card).begin());
        if (!drawn)
            return QStringLiteral("none of the three race cards");
    } else if (shape.check == "order") {
        if (!isPermutationOfHorses(lines))
            return QStringLiteral("not the ten horses, each once");
    } else if (shape.check == "slot") {
        // The table must mark these four lines as numbers; otherwise they reach this point
        // unparsed and the dereference has nothing to stand on.
        const qint64 used = *numberValue(lines[0]), low = *numberValue(lines[2]), high = *numberValue(lines[3]),
                     stake = *numberValue(lines[4]);
        // Zero in the first line means no bet, and then every other line must hold its empty value
        // too, so nothing of an old bet may linger.
        if (used == 0) {
            if (lines[1] != "x" || low != 0 || high != 0 || stake != 0)
                return QStringLiteral("an empty slot that is not the empty record");
        } else {
            // Low and high must belong to the same kind: a low from one and a high from another is
            // refused, though each occurs in the list.
            const bool kind = std::any_of(betKinds.begin(), betKinds.end(),
                                          [&](const BetKind& k) { return k.low == low && k.high == high; });
            if (!isHorse(lines[1]) || !kind)
                return QStringLiteral("a bet on no horse of the card or of no kind of bet");
        }
    } else if (shape.check == "falling") {
        // The amounts begin at index 5, so the first comparison is 6 against 5. Equal neighbours
        // pass: 500, 500, 300 is in order, 300, 500 is not.
        for (std::size_t i = 6; i < lines.size(); ++i)
            if (*numberValue(lines[i]) > *numberValue(lines[i - 1]))
                return QStringLiteral("the amounts are not best first");
    } else if (!shape.check.empty()) {
        // A misspelt or new check word in the table shows up as a fault here instead of passing
        // every file unchecked.
        return QStringLiteral("the table of the files names no check %1").arg(QString::fromStdString(shape.check));
    }
    return {};
}

// The typed readers below go through here, so a file that is absent and one that breaks its format
// both come back as nothing.
std::optional<std::vector<std::string>> soundLines(const Files& files, const char* name)
{
    const auto it = files.find(QString::fromLatin1(name));
    if (it == files.end() || !formatFault(it->first, it->second).isEmpty())
        return std::nullopt;
    return splitLines(it->second);
}

// A sound file of texts alone, one to a line.
template <typename Texts> std::optional<Texts> textLines(const Files& files, const char* name)
{
    const auto lines = soundLines(files, name);
    if (!lines)
        return std::nullopt;
    Texts texts;
    // The copy has no bound of its own: the line count in the table must not exceed the size of
    // Texts.
    std::copy(lines->begin(), lines->end(), texts.begin());
    return texts;
}

} // namespace

Files readFolder(const QString& dir)
{
    Files files;
    const QDir folder(dir);
    // Hidden files are asked for because the names isTemporary accepts start with a dot, which a
    // plain listing can leave out.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        QFile file(folder.filePath(name));
        // A file that cannot be opened is kept as empty bytes, so its name still appears in the
        // result.
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return files;
}

// Returns the first fault found, or an empty string for a sound file. Numbers are parsed and held
// to their range before valueFault, which takes them as parsed.
QString formatFault(const QString& name, const QByteArray& bytes)
{
    const FileShape* shape = test::fileShape(name);
    if (!shape)
        return QStringLiteral("a file the game has no use for");
    const auto lines = splitLines(bytes);
    if (!lines)
        return QStringLiteral("a line that does not end in CR LF");
    if (lines->size() != shape->lines.size())
        return QStringLiteral("%1 lines, not %2").arg(lines->size()).arg(shape->lines.size());
    for (std::size_t i = 0; i < shape->lines.size(); ++i) {
        const LineShape& kind = shape->lines[i];
        if (kind.kind != LineShape::Number)
            continue;
        const auto v = numberValue((*lines)[i]);
        if (!v)
            return QStringLiteral("line %1 is no number as the game writes one").arg(i + 1);
        if (*v < kind.low || *v > kind.high)
            return QStringLiteral("line %1 holds %2, outside %3 to %4").arg(i + 1).arg(*v).arg(kind.low).arg(kind.high);
    }
    return valueFault(*shape, *lines);
}

std::optional<std::vector<LineValue>> lineValues(const QString& name, const QByteArray& bytes)
{
    if (!formatFault(name, bytes).isEmpty())
        return std::nullopt;
    // Neither dereference can fail: formatFault has already found the shape and split the same
    // bytes.
    const FileShape& shape = *test::fileShape(name);
    const std::vector<std::string> lines = *splitLines(bytes);
    std::vector<LineValue> values;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (shape.lines[i].kind == LineShape::Number)
            values.push_back({.isNumber = true, .number = *numberValue(lines[i])});
        else
            values.push_back({.text = lines[i]});
    }
    return values;
}

bool isTemporary(const QString& name)
{
    // The whole name must match: a leading dot, a name ending in .dat, the marker, then two runs
    // of digits.
    static const QRegularExpression form(QStringLiteral("^\\.(.+\\.dat)\\.gallivex-unsaved-[0-9]+-[0-9]+$"));
    return form.match(name).hasMatch();
}

std::optional<Money> money(const Files& files)
{
    const auto lines = soundLines(files, "money.dat");
    if (!lines)
        return std::nullopt;
    Money m{};
    // The narrowing to 32 bits loses nothing only as long as the table's range for these lines
    // fits in them.
    for (int p = 0; p < 4; ++p)
        m[p] = static_cast<std::int32_t>(*numberValue((*lines)[p]));
    return m;
}

std::optional<state::Names> names(const Files& files)
{
    return textLines<state::Names>(files, "namen.dat");
}

std::optional<int> humanCount(const Files& files)
{
    const auto lines = soundLines(files, "hum.dat");
    if (!lines)
        return std::nullopt;
    return static_cast<int>(*numberValue((*lines)[0]));
}

std::optional<FinishingOrder> finishingOrder(const Files& files)
{
    return textLines<FinishingOrder>(files, "results.dat");
}

std::optional<HighscoreList> highscore(const Files& files)
{
    const auto lines = soundLines(files, "highsc.dat");
    if (!lines)
        return std::nullopt;
    HighscoreList list;
    for (int r = 0; r < 5; ++r)
        list[r] = HighscoreEntry{(*lines)[r], static_cast<std::int32_t>(*numberValue((*lines)[5 + r]))};
    return list;
}

std::optional<BetSlots> betSlots(const Files& files)
{
    BetSlots bets{};
    for (int i = 0; i < 12; ++i) {
        // Slots run in groups of three: i = 7 gives slotFileName(3, 2), and i = 0 gives
        // slotFileName(1, 1).
        const QByteArray name = test::slotFileName(i / 3 + 1, i % 3 + 1).toLatin1();
        if (files.find(QString::fromLatin1(name)) == files.end())
            continue; // never written: the empty record
        const auto lines = soundLines(files, name.constData());
        // Unlike an absent file, one faulty slot file voids the whole result, so a caller never
        // gets a partly read set.
        if (!lines)
            return std::nullopt;
        bets[i] = Bet{static_cast<int>(*numberValue((*lines)[0])), (*lines)[1],
                      static_cast<int>(*numberValue((*lines)[2])), static_cast<int>(*numberValue((*lines)[3])),
                      static_cast<std::int32_t>(*numberValue((*lines)[4]))};
    }
    return bets;
}

// Two changes are allowed: the list was cleared, or one entry came in at some rank k, pushing
// those below down by one and the last one out.
bool highscoreChangeAllowed(const HighscoreList& before, const HighscoreList& after)
{
    const auto same = [](const HighscoreEntry& a, const HighscoreEntry& b) {
        return a.name == b.name && a.amount == b.amount;
    };
    const HighscoreList cleared = clearedHighscore();
    if (std::equal(after.begin(), after.end(), cleared.begin(), same))
        return true;
    for (int k = 0; k < 5; ++k) {
        bool fits = true;
        // From A B C D E to A N B C D fits at k = 1: rank 0 is compared with before[0], ranks 2 to
        // 4 with before[1] to before[3]. The entry at k is not compared, so an unchanged list fits
        // at k = 4. Testing r == k first also keeps r - 1 from going below zero.
        for (int r = 0; r < 5 && fits; ++r)
            fits = r == k || same(after[r], before[r < k ? r : r - 1]);
        if (fits)
            return true;
    }
    return false;
}

QString describe(const Money& money)
{
    return QStringLiteral("%1, %2, %3, %4").arg(money[0]).arg(money[1]).arg(money[2]).arg(money[3]);
}

QString describe(const state::Names& names)
{
    QStringList list;
    // The quotes make an empty name or one with blanks at its ends visible in a message.
    for (const std::string& n : names)
        list << QLatin1Char('"') + QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size())) + QLatin1Char('"');
    return list.join(QStringLiteral(", "));
}

} // namespace gx::monkey
