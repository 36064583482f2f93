// The table of the state files (statefiles.txt), as the C++ checkers read it: each file's
// lines and what a winning bet pays. The end-to-end checker reads the same table.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace gx::test {

// One line of a state file.
struct LineShape {
    enum Kind { Number, Text, Horse, HorseOrX };
    Kind kind = Text;
    std::int64_t low = 0; // a number's bounds
    std::int64_t high = 0;
    int longest = 0; // a text's most characters
};

// One state file: its lines in order, and the check of the file as a whole ("race card",
// "order", "slot", "falling", or empty).
struct FileShape {
    std::vector<LineShape> lines;
    std::string check;
};

// The shape of the file by its name; nullptr for a file the game never writes.
const FileShape* fileShape(const QString& name);

// What a winning bet pays, times its stake, by how far its high place lies above its low
// place; 0 for a width that pays nothing.
int paysTimes(int width);

// A file that the checkers must pass (sound) or flag, from statecases.txt.
struct StateCase {
    QString name; // what the case shows
    QString file;
    bool sound = false;
    QByteArray bytes;
};
std::vector<StateCase> stateCases();

// The table and the cases as text, built in from statefiles.txt and statecases.txt.
extern const char* const stateTableText;
extern const char* const stateCasesText;

} // namespace gx::test
