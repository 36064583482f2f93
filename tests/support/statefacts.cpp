// Reads the table of the state files once, from the text built in, and answers from it.
#include "statefacts.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>

namespace gx::test {

namespace {

// File names are stored with player and slot filled in, so a lookup needs no pattern matching;
// pays is keyed by the bet's width.
struct Table {
    std::map<QString, FileShape> files;
    std::map<int, int> pays;
};

[[noreturn]] void badTable(const QString& line)
{
    std::fprintf(stderr, "statefiles.txt: cannot read %s\n", qPrintable(line));
    std::abort();
}

// The patterns are anchored, so a word must fit completely or the program aborts. "number 0..9"
// gives low 0 and high 9, "number int32" the whole 32-bit range, and "text 20" a longest of 20.
LineShape kindOf(const QString& word)
{
    static const QRegularExpression number(QStringLiteral("^number (?:(int32)|(-?[0-9]+)\\.\\.(-?[0-9]+))$"));
    static const QRegularExpression text(QStringLiteral("^text ([0-9]+)$"));
    LineShape line;
    if (const auto m = number.match(word); m.hasMatch()) {
        line.kind = LineShape::Number;
        const bool int32 = !m.captured(1).isEmpty();
        line.low = int32 ? std::numeric_limits<std::int32_t>::min() : m.captured(2).toLongLong();
        line.high = int32 ? std::numeric_limits<std::int32_t>::max() : m.captured(3).toLongLong();
    } else if (const auto t = text.match(word); t.hasMatch()) {
        line.kind = LineShape::Text;
        line.longest = t.captured(1).toInt();
    } else if (word == QLatin1String("horse")) {
        line.kind = LineShape::Horse;
    } else if (word == QLatin1String("horse or x")) {
        line.kind = LineShape::HorseOrX;
    } else {
        badTable(word);
    }
    return line;
}

Table readTable()
{
    static const QRegularExpression repeated(QStringLiteral("^([0-9]+) x (.+)$"));
    Table table;
    for (QString line : QString::fromLatin1(stateTableText).split(QLatin1Char('\n'))) {
        // Comments are cut before trimming, so a line holding only a comment becomes empty and is
        // skipped.
        line = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("file "))) {
            const QString name = line.mid(5).section(QLatin1Char(':'), 0, 0);
            const QString rest = line.section(QLatin1Char(':'), 1);
            FileShape shape;
            // For "file a.dat: 2 x number 0..9, horse | order" this loop sees the part before the
            // bar and adds three lines: two numbers and a horse. A word without a count is added
            // once.
            for (const QString& part : rest.section(QLatin1Char('|'), 0, 0).split(QLatin1Char(','))) {
                const QString word = part.trimmed();
                const auto m = repeated.match(word);
                const int count = m.hasMatch() ? m.captured(1).toInt() : 1;
                const LineShape kind = kindOf(m.hasMatch() ? m.captured(2) : word);
                shape.lines.insert(shape.lines.end(), count, kind);
            }
            // Without a bar the section is empty, and so is the check.
            shape.check = rest.section(QLatin1Char('|'), 1).trimmed().toStdString();
            if (!name.contains(QLatin1String("{p}"))) {
                table.files[name] = shape;
                continue;
            }
            // One pattern line becomes twelve entries with the same shape: "pl{p}{s}.dat" yields
            // pl11.dat to pl43.dat. replace() changes the string in place, hence the fresh copy of
            // name each time.
            for (int p = 1; p <= 4; ++p)
                for (int s = 1; s <= 3; ++s)
                    table.files[QString(name)
                                    .replace(QLatin1String("{p}"), QString::number(p))
                                    .replace(QLatin1String("{s}"), QString::number(s))] = shape;
        } else if (line.startsWith(QLatin1String("pays "))) {
            const QStringList words = line.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.size() != 2)
                badTable(line);
            table.pays[words[0].toInt()] = words[1].toInt();
        } else {
            badTable(line);
        }
    }
    return table;
}

const Table& table()
{
    // Parsed on the first call and never changed afterwards, so the pointers fileShape() hands out
    // stay valid while the program runs.
    static const Table t = readTable();
    return t;
}

} // namespace

const FileShape* fileShape(const QString& name)
{
    const auto it = table().files.find(name);
    return it == table().files.end() ? nullptr : &it->second;
}

std::vector<StateCase> stateCases()
{
    // The last group is greedy and runs to the closing quote at the line's end, so quotes within
    // the bytes need no escape.
    static const QRegularExpression form(QStringLiteral("^(.+?): (\\S+) (sound|faulty) \"(.*)\"$"));
    std::vector<StateCase> cases;
    for (QString line : QString::fromLatin1(stateCasesText).split(QLatin1Char('\n'))) {
        // Only a leading # marks a comment here, since the quoted bytes may contain one.
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        const auto m = form.match(line);
        if (!m.hasMatch())
            badTable(line);
        StateCase c{m.captured(1), m.captured(2), m.captured(3) == QLatin1String("sound"), {}};
        const QByteArray escaped = m.captured(4).toLatin1();
        for (qsizetype i = 0; i < escaped.size(); ++i) {
            // A backslash that ends the text has nothing to escape and is kept as it is.
            if (escaped[i] != '\\' || i + 1 == escaped.size()) {
                c.bytes += escaped[i];
                continue;
            }
            const char e = escaped[++i];
            if (e == 'r')
                c.bytes += '\r';
            else if (e == 'n')
                c.bytes += '\n';
            else if (e == 'x' && i + 2 < escaped.size()) {
                // Two hex digits make one byte: "\x41" adds the letter A. The index then skips
                // both digits; with fewer than two characters left, the x itself is added by the
                // last branch, which also turns a doubled backslash into one.
                c.bytes += static_cast<char>(escaped.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else
                c.bytes += e;
        }
        cases.push_back(c);
    }
    return cases;
}

int paysTimes(int width)
{
    // With a line "pays 3 5", width 3 returns 5; find() is used because indexing would insert
    // missing widths, which the const table does not allow.
    const auto it = table().pays.find(width);
    return it == table().pays.end() ? 0 : it->second;
}

} // namespace gx::test
