/*
 * Turns twips into pixels and dresses labels and widgets in the game's fonts and colours. Colours
 * are set in a copy of the widget's palette, so its other colour roles stay as they were. The
 * title family is found once and shared through stencilFamily; titleFont asks for it itself, so a
 * title does not depend on an earlier loadFonts call.
 */
#include "look.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QResource>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace gx {

namespace {
// Empty until loadFonts has run, then the bundled face or the fallback, so a failed load is not
// tried again.
QString stencilFamily;
}

int twips(int t)
{
    // Rounds to the nearest pixel: 100 twips are 6.67 and give 7.
    return static_cast<int>(std::lround(t / 15.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    // Each value is rounded alone, so edges can differ by a pixel: left 7 and width 7 both give 0,
    // though twips(14) is 1.
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

void loadFonts()
{
    if (!stencilFamily.isEmpty())
        return;
    // The face is compiled in uncompressed: given its bytes where they stand, the font
    // engine reads the program's own pages and no copy of the face is made.
    const QResource face(QStringLiteral(":/fonts/SairaStencilOne-Regular.ttf"));
    // Compressed bytes are no font file as they stand, so such a face ends at the fallback below.
    if (face.isValid() && face.compressionAlgorithm() == QResource::NoCompression) {
        const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size());
        const int id = QFontDatabase::addApplicationFontFromData(bytes);
        if (id >= 0) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) {
                stencilFamily = families.first();
                return;
            }
        }
    }
    stencilFamily = QStringLiteral("DejaVu Sans");
}

QFont titleFont(double pointSize)
{
    loadFonts();
    QFont font(stencilFamily);
    font.setPointSizeF(pointSize);
    font.setItalic(true);
    return font;
}

void makeTitle(QLabel* label, double pointSize, const QColor& colour)
{
    label->setFont(titleFont(pointSize));
    setTextColour(label, colour);
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void showPlainText(QLabel* label, const QString& text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

QLabel* makeLabel(QWidget* parent, const QString& text, const LabelLook& look)
{
    auto* label = new QLabel(text, parent);
    if (!look.name.isEmpty())
        label->setObjectName(look.name);
    if (look.plainText)
        label->setTextFormat(Qt::PlainText);
    if (look.wordWrap)
        label->setWordWrap(true);
    if (look.font || look.pointSize) {
        // Bold counts only together with a point size; a font given alone keeps its own weight.
        QFont font = look.font.value_or(label->font());
        if (look.pointSize) {
            font.setPointSizeF(*look.pointSize);
            font.setBold(look.bold);
        }
        label->setFont(font);
    }
    if (look.alignment.toInt() != 0)
        label->setAlignment(look.alignment);
    if (look.colour.isValid())
        setTextColour(label, look.colour);
    // Sizing comes after format, wrapping and font, because adjustSize and sizeHint measure the
    // label with them.
    switch (look.size) {
    case LabelLook::Size::Place: label->setGeometry(look.place); break;
    case LabelLook::Size::FitText:
        label->move(look.place.topLeft());
        label->adjustSize();
        break;
    case LabelLook::Size::AtLeastText:
        // A place 80 wide with text that needs 95 becomes 95 wide; the height stays.
        label->setGeometry(look.place.x(), look.place.y(), std::max(look.place.width(), label->sizeHint().width()),
                           look.place.height());
        break;
    }
    if (look.captionOf)
        label->setBuddy(look.captionOf);
    return label;
}

void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget would let its parent's background show through.
    widget->setAutoFillBackground(true);
}

} // namespace gx
