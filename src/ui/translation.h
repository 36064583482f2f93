// The game in the player's language: which translation the desktop asks for, and the texts of
// the rules as the windows show them.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string_view>

class QTranslator;

namespace gx {

// A text that the rules mark with GX_TR_NOOP(context, text), translated in that context;
// the English text itself where there is no translation.
QString ruleText(const char* context, std::string_view text);

// The count that picks the form of a counted text about an amount of dollars, which the text
// shows itself, sign and all: Qt picks a form only for a count of 0 or more that an int holds,
// and "-2 dollars" takes the form of 2.
int amountCount(std::int64_t amount);

// The languages the game has a translation for ("de", "pt_BR" …), sorted: the .qm files in
// share/gallivex/translations of the nearest folder above the program (the install prefix, or
// the build folder). English, the game's own, is not among them.
QStringList gameLanguages();
// The language the game speaks for these desktop languages ("de-DE", "pt-BR" …, in the order
// the player prefers them): the first of the available ones it asks for, or empty for English,
// which comes before any later one, and for a C locale or none the game speaks. A language
// the game has only in another country's form ("pt" and "pt-PT" for "pt_BR") takes that form,
// before any later language, unless a later name of the same language finds its own form.
QString gameLanguage(const QStringList& uiLanguages, const QStringList& available = gameLanguages());
// The game's language for the system's languages (QLocale::system().uiLanguages(), from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG).
QString systemGameLanguage();
// Loads the game's own translation for a language from gameLanguages() into translator;
// it needs no application, so the command line can answer in the game's language too.
bool loadGameTranslation(QTranslator& translator, const QString& language);
// Installs the game's translation for the system's languages and Qt's own (qtbase_<lang>, for
// what Qt draws itself) beside it; for English only the plural forms of its counted texts.
// Needs the QApplication.
void installTranslations();

} // namespace gx
