// The German game: the language chosen from the desktop's, every window in German, and every
// German text inside its control, at the controls' own sizes.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTranslator>

#include <functional>

#include "rules/venues.h"
#include "state/statefiles.h"
#include "support/fakes.h"
#include "tst_frmHaupt_fixture.h"
#include "windows/frmChoosing.h"
#include "windows/frmHaupt.h"
#include "windows/frmHelp.h"
#include "windows/frmHighScore.h"
#include "windows/frmHowManyPlayers.h"
#include "windows/frmInfo.h"
#include "windows/frmLeer.h"
#include "windows/frmNextRace.h"
#include "windows/frmPlayerNames.h"
#include "windows/frmRennen.h"
#include "windows/frmRennergebnisse.h"
#include "windows/frmSelectingNames.h"
#include "windows/frmStart.h"
#include "windows/frmTopHorses.h"
#include "ui/translation.h"
#include "windows/game.h"

using namespace gx;

namespace {

QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Every text of the window that does not fit its control, with the control's name.
QStringList misfits(QWidget* window)
{
    QStringList found;
    auto note = [&](QWidget* w, const QString& text) {
        found << QStringLiteral("%1 %2: \"%3\"").arg(QString::fromLatin1(window->metaObject()->className()),
                                                     w->objectName(), text);
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(window))
            continue;
        // A wrapping label must not need a line more than its height shows; a line of the
        // title face may stand a little taller than its label, as the English titles do.
        const int line = label->fontMetrics().lineSpacing();
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) / line <= (label->height() + line / 2) / line
                              : label->sizeHint().width() <= label->width();
        if (!fits)
            note(label, label->text());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // The venue buttons wrap their captions themselves, below the picture (tst_frmChoosing).
        if (button->text().isEmpty() || button->text().startsWith(QLatin1Char(' ')))
            continue;
        int needed = button->sizeHint().width();
        if (qobject_cast<QPushButton*>(button)) {
            // A push button's hint has a floor of its own: the caption and its margins are what count.
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin)
                               + 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            needed = button->fontMetrics().horizontalAdvance(plain(button->text())) + margin;
        }
        if (needed > button->width())
            note(button, button->text());
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>())
        if (frame->fontMetrics().horizontalAdvance(frame->title().trimmed()) > frame->width())
            note(frame, frame->title());
    return found;
}

// The place and size of the window and of each of its named controls.
QMap<QString, QRect> geometries(QWidget* window)
{
    QMap<QString, QRect> found{{QStringLiteral("the window"), window->geometry()}};
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->isVisibleTo(window))
            found.insert(w->objectName(), w->geometry());
    return found;
}

// Where each heading of a caption starts, in pixels: the headings stand apart by two blanks or more.
QList<int> headingStarts(const QString& caption, const QFontMetrics& metrics)
{
    QList<int> starts;
    static const QRegularExpression heading(QStringLiteral("\\S+( \\S+)*"));
    for (auto it = heading.globalMatch(caption); it.hasNext();)
        starts << metrics.horizontalAdvance(caption.left(it.next().capturedStart()));
    return starts;
}

// The game's translations on or off: off, every text is the code's own English.
void speakGerman(bool german)
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        if (german)
            QCoreApplication::installTranslator(translator);
        else
            QCoreApplication::removeTranslator(translator);
    }
}

void writeRace()
{
    test::writeGame(test::Game{});
    state::writeRaceCard(raceCard(1));
    FinishingOrder order;
    for (int k = 0; k < 10; ++k)
        order[k] = std::string(horseNames[k]);
    state::writeFinishingOrder(order);
}

} // namespace

class tst_translation : public QObject {
    Q_OBJECT
private slots:
    void gameLanguage_data();
    void gameLanguage();
    void germanIsInstalled();
    void everyWindowFits_data();
    void everyWindowFits();
    void noWindowGrows_data() { everyWindowFits_data(); }
    void noWindowGrows();
    void betHeadingsOverColumns();
    void venueTextsFit_data();
    void venueTextsFit();
    void accessKeysDiffer_data();
    void accessKeysDiffer();
};

void tst_translation::gameLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("German after a language the game lacks") << QStringList{"fr-FR", "de-DE"} << "de";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("American English") << QStringList{"en-US"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("only languages the game lacks") << QStringList{"fr-FR", "ja-JP"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void tst_translation::gameLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(gx::gameLanguage(uiLanguages), language);
}

void tst_translation::germanIsInstalled()
{
    // main() set LANG=de_DE.UTF-8 alone, as a German desktop does, and installed the translations.
    QCOMPARE(QCoreApplication::translate("gx::GameMenu", "&File"), QStringLiteral("&Datei"));
    QCOMPARE(QCoreApplication::translate("gx::bets", "You don't have so much money jet !"),
             QStringLiteral("So viel Geld haben Sie nicht!"));
    // Qt's own buttons come from qtbase_de beside it.
    QVERIFY(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")));
    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(plain(box.button(QMessageBox::Yes)->text()), QStringLiteral("Ja"));
    QCOMPARE(plain(box.button(QMessageBox::No)->text()), QStringLiteral("Nein"));
}

void tst_translation::everyWindowFits_data()
{
    QTest::addColumn<std::function<QWidget*(test::GameFixture&)>>("open");
    QTest::newRow("start") << std::function([](test::GameFixture& f) -> QWidget* { return f.shell.open<frmStart>(); });
    QTest::newRow("idle") << std::function([](test::GameFixture& f) -> QWidget* { return f.shell.open<frmLeer>(); });
    QTest::newRow("player count")
        << std::function([](test::GameFixture& f) -> QWidget* { return f.shell.open<frmHowManyPlayers>(); });
    QTest::newRow("names") << std::function([](test::GameFixture& f) -> QWidget* {
        state::writeHumanCount(2);
        return f.shell.open<frmSelectingNames>();
    });
    QTest::newRow("player names")
        << std::function([](test::GameFixture& f) -> QWidget* { return f.shell.open<frmPlayerNames>(); });
    QTest::newRow("next race") << std::function([](test::GameFixture& f) -> QWidget* {
        f.random.pushDraw(4, 6); // St. Louis, the longest caption
        return f.shell.open<frmNextRace>();
    });
    QTest::newRow("choosing") << std::function([](test::GameFixture& f) -> QWidget* { return f.shell.open<frmChoosing>(); });
    QTest::newRow("betting") << std::function([](test::GameFixture& f) -> QWidget* { return test::openBetting(f); });
    QTest::newRow("race") << std::function([](test::GameFixture& f) -> QWidget* { return f.shell.open<frmRennen>(); });
    QTest::newRow("results")
        << std::function([](test::GameFixture& f) -> QWidget* { return f.shell.open<frmRennergebnisse>(); });
    QTest::newRow("high score") << std::function([](test::GameFixture& f) -> QWidget* { return f.shell.open<frmHighScore>(); });
    QTest::newRow("top horses") << std::function([](test::GameFixture& f) -> QWidget* { return f.shell.open<frmTopHorses>(); });
    QTest::newRow("help") << std::function([](test::GameFixture& f) -> QWidget* { return f.shell.open<frmHelp>(); });
    QTest::newRow("info") << std::function([](test::GameFixture& f) -> QWidget* { return f.shell.open<frmInfo>(); });
}

void tst_translation::everyWindowFits()
{
    QFETCH(std::function<QWidget*(test::GameFixture&)>, open);
    test::GameFixture f;
    writeRace();
    QWidget* window = open(f);
    test::settle(5); // the one-shot steps that fill the window
    QVERIFY2(misfits(window).isEmpty(), qPrintable(misfits(window).join(QLatin1Char('\n'))));
}

void tst_translation::noWindowGrows()
{
    // German is longer: the words were chosen shorter, so no control moves and none, nor a
    // window that sizes itself to its texts, grows past its English size.
    QFETCH(std::function<QWidget*(test::GameFixture&)>, open);
    QMap<QString, QRect> english;
    {
        speakGerman(false);
        QCOMPARE(QCoreApplication::translate("gx::GameMenu", "&File"), QStringLiteral("&File"));
        test::GameFixture f;
        writeRace();
        QWidget* window = open(f);
        test::settle(5);
        english = geometries(window);
        speakGerman(true);
    }
    test::GameFixture f;
    writeRace();
    QWidget* window = open(f);
    test::settle(5);
    QCOMPARE(QCoreApplication::translate("gx::GameMenu", "&File"), QStringLiteral("&Datei"));
    const QMap<QString, QRect> german = geometries(window);
    QCOMPARE(german.keys(), english.keys());
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
        const QRect was = english.value(it.key());
        const QString where = QStringLiteral("%1 is %2 x %3 at %4, %5 in German, %6 x %7 at %8, %9 in English")
                                  .arg(it.key()).arg(it->width()).arg(it->height()).arg(it->x()).arg(it->y())
                                  .arg(was.width()).arg(was.height()).arg(was.x()).arg(was.y());
        // In a window of its English size every control stands within its English place (a
        // title that centres itself may draw in from both sides); one that sizes itself to shorter
        // German texts centres them anew. A window's own place is the window system's.
        if (it.key() != QStringLiteral("the window") && german.value(QStringLiteral("the window")).size() == english.value(QStringLiteral("the window")).size())
            QVERIFY2(was.contains(*it), qPrintable(where));
        QVERIFY2(it->width() <= was.width() && it->height() <= was.height(), qPrintable(where));
    }
}

void tst_translation::betHeadingsOverColumns()
{
    // The bet kinds' columns stand where the English headings start; the German caption's blanks
    // put each of its headings over its column, to within half a blank.
    test::GameFixture f;
    writeRace();
    auto* betting = static_cast<frmHaupt*>(test::openBetting(f));
    const QFontMetrics metrics(betting->Frame1->font());
    const QString german = betting->Frame1->title();
    const QString english = QStringLiteral("Winn   Pool 1        Pool 2       Pool 3           ");
    QCOMPARE(QCoreApplication::translate("gx::frmHaupt", qPrintable(english)), german);
    QVERIFY(german != english);
    const QList<int> want = headingStarts(english, metrics), got = headingStarts(german, metrics);
    QCOMPARE(got.size(), want.size());
    for (qsizetype c = 0; c < want.size(); ++c)
        QVERIFY2(std::abs(got[c] - want[c]) <= metrics.horizontalAdvance(QLatin1Char(' ')) / 2,
                 qPrintable(QStringLiteral("heading %1 of \"%2\" starts at %3, its column at %4")
                                .arg(c + 1).arg(german).arg(got[c]).arg(want[c])));
}

void tst_translation::venueTextsFit_data()
{
    QTest::addColumn<int>("venue");
    for (int venue = 1; venue <= venueCount; ++venue)
        QTest::addRow("%d", venue) << venue;
}

void tst_translation::venueTextsFit()
{
    QFETCH(int, venue);
    test::GameFixture f;
    writeRace();
    state::writeVenue(venue);

    frmHaupt* betting = test::openBetting(f);
    QVERIFY(!betting->lblNextRace->text().contains(QStringLiteral("Miles")));
    QVERIFY2(misfits(betting).isEmpty(), qPrintable(misfits(betting).join(QLatin1Char('\n'))));
    betting->close();

    // The distance stands on the track left of the finish line: no wider than the English,
    // which was laid out to end just before it.
    auto* race = f.shell.open<frmRennen>();
    const QString english = QString::fromLatin1(*venueDistance(venue));
    QCOMPARE_NE(race->lblWeg->text(), english);
    QVERIFY2(race->lblWeg->fontMetrics().horizontalAdvance(race->lblWeg->text())
                 <= race->lblWeg->fontMetrics().horizontalAdvance(english),
             qPrintable(race->lblWeg->text()));
    QVERIFY(race->lblWeg->geometry().right() < race->Line3->x());
}

void tst_translation::accessKeysDiffer_data()
{
    QTest::addColumn<bool>("betting");
    QTest::newRow("idle window") << false;
    QTest::newRow("betting window") << true;
}

void tst_translation::accessKeysDiffer()
{
    QFETCH(bool, betting);
    test::GameFixture f;
    writeRace();
    QWidget* window = betting ? static_cast<QWidget*>(test::openBetting(f)) : f.shell.open<frmLeer>();
    QList<QWidget*> menus{window->findChild<QMenuBar*>()};
    for (QMenu* menu : window->findChildren<QMenu*>())
        menus << menu;
    for (QWidget* menu : menus) {
        QMap<QChar, QString> keys;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text + QStringLiteral(" has no access key")));
            const QChar key = text[amp + 1].toLower();
            QVERIFY2(key.unicode() < 0x80, qPrintable(text + QStringLiteral(": a key every keyboard has")));
            QVERIFY2(!keys.contains(key), qPrintable(keys.value(key) + QStringLiteral(" and ") + text));
            keys.insert(key, text);
        }
    }
}

int main(int argc, char** argv)
{
    // A German desktop as most have it: LANG alone.
    qputenv("LANG", "de_DE.UTF-8");
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    QApplication app(argc, argv);
    installTranslations();
    tst_translation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translation.moc"
