/*
 * Builds what the main windows share: mainWindowInner() makes the fixed-size area, then
 * buildMainFrame() puts the lines and logo into it as its children.
 */
#include "mainwindow.h"

#include <QVBoxLayout>
#include <QWidget>

#include "ui/accessibility.h"
#include "ui/look.h"
#include "ui/picture.h"

namespace gx {

QWidget* mainWindowInner(QWidget* window)
{
    setScreenReaderRole(window, WindowRole::Frame);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window follows the layout's size hint, so it fits inner and any menu bar and cannot be
    // resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* inner = new QWidget(window);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setFixedSize(twips(mainInnerWidth), twips(mainInnerHeight));
    layout->addWidget(inner);
    paintBackground(window, look::lightGrey);
    window->move(twips(1320), twips(1680));
    return inner;
}

MainFrame buildMainFrame(QWidget* inner)
{
    MainFrame frame;
    frame.Line1 = new QWidget(inner);
    frame.Line1->setObjectName(QStringLiteral("Line1"));
    // Four pixels thick, centred on 4025 twips by starting two pixels above it.
    frame.Line1->setGeometry(0, twips(4025) - 2, twips(mainInnerWidth), 4);
    paintBackground(frame.Line1, Qt::black);

    frame.Line2 = new QWidget(inner);
    frame.Line2->setObjectName(QStringLiteral("Line2"));
    // Starts at Line1's centre and takes the height that remains: 5700 - 4025 = 1675 twips.
    frame.Line2->setGeometry(twips(2640) - 2, twips(4025), 4, twips(mainInnerHeight - 4025));
    paintBackground(frame.Line2, Qt::black);

    frame.Image1 = new Picture(QStringLiteral(":/logo.svg"), inner);
    frame.Image1->setObjectName(QStringLiteral("Image1"));
    frame.Image1->setGeometry(twipsRect(30, 4080, 2550, 1560));
    frame.Image1->setCursor(Qt::PointingHandCursor);
    frame.Image1->setAccessibleName(QStringLiteral("Gallivex"));
    return frame;
}

} // namespace gx
