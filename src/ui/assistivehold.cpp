#include "assistivehold.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "menuspeech.h"
#include "modalguard.h"

namespace gx {

bool assistiveActionHeld(const QWidget* control)
{
    QWidget* box = QApplication::activeModalWidget();
    if (!box && !ModalGuard::anyOpen())
        return false;
    // The box's own buttons (and anything the box owns) act; everything else waits, as a click would.
    for (const QWidget* w = control ? control->window() : nullptr; w && box; w = w->parentWidget())
        if (w == box)
            return false;
    return true;
}

namespace {

class HeldInterface;

// Each wrapped interface by the interface it wraps: a menu item is wrapped once.
QHash<const QAccessibleInterface*, HeldInterface*>& wrappers()
{
    static QHash<const QAccessibleInterface*, HeldInterface*> all;
    return all;
}

// The interface the toolkit built for a control, passed through but for its actions and value
// changes, which do nothing while a box holds them off.
class HeldInterface : public QAccessibleInterface, public QAccessibleActionInterface, public QAccessibleValueInterface {
public:
    HeldInterface(QAccessibleInterface* inner, QWidget* control)
        : inner_(inner), innerId_(QAccessible::uniqueId(inner)), object_(inner->object()), control_(control)
    {
        wrappers().insert(inner, this);
    }
    ~HeldInterface() override
    {
        wrappers().remove(inner_);
        // The wrapped interface stays registered for the control until the wrapper goes; then
        // it goes too, unless the toolkit has let it go already along with its control.
        if (QAccessible::accessibleInterface(innerId_) == inner_)
            QAccessible::deleteAccessibleInterface(innerId_);
    }
    HeldInterface(const HeldInterface&) = delete;
    HeldInterface& operator=(const HeldInterface&) = delete;

    // A menu item comes from its menu, not from a factory: it is wrapped as its menu hands it out.
    static QAccessibleInterface* adopt(QAccessibleInterface* iface)
    {
        if (!iface || dynamic_cast<HeldInterface*>(iface) || !qobject_cast<QAction*>(iface->object()))
            return iface;
        if (HeldInterface* held = wrappers().value(iface))
            return held;
        auto* held = new HeldInterface(iface, nullptr);
        QAccessible::registerAccessibleInterface(held);
        return held;
    }
    static const QAccessibleInterface* unwrap(const QAccessibleInterface* iface)
    {
        const auto* held = dynamic_cast<const HeldInterface*>(iface);
        return held ? held->inner_ : iface;
    }

    bool isValid() const override { return inner_->isValid(); }
    // Asked as the toolkit lets its interfaces go, when the wrapped one may have gone first.
    QObject* object() const override { return object_; }
    QWindow* window() const override { return inner_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return inner_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return adopt(inner_->focusChild()); }
    QAccessibleInterface* childAt(int x, int y) const override { return adopt(inner_->childAt(x, y)); }
    QAccessibleInterface* parent() const override { return adopt(inner_->parent()); }
    QAccessibleInterface* child(int index) const override { return adopt(inner_->child(index)); }
    int childCount() const override { return inner_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return inner_->indexOfChild(unwrap(child)); }
    QString text(QAccessible::Text t) const override
    {
        // The toolkit gives a menu item no description; the game's are read from the item.
        if (t == QAccessible::Description)
            if (const auto* item = qobject_cast<const QAction*>(object_.data()))
                return spokenDescription(item);
        return inner_->text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override { inner_->setText(t, text); }
    QRect rect() const override { return inner_->rect(); }
    QAccessible::Role role() const override { return inner_->role(); }
    QAccessible::State state() const override { return inner_->state(); }
    QColor foregroundColor() const override { return inner_->foregroundColor(); }
    QColor backgroundColor() const override { return inner_->backgroundColor(); }
    void virtual_hook(int id, void* data) override { inner_->virtual_hook(id, data); }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        void* own = inner_->interface_cast(t);
        if (own && t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (own && t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return own;
    }

    QStringList actionNames() const override { return inner_->actionInterface()->actionNames(); }
    QString localizedActionName(const QString& name) const override
    {
        return inner_->actionInterface()->localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override
    {
        return inner_->actionInterface()->localizedActionDescription(name);
    }
    void doAction(const QString& name) override
    {
        if (held())
            return;
        // A pressed button shows itself down a moment and then clicks. A box that opens in that
        // moment holds the click off too, as it would a click of the mouse.
        auto* button = qobject_cast<QAbstractButton*>(control_.data());
        auto* push = qobject_cast<QPushButton*>(button);
        if (name == pressAction() && button && button->isEnabled() && !(push && push->menu())) {
            if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
                button->setFocus();
            button->setDown(true);
            button->repaint();
            QTimer::singleShot(100, button, [button] {
                button->setDown(false);
                if (!assistiveActionHeld(button))
                    button->click();
            });
            return;
        }
        inner_->actionInterface()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return inner_->actionInterface()->keyBindingsForAction(name);
    }

    QVariant currentValue() const override { return inner_->valueInterface()->currentValue(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (!held())
            inner_->valueInterface()->setCurrentValue(value);
    }
    QVariant maximumValue() const override { return inner_->valueInterface()->maximumValue(); }
    QVariant minimumValue() const override { return inner_->valueInterface()->minimumValue(); }
    QVariant minimumStepSize() const override { return inner_->valueInterface()->minimumStepSize(); }

private:
    // A menu item has no control of its own here: no box holds a menu, so a box holds it off.
    bool held() const { return assistiveActionHeld(control_); }

    QAccessibleInterface* inner_;
    QAccessible::Id innerId_;
    QPointer<QObject> object_;
    QPointer<QWidget> control_;
};

bool holds(QObject* object)
{
    if (!object->isWidgetType() || qobject_cast<QLineEdit*>(object))
        return false;
    auto* w = static_cast<QWidget*>(object);
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)
           || qobject_cast<QAbstractSlider*>(w) || w->isWindow();
}

QAccessibleInterface* heldFactory(const QString&, QObject* object)
{
    // The interface it wraps is the one the other factories build: asked for the same object,
    // this factory steps aside.
    static QObject* building = nullptr;
    if (!object || object == building || !holds(object))
        return nullptr;
    QObject* const outer = building;
    building = object;
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
    building = outer;
    if (!inner)
        return nullptr;
    return new HeldInterface(inner, static_cast<QWidget*>(object));
}

} // namespace

void holdAssistiveActionsUnderBoxes()
{
    QAccessible::installFactory(heldFactory);
}

} // namespace gx
