#include "menuspeech.h"

#include "announcer.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace gx {

namespace {

// The caption as read: without its access key's mark.
QString readCaption(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

// The item the keyboard lands on as the menu opens.
QAction* firstItem(const QMenu* menu)
{
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isEnabled() && a->isVisible())
            return a;
    return nullptr;
}

void nameMenu(QMenu* menu)
{
    // Its name goes with the first item only as the menu opens: moving on, that item is read plain.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        // The menu that has just opened, by its caption.
        if (QAction* first = firstItem(menu))
            first->setStatusTip(
                //: Spoken by a screen reader, never shown.
                QCoreApplication::translate("gx::MenuSpeech", "%1 menu").arg(readCaption(menu->title())));
    });
    const auto plain = [menu] {
        for (QAction* a : menu->actions())
            if (!a->menu())
                a->setStatusTip(QString());
    };
    QObject::connect(menu, &QMenu::hovered, menu, [menu, plain](QAction* item) {
        if (item != firstItem(menu))
            plain();
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, plain);
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu()) {
            // A menu item that opens a submenu.
            //: Spoken by a screen reader, never shown.
            a->setStatusTip(QCoreApplication::translate("gx::MenuSpeech", "submenu, Right opens it"));
            nameMenu(sub);
            // Left or Escape out of the submenu lands on its item again, which the toolkit does
            // not tell: said, the player knows where they are. Once the submenu is gone.
            QObject::connect(sub, &QMenu::aboutToHide, menu, [menu, a] {
                QTimer::singleShot(0, menu, [menu, item = QPointer<QAction>(a)] {
                    if (!item || !menu->isVisible() || menu->activeAction() != item)
                        return;
                    QAccessibleEvent focus(menu, QAccessible::Focus);
                    focus.setChild(static_cast<int>(menu->actions().indexOf(item)));
                    QAccessible::updateAccessibility(&focus);
                });
            });
        }
    }
}

} // namespace

void nameMenusAloud(QMenuBar* bar)
{
    for (QAction* a : bar->actions())
        if (QMenu* menu = a->menu()) {
            nameMenu(menu);
            // Escape out of a menu leaves its caption lit in the bar, and a screen reader reads
            // only the caption, as if the menu were still open. Said, once the menu is gone; a
            // chosen item or a move to the next menu leaves another caption lit, or none.
            QObject::connect(menu, &QMenu::aboutToHide, bar, [bar, a] {
                QTimer::singleShot(0, bar, [bar, item = QPointer<QAction>(a)] {
                    if (!item || bar->activeAction() != item || item->menu()->isVisible())
                        return;
                    //: Spoken by a screen reader, never shown.
                    Announcer::of(bar->window())->answer(QCoreApplication::translate("gx::MenuSpeech", "Menu closed."));
                });
            });
        }
}

QString spokenDescription(const QAction* item)
{
    return item ? item->statusTip() : QString();
}

} // namespace gx
