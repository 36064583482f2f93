/*
 * Puts an event filter of its own on each given control, which turns an Escape key press into a
 * call of the action.
 */
#include "escapekey.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace gx {

namespace {
class EscapeFilter : public QObject {
public:
    EscapeFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            action_();
            // True ends the event here, so the control and its parents never see this Escape.
            return true;
        }
        return false;
    }

private:
    std::function<void()> action_;
};
} // namespace

void onEscape(std::initializer_list<QWidget*> controls, std::function<void()> action)
{
    for (QWidget* control : controls)
        control->installEventFilter(new EscapeFilter(control, action));
}

} // namespace gx
