// The pieces of a text that a screen reader asks for (its characters, words, lines), shared by
// the text boxes and the reading text.
#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

namespace gx {

// Where the words of a text start: a word runs from its first letter to the next word's first
// letter, blanks included; blanks before the first word are a piece of their own. 0 and the
// length are edges too.
std::vector<int> wordEdges(const QString& all);

// The piece of the text between the edges that holds the offset (step 0), or the one before (-1)
// or after (+1) it. Characters are the pieces of CharBoundary.
QString pieceOf(const QString& all, const std::vector<int>& e, QAccessible::TextBoundaryType boundary, int offset,
                int step, int* startOffset, int* endOffset);

} // namespace gx
