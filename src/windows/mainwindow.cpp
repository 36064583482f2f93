/*
 * Builds a main window's frame: a layout without margins around one inner widget of fixed size.
 */
#include "mainwindow.h"

#include <QVBoxLayout>
#include <QWidget>

#include "ui/look.h"

namespace gx {

QWidget* mainWindowInner(QWidget* window)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Ties the window's size to the layout's hint, so a menu bar set later adds its height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* inner = new QWidget(window);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setFixedSize(twips(mainInnerWidth), twips(mainInnerHeight));
    layout->addWidget(inner);
    paintBackground(window, look::lightGrey);
    window->move(twips(1320), twips(1680));
    return inner;
}

} // namespace gx
