// Names in every alphabet: each letter the state files cannot hold is written as its nearest
// Latin-1 letter while it is typed, and one without such a letter is left out with a note
// beside the box, while the typing goes on.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QValidator>

#include "support/fakes.h"
#include "ui/announcer.h"
#include "ui/namebox.h"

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

QLabel* note(QLineEdit* box)
{
    return box->findChild<QLabel*>(QStringLiteral("refusalNote"));
}

QString refusal(const QString& letters)
{
    return QStringLiteral("A name can hold only letters of the Latin alphabet: %1 cannot be kept.").arg(letters);
}
} // namespace

class tst_namebox_letters : public QObject {
    Q_OBJECT
private slots:
    void latin1Form_data();
    void latin1Form();
    void typedAsStored_data();
    void typedAsStored();
    void writtenLettersAreSaid_data();
    void writtenLettersAreSaid();
    void refusedLettersAreToldOnce();
    void typingGoesOnAfterARefusal();
    void aPasteIsCutBeforeItIsConverted();
    void keptFormStaysWithinFifteen();
    void cursorStaysAfterTheLetter();
};

void tst_namebox_letters::latin1Form_data()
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
    QTest::newRow("the mark Latin-1 has comes second") << u("Việt") << u("Viêt") << "";
    QTest::newRow("capital sharp s") << u("\u1E9Etraße") << u("SStraße") << "";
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
    QTest::newRow("control characters") << u("A\x01"
                                             "B\tC\x7f"
                                             "D\u0085"
                                             "E")
                                        << u("ABCDE") << "";
    QTest::newRow("a line break") << u("Ab\nCd\r\n") << u("AbCd") << "";
    QTest::newRow("blanks before the first letter") << u("   Lead ") << u("Lead ") << "";
    QTest::newRow("blanks only") << u("   ") << ""
                                 << "";
    QTest::newRow("a wide blank first") << u("\u3000Bo") << u("Bo") << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void tst_namebox_letters::latin1Form()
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

void tst_namebox_letters::typedAsStored_data()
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

void tst_namebox_letters::typedAsStored()
{
    QFETCH(int, way);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, told);
    test::RecordingMessages messages;
    QLineEdit box;
    makeNameBox(&box);
    box.show();
    if (way == 0)
        type(&box, typed);
    else if (way == 1)
        box.insert(typed);
    else
        box.setText(typed);
    QCOMPARE(box.text(), shown);
    test::settle();
    QVERIFY(messages.boxes.isEmpty());
    QCOMPARE(note(&box)->isVisible(), told);
    if (told)
        QCOMPARE(note(&box)->text(), refusal(u("山")));
}

void tst_namebox_letters::writtenLettersAreSaid_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("pasted, each letter once")
        << false << u("Łucja Łąż") << u("Ł is written as L. ą is written as a. ż is written as z.");
    QTest::newRow("typed key by key") << true << u("Łódź") << u("Ł is written as L. ź is written as z.");
    QTest::newRow("one letter as two") << true << u("Œdipe") << u("Œ is written as OE.");
    QTest::newRow("Latin-1 as it stands") << true << u("Dörte") << QString();
    QTest::newRow("a refused letter only is noted, not written") << false << u("Ann 山") << refusal(u("山"));
}

void tst_namebox_letters::writtenLettersAreSaid()
{
    // A screen reader echoes the key typed: a letter kept as another must be said, or the
    // player believes the name holds what was typed.
    QFETCH(bool, byKeys);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    QLineEdit box;
    makeNameBox(&box);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    if (byKeys)
        type(&box, typed);
    else
        box.insert(typed);
    QTest::qWait(Announcer::settleTime + 100);
    test::settle();
    QCOMPARE(Announcer::of(&box)->lastSaid(), said);
}

void tst_namebox_letters::refusedLettersAreToldOnce()
{
    // Letters refused while the note stands are named in it, each once, and at most three.
    QLineEdit box;
    makeNameBox(&box);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    QVERIFY(box.hasFocus());
    type(&box, u("A\U0001F600b\U0001F600山"));
    QCOMPARE(box.text(), u("Ab"));
    test::settle();
    QCOMPARE(note(&box)->text(), refusal(u("\U0001F600 山")));
    type(&box, u("水火山木"));
    test::settle();
    QCOMPARE(note(&box)->text(), refusal(u("\U0001F600 山 水 \u2026")));
    QCOMPARE(Announcer::of(&box)->lastSaid(), QString()); // said on its own pass
    QTRY_VERIFY(Announcer::of(&box)->lastSaid().endsWith(note(&box)->text()));
    // Away from the box the note goes; the next refusal starts a note of its own.
    box.clearFocus();
    QVERIFY(!note(&box)->isVisible());
    type(&box, u("火"));
    test::settle();
    QCOMPARE(note(&box)->text(), refusal(u("火")));
    QVERIFY(note(&box)->isVisible());
}

void tst_namebox_letters::typingGoesOnAfterARefusal()
{
    // Key by key, as a player types: the refused letter opens no box that would take the next
    // key, and every letter after it is kept.
    test::RecordingMessages messages;
    QLineEdit box;
    makeNameBox(&box);
    box.show();
    for (const QString& name : {u("Li王 Wei"), u("Li王Wei"), u("Ann😀abelle")}) {
        box.clear();
        for (uint c : name.toUcs4()) {
            type(&box, QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
            test::settle();
        }
        QString kept = name;
        kept.remove(u("王")).remove(u("😀"));
        QCOMPARE(box.text(), kept);
        QVERIFY(note(&box)->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }
    QVERIFY(messages.boxes.isEmpty());
}

void tst_namebox_letters::aPasteIsCutBeforeItIsConverted()
{
    // A million refused letters, as a screen reader may set them: cut to what the box can hold
    // before they are converted, so what follows them is cut off too, and the note names a few.
    QLineEdit box;
    makeNameBox(&box);
    box.show();
    QString pasted = QString(1000000, QChar(0x5C71)) + u("Ann");
    int pos = int(pasted.size());
    QCOMPARE(box.validator()->validate(pasted, pos), QValidator::Acceptable);
    QCOMPARE(pasted, QString());
    QCOMPARE(pos, 0);
    test::settle();
    QCOMPARE(note(&box)->text(), refusal(u("山")));
    QVERIFY2(note(&box)->height() < 4 * box.height(), qPrintable(QString::number(note(&box)->height())));
    // An emoji is never cut in half.
    QString emoji = QString(29, u'a') + u("😀😀😀");
    pos = 0;
    box.validator()->validate(emoji, pos);
    QCOMPARE(emoji, QString(15, u'a'));
}

void tst_namebox_letters::keptFormStaysWithinFifteen()
{
    QLineEdit box;
    makeNameBox(&box);
    type(&box, u("œœœœœœœœœ")); // nine letters, eighteen as stored
    QCOMPARE(box.text(), u("oeoeoeoeoeoeoeo"));
    box.clear();
    type(&box, u("0123456789ABCDEFGH"));
    QCOMPARE(box.text(), u("0123456789ABCDE"));
}

void tst_namebox_letters::cursorStaysAfterTheLetter()
{
    QLineEdit box;
    makeNameBox(&box);
    type(&box, u("ab"));
    box.setCursorPosition(1);
    type(&box, u("ł"));
    QCOMPARE(box.text(), u("alb"));
    QCOMPARE(box.cursorPosition(), 2);
    type(&box, u("œ"));
    QCOMPARE(box.text(), u("aloeb"));
    QCOMPARE(box.cursorPosition(), 4);
}

QTEST_MAIN(tst_namebox_letters)
#include "tst_namebox_letters.moc"
