#include "textpieces.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace gx {

std::vector<int> wordEdges(const QString& all)
{
    const int length = static_cast<int>(all.size());
    std::vector<int> result{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, all);
    for (int i = 1; i < length; ++i) {
        finder.setPosition(i);
        if (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
            result.push_back(i);
    }
    if (length > 0)
        result.push_back(length);
    return result;
}

QString pieceOf(const QString& all, const std::vector<int>& e, QAccessible::TextBoundaryType boundary, int offset,
                int step, int* startOffset, int* endOffset)
{
    const int length = static_cast<int>(all.size());
    const int at = std::clamp(offset, 0, length);
    const int pieces = static_cast<int>(e.size()) - 1;
    // The piece holding the offset; at the end of the text that is the last piece, so the
    // line, or the word, the caret stands after is read whole.
    int index = static_cast<int>(std::upper_bound(e.begin(), e.end(), at) - e.begin()) - 1;
    if (boundary == QAccessible::CharBoundary) {
        index = at; // the character after the caret; none at the end
    } else if (index >= pieces) {
        index = pieces - 1;
    }
    index += step;
    if (pieces <= 0 || index < 0 || index >= pieces) {
        const int edge = (step < 0 || pieces <= 0) ? 0 : length;
        *startOffset = *endOffset = (step == 0 && boundary == QAccessible::CharBoundary) ? at : edge;
        return QString();
    }
    *startOffset = e[index];
    *endOffset = e[index + 1];
    return all.mid(*startOffset, *endOffset - *startOffset);
}

} // namespace gx
