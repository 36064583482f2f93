// The game in every language it has: the language chosen from the desktop's, every window in
// it, every text inside its control at the controls' own sizes, unique access keys, and the
// boxes' buttons and Qt's own texts in the language. Each test runs once per translation the
// build holds, so a new language joins by itself.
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
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <functional>

#include "rules/venues.h"
#include "state/statefiles.h"
#include "support/fakes.h"
#include "ui/messages.h"
#include "tst_frmHaupt_fixture.h"
#include "ui/announcer.h"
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
        found << QStringLiteral("%1 %2: \"%3\"")
                     .arg(QString::fromLatin1(window->metaObject()->className()), w->objectName(), text);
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

// The game speaks this language from now on ("": its own English): its own translation and
// Qt's, as installTranslations() gives them to a desktop of that language.
void speak(const QString& language)
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    auto* plurals = new QTranslator(QCoreApplication::instance());
    QVERIFY(plurals->load(QStringLiteral(":/i18n/plurals_en.qm")));
    QCoreApplication::installTranslator(plurals);
    if (language.isEmpty())
        return;
    auto* qt = new QTranslator(QCoreApplication::instance());
    QVERIFY2(qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
             qPrintable(QStringLiteral("Qt's own texts in %1 (qt6-translations-l10n)").arg(language)));
    QCoreApplication::installTranslator(qt);
    auto* game = new QTranslator(QCoreApplication::instance());
    QVERIFY(loadGameTranslation(*game, language));
    QCoreApplication::installTranslator(game);
}

// One row per language the build has, each for every row that add() adds for it.
void forEveryLanguage(const std::function<void(const QString& language)>& add)
{
    const QStringList languages = gameLanguages();
    QVERIFY2(languages.contains(QStringLiteral("de")), qPrintable(languages.join(u' ')));
    for (const QString& language : languages)
        add(language);
}

void writeRace()
{
    test::writeBettingFiles(test::BettingFiles{});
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
    void desktopLanguageIsInstalled();
    void everyWindowFits_data();
    void everyWindowFits();
    void noWindowGrows_data() { everyWindowFits_data(); }
    void noWindowGrows();
    void betHeadingsOverColumns_data();
    void betHeadingsOverColumns();
    void venueTextsFit_data();
    void venueTextsFit();
    void accessKeysDiffer_data();
    void accessKeysDiffer();
    void desktopVariables_data();
    void desktopVariables();
    void boxButtons_data();
    void boxButtons();
    void qtTexts_data();
    void qtTexts();
    void countedTexts_data();
    void countedTexts();
    void amountCounts_data();
    void amountCounts();
    void spokenAmounts_data();
    void spokenAmounts();
};

// Each desktop twice: its list of languages as Qt gives it, and the variables it is made of,
// given to a game of its own (this test run again), which must install the language chosen
// from that list: a game that looked at the first language alone would miss a second one.
void tst_translation::gameLanguage_data()
{
    // The rule over a fixed set of translations, whichever the build holds.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("language");
    const QStringList eight{"de", "es", "fr", "it", "nl", "pl", "pt_BR"};
    QTest::newRow("German") << QStringList{"de-DE"} << eight << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de"} << eight << "de";
    QTest::newRow("German after a language the game lacks") << QStringList{"sv-SE", "de-DE"} << eight << "de";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << eight << "";
    QTest::newRow("American English") << QStringList{"en-US"} << eight << "";
    QTest::newRow("C locale") << QStringList{"C"} << eight << "";
    QTest::newRow("C locale before Polish") << QStringList{"C", "pl-PL"} << eight << "";
    QTest::newRow("only languages the game lacks") << QStringList{"sv-SE", "ja-JP"} << eight << "";
    QTest::newRow("none") << QStringList{} << eight << "";
    QTest::newRow("Polish") << QStringList{"pl-PL", "pl-Latn-PL"} << eight << "pl";
    QTest::newRow("Canadian French") << QStringList{"fr-CA"} << eight << "fr";
    QTest::newRow("French") << QStringList{"fr-FR"} << eight << "fr";
    QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << eight << "es";
    QTest::newRow("Swiss Italian before German") << QStringList{"it-CH", "de-CH"} << eight << "it";
    QTest::newRow("English before Spanish") << QStringList{"en-US", "es-ES"} << eight << "";
    QTest::newRow("Dutch of Belgium before French") << QStringList{"nl-BE", "fr-BE"} << eight << "nl";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << eight << "pt_BR";
    QTest::newRow("Brazilian Portuguese, underscored") << QStringList{"pt_BR"} << eight << "pt_BR";
    QTest::newRow("Portuguese") << QStringList{"pt"} << eight << "pt_BR";
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT", "pt-Latn-PT"} << eight << "pt_BR";
    QTest::newRow("Portuguese, then Brazil's") << QStringList{"pt-PT", "pt-BR"} << eight << "pt_BR";
    QTest::newRow("Portuguese, then Spanish") << QStringList{"pt-PT", "es-ES"} << eight << "pt_BR";
    QTest::newRow("Portuguese, then English") << QStringList{"pt-PT", "pt", "en"} << eight << "pt_BR";
    QTest::newRow("Brazilian Portuguese before German") << QStringList{"pt-BR", "de-DE"} << eight << "pt_BR";
    QTest::newRow("English before Portuguese") << QStringList{"en-US", "pt-PT"} << eight << "";
    QTest::newRow("Portugal's own form, later")
        << QStringList{"pt", "pt-PT"} << QStringList{"pt_BR", "pt_PT"} << "pt_PT";
    QTest::newRow("no Portuguese at all") << QStringList{"pt-PT", "de-DE"} << QStringList{"de"} << "de";
    QTest::newRow("no translation at all") << QStringList{"de-DE"} << QStringList{} << "";
}

void tst_translation::gameLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, available);
    QFETCH(QString, language);
    QCOMPARE(gx::gameLanguage(uiLanguages, available), language);
}

// The variables a desktop is made of, given to a game of its own (this test run again), which
// must install the language chosen from the whole list: a game that looked at the first
// language alone would miss a second one.
void tst_translation::desktopVariables_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("Austrian German") << QStringList{"LANG=de_AT.UTF-8"} << "de";
    QTest::newRow("German after a language the game lacks")
        << QStringList{"LANGUAGE=sv:de", "LANG=sv_SE.UTF-8"} << "de";
    QTest::newRow("English before German") << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"} << "";
    QTest::newRow("American English") << QStringList{"LANG=en_US.UTF-8"} << "";
    QTest::newRow("C locale") << QStringList{"LANG=C"} << "";
    QTest::newRow("only languages the game lacks") << QStringList{"LANGUAGE=sv:ja", "LANG=sv_SE.UTF-8"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void tst_translation::desktopVariables()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, language);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString& variable : desktop)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--installed-language")});
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(game.readAllStandardOutput()).trimmed(), language);
}

void tst_translation::desktopLanguageIsInstalled()
{
    // main() set LANG=de_DE.UTF-8 alone, as a German desktop does, and installed the translations.
    QCOMPARE(QCoreApplication::translate("gx::GameMenu", "&File"), QStringLiteral("&Datei"));
    QCOMPARE(QCoreApplication::translate("gx::bets", "You don't have so much money jet !"),
             QStringLiteral("So viel Geld haben Sie nicht!"));
    // Qt's own texts come from qtbase_de beside it.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Rückgängig"));
}

void tst_translation::everyWindowFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::function<QWidget*(test::GameFixture&)>>("open");
    const QList<std::pair<const char*, std::function<QWidget*(test::GameFixture&)>>> windows{
        {"start", [](test::GameFixture& f) -> QWidget* { return f.shell.open<frmStart>(); }},
        {"idle", [](test::GameFixture& f) -> QWidget* { return f.shell.open<frmLeer>(); }},
        {"player count", [](test::GameFixture& f) -> QWidget* { return f.shell.open<frmHowManyPlayers>(); }},
        {"names",
         [](test::GameFixture& f) -> QWidget* {
             state::writeHumanCount(2);
             return f.shell.open<frmSelectingNames>();
         }},
        {"player names", [](test::GameFixture& f) -> QWidget* { return f.shell.open<frmPlayerNames>(); }},
        {"next race",
         [](test::GameFixture& f) -> QWidget* {
             f.random.pushDraw(4, 6); // St. Louis, the longest caption
             return f.shell.open<frmNextRace>();
         }},
        {"choosing", [](test::GameFixture& f) -> QWidget* { return f.shell.open<frmChoosing>(); }},
        {"betting", [](test::GameFixture& f) -> QWidget* { return test::openBetting(f); }},
        {"race", [](test::GameFixture& f) -> QWidget* { return f.shell.open<frmRennen>(); }},
        {"results", [](test::GameFixture& f) -> QWidget* { return f.shell.open<frmRennergebnisse>(); }},
        {"high score", [](test::GameFixture& f) -> QWidget* { return f.shell.open<frmHighScore>(); }},
        {"top horses", [](test::GameFixture& f) -> QWidget* { return f.shell.open<frmTopHorses>(); }},
        {"help", [](test::GameFixture& f) -> QWidget* { return f.shell.open<frmHelp>(); }},
        {"info", [](test::GameFixture& f) -> QWidget* { return f.shell.open<frmInfo>(); }},
    };
    forEveryLanguage([&](const QString& language) {
        for (const auto& [name, open] : windows)
            QTest::addRow("%s %s", qPrintable(language), name) << language << open;
    });
}

void tst_translation::everyWindowFits()
{
    QFETCH(QString, language);
    QFETCH(std::function<QWidget*(test::GameFixture&)>, open);
    speak(language);
    test::GameFixture f;
    writeRace();
    QWidget* window = open(f);
    test::settle(5); // the one-shot steps that fill the window
    QVERIFY2(misfits(window).isEmpty(), qPrintable(misfits(window).join(QLatin1Char('\n'))));
}

void tst_translation::noWindowGrows()
{
    // Other languages are longer: the words were chosen shorter, so no control moves and none,
    // nor a window that sizes itself to its texts, grows past its English size.
    QFETCH(QString, language);
    QFETCH(std::function<QWidget*(test::GameFixture&)>, open);
    QMap<QString, QRect> english;
    {
        speak(QString());
        QCOMPARE(QCoreApplication::translate("gx::GameMenu", "&File"), QStringLiteral("&File"));
        test::GameFixture f;
        writeRace();
        QWidget* window = open(f);
        test::settle(5);
        english = geometries(window);
    }
    speak(language);
    test::GameFixture f;
    writeRace();
    QWidget* window = open(f);
    test::settle(5);
    const QMap<QString, QRect> translated = geometries(window);
    QCOMPARE(translated.keys(), english.keys());
    const QString whole = QStringLiteral("the window");
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        const QRect was = english.value(it.key());
        const QString where = QStringLiteral("%1 is %2 x %3 at %4, %5 in %6, %7 x %8 at %9, %10 in English")
                                  .arg(it.key())
                                  .arg(it->width())
                                  .arg(it->height())
                                  .arg(it->x())
                                  .arg(it->y())
                                  .arg(language)
                                  .arg(was.width())
                                  .arg(was.height())
                                  .arg(was.x())
                                  .arg(was.y());
        // In a window of its English size every control stands within its English place (a
        // title that centres itself may draw in from both sides); one that sizes itself to shorter
        // texts centres them anew. A window's own place is the window system's.
        if (it.key() != whole && translated.value(whole).size() == english.value(whole).size())
            QVERIFY2(was.contains(*it), qPrintable(where));
        QVERIFY2(it->width() <= was.width() && it->height() <= was.height(), qPrintable(where));
    }
}

void tst_translation::betHeadingsOverColumns_data()
{
    QTest::addColumn<QString>("language");
    forEveryLanguage([](const QString& language) { QTest::newRow(qPrintable(language)) << language; });
}

void tst_translation::betHeadingsOverColumns()
{
    // The bet kinds' columns stand where the English headings start; the translated caption's
    // blanks put each of its headings over its column, to within half a blank.
    QFETCH(QString, language);
    speak(language);
    test::GameFixture f;
    writeRace();
    auto* betting = static_cast<frmHaupt*>(test::openBetting(f));
    const QFontMetrics metrics(betting->Frame1->font());
    const QString translated = betting->Frame1->title();
    const QString english = QStringLiteral("Winn   Pool 1        Pool 2       Pool 3           ");
    QCOMPARE(QCoreApplication::translate("gx::frmHaupt", qPrintable(english)), translated);
    QVERIFY(translated != english);
    const QList<int> want = headingStarts(english, metrics), got = headingStarts(translated, metrics);
    QCOMPARE(got.size(), want.size());
    for (qsizetype c = 0; c < want.size(); ++c)
        QVERIFY2(std::abs(got[c] - want[c]) <= metrics.horizontalAdvance(QLatin1Char(' ')) / 2,
                 qPrintable(QStringLiteral("heading %1 of \"%2\" starts at %3, its column at %4")
                                .arg(c + 1)
                                .arg(translated)
                                .arg(got[c])
                                .arg(want[c])));
}

void tst_translation::venueTextsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("venue");
    forEveryLanguage([](const QString& language) {
        for (int venue = 1; venue <= venueCount; ++venue)
            QTest::addRow("%s %d", qPrintable(language), venue) << language << venue;
    });
}

void tst_translation::venueTextsFit()
{
    QFETCH(QString, language);
    QFETCH(int, venue);
    speak(language);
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
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("betting");
    forEveryLanguage([](const QString& language) {
        QTest::addRow("%s idle window", qPrintable(language)) << language << false;
        QTest::addRow("%s betting window", qPrintable(language)) << language << true;
    });
}

void tst_translation::accessKeysDiffer()
{
    QFETCH(QString, language);
    QFETCH(bool, betting);
    speak(language);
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

void tst_translation::boxButtons_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    forEveryLanguage([](const QString& language) { QTest::newRow(qPrintable(language)) << language; });
}

void tst_translation::boxButtons()
{
    // The boxes' buttons are the game's own texts, so a desktop without Qt's translations reads
    // them in the game's language too: only the game's translation is installed here.
    QFETCH(QString, language);
    speak(QString());
    QTranslator game;
    if (!language.isEmpty()) {
        QVERIFY(loadGameTranslation(game, language));
        QCoreApplication::installTranslator(&game);
    }
    auto removeGame = qScopeGuard([&] { QCoreApplication::removeTranslator(&game); });
    QStringList shown;
    QMessageBox::StandardButton answer = QMessageBox::No;
    auto look = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QAbstractButton* button : box->buttons())
            shown << button->text();
        box->button(answer)->click();
    };
    BoxMessages messages;
    QTimer::singleShot(0, look);
    QVERIFY(!messages.ask(QStringLiteral("?"))); // answered No
    answer = QMessageBox::Ok;
    QTimer::singleShot(0, look);
    messages.info(QStringLiteral("!"));
    const QString yes = QCoreApplication::translate("gx::Messages", "&Yes");
    const QString no = QCoreApplication::translate("gx::Messages", "&No");
    const QString ok = QCoreApplication::translate("gx::Messages", "OK");
    QCOMPARE(shown.size(), 3);
    QVERIFY2(shown.contains(yes) && shown.contains(no) && shown.last() == ok, qPrintable(shown.join(u' ')));
    // Spanish and Italian say No as English does; their Yes is their own.
    if (!language.isEmpty())
        QVERIFY2(yes != QStringLiteral("&Yes"), qPrintable(yes + u' ' + no));
    // Yes and No answer to keys of their own.
    const auto key = [](const QString& text) {
        const qsizetype amp = text.indexOf(u'&');
        return amp >= 0 && amp + 1 < text.size() ? text[amp + 1].toLower() : QChar();
    };
    QVERIFY2(!key(yes).isNull() && !key(no).isNull() && key(yes) != key(no), qPrintable(yes + u' ' + no));
}

void tst_translation::qtTexts_data()
{
    QTest::addColumn<QString>("language");
    forEveryLanguage([](const QString& language) { QTest::newRow(qPrintable(language)) << language; });
}

void tst_translation::qtTexts()
{
    // What Qt draws itself (a name box's context menu) speaks the language too.
    QFETCH(QString, language);
    speak(language);
    QVERIFY(QCoreApplication::translate("QLineEdit", "&Undo") != QStringLiteral("&Undo"));
    QVERIFY(QCoreApplication::translate("QLineEdit", "&Paste") != QStringLiteral("&Paste"));
}

void tst_translation::countedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    forEveryLanguage([](const QString& language) { QTest::newRow(qPrintable(language)) << language; });
}

void tst_translation::countedTexts()
{
    // A text with a count is translated in every plural form the language has, its place
    // holder kept; English says it as written.
    QFETCH(QString, language);
    speak(language);
    const char* refused = "A name can hold only letters of the Latin alphabet: %1 cannot be kept.";
    for (int count : {1, 2, 5, 22}) {
        const QString text = QCoreApplication::translate("gx::NameBox", refused, nullptr, count);
        QVERIFY2(text.contains(QStringLiteral("%1")), qPrintable(text));
        if (language.isEmpty())
            QCOMPARE(text, QString::fromLatin1(refused));
        else
            QVERIFY2(text != QString::fromLatin1(refused), qPrintable(text));
    }
}

void tst_translation::amountCounts_data()
{
    // The count that picks a form is the amount's size; beyond an int, a number as large with
    // the same last digits, which every language's forms follow.
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<int>("count");
    QTest::newRow("none") << qint64{0} << 0;
    QTest::newRow("one") << qint64{1} << 1;
    QTest::newRow("a loss of two") << qint64{-2} << 2;
    QTest::newRow("the largest int") << qint64{2147483647} << 2147483647;
    QTest::newRow("the smallest int") << qint64{-2147483648} << 1483648;
    QTest::newRow("a win from the smallest to the largest") << qint64{4294967295} << 1967295;
    QTest::newRow("a million beyond") << qint64{3000000000} << 1000000;
}

void tst_translation::amountCounts()
{
    QFETCH(qint64, amount);
    QFETCH(int, count);
    QCOMPARE(amountCount(amount), count);
}

void tst_translation::spokenAmounts_data()
{
    // An amount as the list and the turn name it, and as the object of a verb: Polish says
    // "1 dolar" but "wygrywa 1 dolara", "2 dolary" to 4, 22 to 24 and so on, else "dolarów".
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("object");
    const QList<std::tuple<const char*, int, const char*, const char*>> rows{
        {"", 1, "1 dollar", "1 dollar"},
        {"", 2, "2 dollars", "2 dollars"},
        {"pl", 1, "1 dolar", "1 dolara"},
        {"pl", 2, "2 dolary", "2 dolary"},
        {"pl", 4, "4 dolary", "4 dolary"},
        {"pl", 5, "5 dolarów", "5 dolarów"},
        {"pl", 12, "12 dolarów", "12 dolarów"},
        {"pl", 21, "21 dolarów", "21 dolarów"},
        {"pl", 22, "22 dolary", "22 dolary"},
        {"pl", 114, "114 dolarów", "114 dolarów"},
        {"pl", 1003, "1003 dolary", "1003 dolary"},
        {"pt_BR", 1, "1 dólar", "1 dólar"},
        {"pt_BR", 2, "2 dólares", "2 dólares"},
        {"fr", 1, "1 dollar", "1 dollar"},
        {"es", 1, "1 dólar", "1 dólar"},
        {"it", 1, "1 dollaro", "1 dollaro"},
        {"it", 7, "7 dollari", "7 dollari"},
    };
    for (const auto& [language, amount, named, object] : rows)
        QTest::addRow("%s %d", *language ? language : "en", amount)
            << QString::fromLatin1(language) << amount << QString::fromUtf8(named) << QString::fromUtf8(object);
}

void tst_translation::spokenAmounts()
{
    // Every spoken amount of dollars in its language's own form: the turn, a bet, the results
    // and the high score list, a negative amount in the form of its size.
    QFETCH(QString, language);
    QFETCH(int, amount);
    QFETCH(QString, named);
    QFETCH(QString, object);
    speak(language);
    const auto says = [](const QString& text, const QString& pattern) {
        return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption).match(text).hasMatch();
    };
    const auto spoken = [](QWidget* w) {
        test::settle(Announcer::settleTime + 100);
        return Announcer::of(w)->lastSaid();
    };
    const QString end = QStringLiteral("(?!\\w)"); // "1 dolar" is not "1 dolara"
    {
        test::GameFixture f;
        writeRace();
        test::writeBettingFiles(test::BettingFiles{.money = {amount, 5000, 5000, 5000}});
        frmHaupt* betting = test::openBetting(f);
        const QString turn = spoken(betting);
        QVERIFY2(says(turn, QStringLiteral("Anna\\W.*\\b%1%2").arg(named, end)), qPrintable(turn));
        test::enterBet(betting, 2, 0, QString::number(amount));
        betting->cmdPlaceHorse_Click();
        QTest::qWait(0); // the voice speaks on the next pass
        const QString bet = Announcer::of(betting)->lastSaid();
        QVERIFY2(says(bet, QStringLiteral("^%1%2").arg(named, end)), qPrintable(bet));
    }
    {
        // Anna keeps what she has; Bert loses a bet of half his money; Carl, with nothing left,
        // wins as much as he bet, at twice the stake for places 1 to 5.
        test::GameFixture f;
        writeRace();
        test::writeBettingFiles(test::BettingFiles{.money = {amount, 2 * amount, 0, 5000}});
        state::writeBetSlot(2, 1, Bet{1, std::string(horseNames[9]), 1, 1, amount});
        state::writeBetSlot(3, 1, Bet{1, std::string(horseNames[0]), 1, 5, amount});
        auto* results = f.shell.open<frmRennergebnisse>();
        results->tmrGewinneAusrechnen_Timer();
        const QString said = spoken(results);
        QVERIFY2(says(said, QStringLiteral("Anna [^.]*\\b%1%2\\.").arg(object, end)), qPrintable(said));
        for (const char* player : {"Bert", "Carl"})
            QVERIFY2(
                says(said, QStringLiteral("%1 [^.]*\\b%2%3[^.]*\\b%2%3\\.").arg(QLatin1String(player), object, end)),
                qPrintable(said));
    }
    {
        test::GameFixture f;
        state::writeHighscore({{{"Ann", amount}, {"Bob", -amount}, {"Anonym", 0}, {"Anonym", 0}, {"Anonym", 0}}});
        auto* list = f.shell.open<frmHighScore>();
        list->tmrStandLaden_Timer();
        const QString said = spoken(list);
        QVERIFY2(says(said, QStringLiteral("1\\. Ann, %1%2").arg(named, end)), qPrintable(said));
        QVERIFY2(says(said, QStringLiteral("2\\. Bob, -%1%2").arg(named, end)), qPrintable(said));
    }
}

int main(int argc, char** argv)
{
    // The language a game started on this desktop installs ("de", or nothing for English).
    if (argc == 2 && std::strcmp(argv[1], "--installed-language") == 0) {
        QCoreApplication app(argc, argv);
        installTranslations();
        const bool german = QCoreApplication::translate("gx::GameMenu", "&File") == QStringLiteral("&Datei");
        std::puts(german ? "de" : "");
        return 0;
    }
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
