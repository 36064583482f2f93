#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <climits>
#include <string>

#include <unistd.h>

namespace gx {

namespace {

// The program's own folder, read from the system: it needs no application.
QString programFolder()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return QString();
    return QFileInfo(QFile::decodeName(QByteArray(path, length))).absolutePath();
}

// The game's languages are files beside the program, not in it, so a player pays memory for
// his own language alone: share/gallivex/translations in the nearest folder above the program
// that has one. That is the prefix of an installed game, whose program is in lib/games/gallivex
// or libexec/gallivex under it, and the build's own folder for the build's programs and tests.
const QString& folder()
{
    static const QString found = [] {
        const QString program = programFolder();
        if (program.isEmpty())
            return QString();
        for (QDir dir(program);;) {
            const QString candidate = dir.filePath(QStringLiteral("share/gallivex/translations"));
            if (QFileInfo(candidate).isDir())
                return candidate;
            if (!dir.cdUp())
                return QString();
        }
    }();
    return found;
}

QString fileOf(const QString& language)
{
    return QStringLiteral("%1/gallivex_%2.qm").arg(folder(), language);
}

} // namespace

int amountCount(std::int64_t amount)
{
    const std::int64_t size = amount < 0 ? -amount : amount;
    // A language's forms follow the last digits of a large number: the last six keep them.
    return size <= INT_MAX ? static_cast<int>(size) : static_cast<int>(size % 1000000 + 1000000);
}

QString ruleText(const char* context, std::string_view text)
{
    return QCoreApplication::translate(context, std::string(text).c_str());
}

QStringList gameLanguages()
{
    QStringList languages;
    if (folder().isEmpty())
        return languages;
    // Matched by hand: a name filter would be a regular expression, whose engine and compiled
    // code cost the game more resident memory than all its translations.
    const QString prefix = QStringLiteral("gallivex_"), suffix = QStringLiteral(".qm");
    for (const QString& file : QDir(folder()).entryList(QDir::Files, QDir::Name))
        if (file.size() > prefix.size() + suffix.size() && file.startsWith(prefix) && file.endsWith(suffix))
            languages << file.mid(prefix.size()).chopped(suffix.size());
    return languages;
}

QString gameLanguage(const QStringList& uiLanguages, const QStringList& available)
{
    // A language the game has only in another country's form ("pt_BR" for "pt-PT"): kept,
    // while a later name of the same language may still find its own form.
    QString another, anotherLanguage;
    for (const QString& name : uiLanguages) {
        const QLocale locale(name);
        const QString language = QLocale::languageToCode(locale.language());
        if (!another.isEmpty() && language != anotherLanguage)
            continue;
        // English is the game's own; a C locale asks for no translation either.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return QString();
        // "pt-BR" names its country; a bare "pt" has one Qt fills in, so the country counts
        // only where the player wrote one.
        const bool country = name.contains(u'-') || name.contains(u'_');
        const QString withCountry = language + u'_' + QLocale::territoryToCode(locale.territory());
        if (country && available.contains(withCountry))
            return withCountry;
        if (available.contains(language))
            return language;
        for (const QString& candidate : available)
            if (another.isEmpty() && candidate.startsWith(language + u'_')) {
                another = candidate;
                anotherLanguage = language;
            }
    }
    return another;
}

QString systemGameLanguage()
{
    return gameLanguage(QLocale::system().uiLanguages());
}

bool loadGameTranslation(QTranslator& translator, const QString& language)
{
    return !language.isEmpty() && translator.load(fileOf(language));
}

void installTranslations()
{
    // The code's texts are written for a count of one; English's forms for more come from the
    // plurals alone, asked last, after any language's own.
    auto* plurals = new QTranslator(QCoreApplication::instance());
    if (plurals->load(QStringLiteral(":/i18n/plurals_en.qm")))
        QCoreApplication::installTranslator(plurals);
    else
        delete plurals;
    const QString language = systemGameLanguage();
    if (language.isEmpty())
        return; // every other text stays exactly as the code writes it
    auto* game = new QTranslator(QCoreApplication::instance());
    if (!loadGameTranslation(*game, language)) {
        delete game;
        return;
    }
    // Qt's own texts (a text field's context menu) in the same language; without
    // qt6-translations-l10n they stay English. The boxes' buttons are the game's own texts.
    // Installed first, so that the game's own translation is asked before it.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(game);
}

} // namespace gx
