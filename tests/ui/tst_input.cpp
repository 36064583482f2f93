// Names in every alphabet: each letter the state files cannot hold is written as its nearest
// Latin-1 letter while it is typed, and one without such a letter is refused with a box that
// keeps the modal rule.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "support/fakes.h"
#include "ui/gametimer.h"
#include "ui/input.h"

using namespace gx;

namespace {
// Types text key by key, as a keyboard or an input method would; one key a letter, an emoji's
// two halves in one key.
void type(QLineEdit* box, const QString& text)
{
    for (uint c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown,
                            QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1), Qt::NoModifier);
}

QString u(const char* text)
{
    return QString::fromUtf8(text);
}
} // namespace

class tst_input : public QObject {
    Q_OBJECT
private slots:
    void latin1Form_data();
    void latin1Form();
    void typedAsStored_data();
    void typedAsStored();
    void refusedLettersAreToldOnce();
    void refusalWaitsForAnOpenBox();
    void keptFormStaysWithinFifteen();
    void cursorStaysAfterTheLetter();
};

void tst_input::latin1Form_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("refused");
    QTest::newRow("Latin-1 as it stands") << u("Dörte Søren Straße ÿ") << u("Dörte Søren Straße ÿ") << "";
    QTest::newRow("Turkish") << u("Iris İşığı é") << u("Iris Isigi é") << "";
    QTest::newRow("Polish") << u("Łódź Żółć ąę ś ń") << u("Lódz Zólc ae s n") << "";
    QTest::newRow("Czech") << u("Dvořák Šťěpán") << u("Dvorák Stepán") << "";
    QTest::newRow("Croatian") << u("Đurđa") << u("Durda") << "";
    QTest::newRow("Romanian") << u("Ștefănescu Țîru") << u("Stefanescu Tîru") << "";
    QTest::newRow("Vietnamese keeps the mark Latin-1 has") << u("Nguyễn Lưu") << u("Nguyên Luu") << "";
    QTest::newRow("Maltese") << u("Ħal Għargħur") << u("Hal Gharghur") << "";
    QTest::newRow("French ligature") << u("Œdipe cœur") << u("OEdipe coeur") << "";
    QTest::newRow("letter and mark typed apart") << u("Rene\u0301") << u("René") << "";
    QTest::newRow("mark without a letter") << u("\u0301Ann") << u("Ann") << "";
    QTest::newRow("typographic ligature") << u("\uFB01n") << u("fin") << "";
    QTest::newRow("full-width letters") << u("\uFF29\uFF52\uFF49\uFF53") << u("Iris") << "";
    QTest::newRow("two letters in one") << u("\u01C4ak") << u("DZak") << "";
    QTest::newRow("typographic quote and dash") << u("O\u2019Brien\u2013Lee") << u("O'Brien-Lee") << "";
    QTest::newRow("wide blank") << u("Ann\u3000Bo") << u("Ann Bo") << "";
    QTest::newRow("joiner and direction mark") << u("A\u200Db\u200E") << u("Ab") << "";
    QTest::newRow("Chinese letter") << u("Ann 山") << u("Ann ") << u("山");
    QTest::newRow("emoji") << u("Bo\U0001F600!") << u("Bo!") << u("\U0001F600");
    QTest::newRow("emoji with its variation selector") << u("\u2764\uFE0F") << "" << u("\u2764");
    QTest::newRow("emoji with its skin tone") << u("\U0001F44D\U0001F3FD") << "" << u("\U0001F44D\U0001F3FD");
    QTest::newRow("Greek") << u("Αλέξης") << "" << u("Αλέξης");
    QTest::newRow("euro sign") << u("5\u20AC") << u("5") << u("\u20AC");
    QTest::newRow("empty") << "" << "" << "";
}

void tst_input::latin1Form()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, refused);
    const Latin1Name name = gx::latin1Form(typed);
    QCOMPARE(name.kept, kept);
    QCOMPARE(name.refused, refused);
    // What is kept is what the files hold: it goes to Latin-1 and back unchanged.
    QCOMPARE(QString::fromLatin1(name.kept.toLatin1()), name.kept);
}

void tst_input::typedAsStored_data()
{
    // Every way a name comes into a box: typed key by key, pasted at once, set as a screen
    // reader or the dialog itself sets it.
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("told");
    const QString turkish = u("Iris İşığı é"), polish = u("Łucja Wąż"), mixed = u("Ann 山 Bo");
    for (auto [way, name] : {std::pair{0, "keys"}, {1, "paste"}, {2, "set"}}) {
        QTest::addRow("%s Turkish", name) << way << turkish << u("Iris Isigi é") << false;
        QTest::addRow("%s Polish", name) << way << polish << u("Lucja Waz") << false;
        QTest::addRow("%s Chinese letter", name) << way << mixed << u("Ann  Bo") << true;
    }
}

void tst_input::typedAsStored()
{
    QFETCH(int, way);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, told);
    test::RecordingMessages messages;
    QLineEdit box;
    makeNameBox(&box, messages);
    if (way == 0)
        type(&box, typed);
    else if (way == 1)
        box.insert(typed);
    else
        box.setText(typed);
    QCOMPARE(box.text(), shown);
    QVERIFY(messages.boxes.isEmpty()); // not inside the handler that typed
    test::settle();
    QCOMPARE(messages.boxes.size(), told ? 1 : 0);
    if (told)
        QVERIFY2(messages.boxes[0].text.contains(u("山")), qPrintable(messages.boxes[0].text));
}

void tst_input::refusedLettersAreToldOnce()
{
    // Letters refused before the box could show are named in one box, each once.
    test::RecordingMessages messages;
    QLineEdit box;
    makeNameBox(&box, messages);
    type(&box, u("A\U0001F600b\U0001F600山"));
    QCOMPARE(box.text(), u("Ab"));
    test::settle();
    QCOMPARE(messages.boxes.size(), 1);
    const QString text = messages.boxes[0].text;
    QVERIFY2(text.contains(u("\U0001F600 山")) && text.count(u("\U0001F600")) == 1, qPrintable(text));
    QCOMPARE(messages.boxes[0].title, u("Gallivex"));
    // A name already as stored asks nothing more.
    box.setText(box.text());
    box.end(false);
    type(&box, u("ł"));
    test::settle();
    QCOMPARE(box.text(), u("Abl"));
    QCOMPARE(messages.boxes.size(), 1);
}

void tst_input::refusalWaitsForAnOpenBox()
{
    // One box at a time: while another box is open, the refusal waits for it to close.
    test::RecordingMessages messages;
    QLineEdit box;
    makeNameBox(&box, messages);
    {
        ModalGuard open;
        box.insert(u("山"));
        test::settle(20);
        QVERIFY(messages.boxes.isEmpty());
    }
    test::settle();
    QCOMPARE(messages.boxes.size(), 1);
}

void tst_input::keptFormStaysWithinFifteen()
{
    test::RecordingMessages messages;
    QLineEdit box;
    makeNameBox(&box, messages);
    type(&box, u("œœœœœœœœœ")); // nine letters, eighteen as stored
    QCOMPARE(box.text(), u("oeoeoeoeoeoeoeo"));
    box.clear();
    type(&box, u("0123456789ABCDEFGH"));
    QCOMPARE(box.text(), u("0123456789ABCDE"));
}

void tst_input::cursorStaysAfterTheLetter()
{
    test::RecordingMessages messages;
    QLineEdit box;
    makeNameBox(&box, messages);
    type(&box, u("ab"));
    box.setCursorPosition(1);
    type(&box, u("ł"));
    QCOMPARE(box.text(), u("alb"));
    QCOMPARE(box.cursorPosition(), 2);
    type(&box, u("œ"));
    QCOMPARE(box.text(), u("aloeb"));
    QCOMPARE(box.cursorPosition(), 4);
}

QTEST_MAIN(tst_input)
#include "tst_input.moc"
