// The line format of the state files: the bytes a value is written as and how a line reads back.
#include <QTest>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "state/lineformat.h"

using namespace gx::state;

// The expected column of readsNumbers carries this optional through QVariant, which needs the type
// known to Qt's meta system. The macro specializes a Qt template, so it has to stay at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::optional<std::int64_t>)

namespace {

// The length goes along with the pointer, so a zero byte in a line would be compared as well and
// not end the string early. QByteArray is the form in which QCOMPARE can print a difference.
QByteArray bytes(const std::string& s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

std::string str(const QByteArray& b)
{
    return std::string(b.constData(), std::size_t(b.size()));
}

} // namespace

// The two write tables compare a returned line byte for byte, and the two read tables feed a line
// held in memory to a LineReader, so no row touches the disk. Reading is looser than writing: a
// bare LF, a missing line end or extra leading blanks still read, though the writer makes none of
// these.
class TestLineFormat : public QObject {
    Q_OBJECT

private slots:
    void writesNumbers_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QByteArray>("expected");
        // A number that is not negative starts with a blank, and a blank follows its last digit
        // before CR LF: blank, 2, blank, CR, LF makes five bytes.
        QTest::newRow("2") << qint64(2) << QByteArray("\x20\x32\x20\x0D\x0A");
        QTest::newRow("0") << qint64(0) << QByteArray(" 0 \r\n");
        QTest::newRow("5000") << qint64(5000) << QByteArray("\x20\x35\x30\x30\x30\x20\x0D\x0A");
        // The minus takes the place of the leading blank, so -250 and 5000 both take four
        // characters before the closing blank.
        QTest::newRow("-250") << qint64(-250) << QByteArray("\x2D\x32\x35\x30\x20\x0D\x0A");
        QTest::newRow("int32 max") << qint64(2147483647) << QByteArray(" 2147483647 \r\n");
        QTest::newRow("int32 min") << qint64(-2147483648LL) << QByteArray("-2147483648 \r\n");
        QTest::newRow("int64 min") << std::numeric_limits<qint64>::min() << QByteArray("-9223372036854775808 \r\n");
    }
    void writesNumbers()
    {
        QFETCH(qint64, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(bytes(numberLine(value)), expected);
    }

    void writesTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("name") << QByteArray("Louis") << QByteArray("Louis\r\n");
        QTest::newRow("empty") << QByteArray("") << QByteArray("\r\n");
        // Texts are written without quoting or escaping. A comma is therefore plain content in a
        // text line, although it ends a number.
        QTest::newRow("comma and quote unchanged") << QByteArray("a,\"b\"") << QByteArray("a,\"b\"\r\n");
        QTest::newRow("blanks kept") << QByteArray("  x  ") << QByteArray("  x  \r\n");
        QTest::newRow("latin-1 byte") << QByteArray("Ren\xE9") << QByteArray("Ren\xE9\r\n");
        // CR and LF are dropped, not replaced: the four letters close up and one line end follows.
        // Kept inside a text, a break would move each later value of the file down a line.
        QTest::newRow("line break left out") << QByteArray("a\r\nb\nc\rd") << QByteArray("abcd\r\n");
    }
    void writesTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(bytes(textLine(str(text))), expected);
    }

    void readsNumbers_data()
    {
        using N = std::optional<std::int64_t>;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<N>("expected");
        QTest::newRow("as written") << QByteArray(" 5000 \r\n") << N(5000);
        QTest::newRow("negative") << QByteArray("-250 \r\n") << N(-250);
        QTest::newRow("no blanks") << QByteArray("7\r\n") << N(7);
        QTest::newRow("many leading blanks") << QByteArray("    12\r\n") << N(12);
        QTest::newRow("ended by comma") << QByteArray(" 3,4\r\n") << N(3);
        // The number is complete once a blank or a comma follows its digits, and what comes after
        // does not matter. Compare " 12abc" below, where a letter touches the digits and the line
        // gives no number.
        QTest::newRow("rest of line passed over") << QByteArray(" 3 junk, more\r\n") << N(3);
        QTest::newRow("leading zeros") << QByteArray(" 007 \r\n") << N(7);
        QTest::newRow("minus zero") << QByteArray("-0 \r\n") << N(0);
        QTest::newRow("bare LF") << QByteArray(" 9 \n") << N(9);
        QTest::newRow("no line end") << QByteArray(" 9") << N(9);
        QTest::newRow("cut between CR and LF") << QByteArray(" 9\r") << N(9);
        QTest::newRow("int64 max") << QByteArray(" 9223372036854775807 \r\n")
                                   << N(std::numeric_limits<std::int64_t>::max());
        QTest::newRow("int64 min") << QByteArray("-9223372036854775808 \r\n")
                                   << N(std::numeric_limits<std::int64_t>::min());
        // One past the largest value gives nothing here and is not pulled back to the limit.
        // Callers can so tell an unreadable number from one that is merely large.
        QTest::newRow("beyond int64") << QByteArray(" 9223372036854775808 \r\n") << N();
        QTest::newRow("below int64") << QByteArray("-9223372036854775809 \r\n") << N();
        QTest::newRow("twenty digits") << QByteArray(" 99999999999999999999 \r\n") << N();
        QTest::newRow("empty line") << QByteArray("\r\n") << N();
        QTest::newRow("blanks only") << QByteArray("   \r\n") << N();
        QTest::newRow("text") << QByteArray("Louis\r\n") << N();
        QTest::newRow("digits then letters") << QByteArray(" 12abc\r\n") << N();
        QTest::newRow("minus alone") << QByteArray("- \r\n") << N();
        QTest::newRow("plus sign") << QByteArray("+5\r\n") << N();
        // Blanks are skipped before the sign but not between sign and digits.
        QTest::newRow("blank after minus") << QByteArray("- 5\r\n") << N();
        QTest::newRow("decimal point") << QByteArray(" 2.5 \r\n") << N();
        // A blank is the byte 0x20 alone, so the tab counts as a wrong character and the 5 behind
        // it is not reached.
        QTest::newRow("tab is no blank") << QByteArray("\t5\r\n") << N();
        QTest::newRow("nothing left") << QByteArray("") << N();
    }
    void readsNumbers()
    {
        using N = std::optional<std::int64_t>;
        QFETCH(QByteArray, file);
        QFETCH(N, expected);
        const std::string alone = str(file);
        LineReader reader(alone);
        QCOMPARE(reader.number(), expected);
        // This holds for the rows without a number too: a failed read still uses up its line.
        QVERIFY(reader.atEnd());
        // Whatever the line held, the reader stands at the next one.
        if (file.endsWith('\n')) {
            // Rows without a final LF are left out, because the appended text would continue their
            // last line: " 9" would become " 9 42", which is one line and one number.
            const std::string two = alone + " 42 \r\n";
            LineReader next(two);
            // The result was checked above and is dropped here; the call is needed to move past
            // the first line. For " 12abc" it gives nothing, and the 42 must still come next.
            next.number();
            QCOMPARE(next.number(), N(42));
            QVERIFY(next.atEnd());
        }
    }

    void readsTexts_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("as written") << QByteArray("Louis\r\n") << QByteArray("Louis");
        QTest::newRow("empty line") << QByteArray("\r\n") << QByteArray("");
        QTest::newRow("comma kept") << QByteArray("Smith, John\r\n") << QByteArray("Smith, John");
        QTest::newRow("quotes kept") << QByteArray("\"Ace\"\r\n") << QByteArray("\"Ace\"");
        // Leading blanks are lost on reading though textLine writes them, so a text that starts
        // with blanks does not read back as it was stored.
        QTest::newRow("leading blanks skipped") << QByteArray("   Bob\r\n") << QByteArray("Bob");
        QTest::newRow("trailing blanks kept") << QByteArray("Bob  \r\n") << QByteArray("Bob  ");
        QTest::newRow("blanks only") << QByteArray("   \r\n") << QByteArray("");
        // Read as text, a number line loses its leading blank but keeps the closing one, which
        // leaves "5 " with two characters.
        QTest::newRow("a number line") << QByteArray(" 5 \r\n") << QByteArray("5 ");
        QTest::newRow("latin-1 byte") << QByteArray("Ren\xE9\r\n") << QByteArray("Ren\xE9");
        QTest::newRow("bare LF") << QByteArray("Anna\n") << QByteArray("Anna");
        QTest::newRow("no line end") << QByteArray("Anna") << QByteArray("Anna");
        // Found by the fuzzer: a CR that the writer would leave out must not be read either,
        // or a slot read from a damaged file would not read back as it was stored.
        QTest::newRow("lone CR inside left out") << QByteArray("a\rb\r\n") << QByteArray("ab");
        // The CR is left out first and the blank after it still counts as leading, so skipping
        // must go on past a CR.
        QTest::newRow("CR before blanks") << QByteArray("\r x\r\n") << QByteArray("x");
    }
    void readsTexts()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, expected);
        const std::string alone = str(file);
        LineReader reader(alone);
        const auto text = reader.text();
        // An empty line is a text of length zero and has a value. No value means that no line was
        // left, which the second call of text() checks below.
        QVERIFY(text.has_value());
        QCOMPARE(bytes(*text), expected);
        QVERIFY(reader.atEnd());
        QCOMPARE(reader.text(), std::optional<std::string>());
        if (file.endsWith('\n')) {
            const std::string two = alone + "next\r\n";
            LineReader next(two);
            next.text();
            QCOMPARE(next.text(), std::optional<std::string>("next"));
        }
    }

    // A bad number does not swallow the next line, and a short file gives nothing from its end on.
    void readsMixedFileInOrder()
    {
        // Five lines take five calls: 1, Louis, nothing for "four", nothing for the empty line,
        // then -3. Did a failed number stay on its line, the fourth call would meet "four" again
        // and -3 would come too late.
        LineReader reader(" 1 \r\nLouis\r\nfour\r\n\r\n-3 \r\n");
        QCOMPARE(reader.number(), std::optional<std::int64_t>(1));
        QCOMPARE(reader.text(), std::optional<std::string>("Louis"));
        QCOMPARE(reader.number(), std::optional<std::int64_t>());
        QCOMPARE(reader.number(), std::optional<std::int64_t>());
        QCOMPARE(reader.number(), std::optional<std::int64_t>(-3));
        QVERIFY(reader.atEnd());
        QCOMPARE(reader.number(), std::optional<std::int64_t>());
        QCOMPARE(reader.text(), std::optional<std::string>());
    }
};

// No application object is made, since nothing here needs an event loop or a path.
QTEST_APPLESS_MAIN(TestLineFormat)
#include "tst_lineformat.moc"
