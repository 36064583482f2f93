#include "menukeys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace gx {

namespace {

class LateAltPress : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Shortcut:
            // A menu bar's own shortcut is Alt with a letter: Alt is down, and its press may
            // still be on its way.
            if (qobject_cast<QMenuBar*>(watched))
                pressOnItsWay_ = true;
            break;
        case QEvent::KeyPress:
            if (pressOnItsWay_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
                pressOnItsWay_ = false;
                return true;
            }
            break;
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
                pressOnItsWay_ = false;
            break;
        default: break;
        }
        return false;
    }

private:
    bool pressOnItsWay_ = false;
};

} // namespace

void keepMenusOpenedByAlt()
{
    static LateAltPress* filter = nullptr;
    if (filter)
        return;
    filter = new LateAltPress;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace gx
