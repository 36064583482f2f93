// How the game looks: twips to pixels, the named colours and the title face.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace gx {

// Twips (1440 an inch) to device-independent pixels: 15 twips a pixel at 96 dpi.
int twips(int t);
QRect twipsRect(int left, int top, int width, int height);

namespace look {
inline const QColor teal{0, 128, 128};        // &H00808000&: the small windows
inline const QColor lightGrey{192, 192, 192}; // &H00C0C0C0&: the main windows, the race panel
inline const QColor bandGrey{224, 224, 224};  // &H00E0E0E0&: the start window's band
inline const QColor yellow{255, 255, 0};      // &H0000FFFF&: titles
inline const QColor red{255, 0, 0};           // &H000000FF&: money below 0, a loss
inline const QColor green{0, 128, 0};         // &H00008000&: the track
} // namespace look

// The yellow, large, italic stencil face of the titles, at this point size.
QFont titleFont(double pointSize = 18);
// Makes label a title: the stencil face, yellow (or another colour), at this point size.
void makeTitle(QLabel* label, double pointSize = 18, const QColor& colour = look::yellow);
// Sets the colour a label's text is drawn in.
void setTextColour(QLabel* label, const QColor& colour);
// Shows a player's or a file's text as it is, character for character: never read as markup,
// and, as the label has no buddy, an "&" is shown, never taken as an access key.
void showPlainText(QLabel* label, const QString& text);
// How a window's label is made. What is left out stays as the toolkit has it.
struct LabelLook {
    QString name = {}; // its object name, for the tests
    QRect place = {};  // in pixels
    // How the place is taken: as it stands, at its top left as large as the text, or as it
    // stands but widened to the text, so that a caption never loses its end whatever the face.
    enum class Size { Place, FitText, AtLeastText } size = Size::Place;
    std::optional<QFont> font = {};       // this face, or the label's own
    std::optional<double> pointSize = {}; // the face at this size, bold or not
    bool bold = false;
    QColor colour = {}; // the text's colour, if valid
    Qt::Alignment alignment = {};
    bool plainText = false; // never read as markup
    bool wordWrap = false;
    // The control the label is the caption of: its access key moves there, and a screen reader
    // reads the label as the control's name.
    QWidget* captionOf = nullptr;
};
QLabel* makeLabel(QWidget* parent, const QString& text, const LabelLook& look);
// Makes a widget paint its background in this colour.
void paintBackground(QWidget* widget, const QColor& colour);
// Loads the bundled faces once; called by main before the first window.
void loadFonts();

} // namespace gx
