// The state files as the monkey reads them back: strictly, every byte in its line format.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/highscore.h"
#include "rules/payout.h"
#include "state/statefiles.h"

namespace gx::monkey {

// The files of the game's folder, by name, as bytes.
using Files = std::map<QString, QByteArray>;

Files readFolder(const QString& dir);

// What is wrong with one file the game wrote: its name is none of the game's, a line does not
// end in CR LF, the file has too few or too many lines, a number is not written as the game
// writes numbers, or a value lies outside what the game ever stores there. Empty when the
// file is sound.
QString formatFault(const QString& name, const QByteArray& bytes);

// One line of a sound file: a number, or a text (Latin-1), as the table of the files gives its kind.
struct LineValue {
    bool isNumber = false;
    qint64 number = 0;
    std::string text{};
};
// The lines of a file, or nothing when formatFault finds it not sound.
std::optional<std::vector<LineValue>> lineValues(const QString& name, const QByteArray& bytes);

// One of the state module's temporaries, ".<file>.gallivex-unsaved-<pid>-<n>": a write under
// way or cut short, never a state file.
bool isTemporary(const QString& name);

// The values of a sound file; nothing when the file is missing or not sound.
std::optional<Money> money(const Files& files);
std::optional<state::Names> names(const Files& files);
std::optional<int> humanCount(const Files& files);
std::optional<FinishingOrder> finishingOrder(const Files& files);
std::optional<HighscoreList> highscore(const Files& files);
// All twelve slots; a missing slot is the empty record, as the results window reads it.
std::optional<BetSlots> betSlots(const Files& files);

// True when after is before with one entry put in at some rank (the ranks below it moved
// down, the fifth gone), or the cleared list: the only two ways the list may change.
bool highscoreChangeAllowed(const HighscoreList& before, const HighscoreList& after);

QString describe(const Money& money);
QString describe(const state::Names& names);

} // namespace gx::monkey
