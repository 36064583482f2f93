#include "announcer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include <algorithm>
#include <utility>

#include "accessibility.h"
#include "translation.h"

namespace gx {

Announcer::HandOver Announcer::handedOver_;
QString Announcer::lastNewsSaid_;

namespace {
std::function<QString()> standingsSource;

// F2 and F3, in whatever window or box has the keyboard. A box's words are said by the window it
// stands over.
class SpeakingKeys : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_F2 && key->key() != Qt::Key_F3) || key->modifiers() != Qt::NoModifier)
            return false;
        QWidget* window = QApplication::activeWindow();
        if (!window)
            return false;
        if (qobject_cast<QMessageBox*>(window) && window->parentWidget())
            window = window->parentWidget()->window();
        if (!key->isAutoRepeat()) {
            if (key->key() == Qt::Key_F2)
                Announcer::of(window)->answer(standingsSource ? standingsSource() : QString());
            else if (Announcer::lastNews().isEmpty())
                // F3 before anything was said.
                //: Spoken by a screen reader, never shown.
                Announcer::of(window)->answer(Announcer::tr("Nothing has been said yet."));
            else
                Announcer::of(window)->answer(Announcer::lastNews());
        }
        return true;
    }
};
} // namespace

void installSpeakingKeys()
{
    static SpeakingKeys* keys = nullptr;
    if (!keys) {
        keys = new SpeakingKeys;
        keys->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(keys);
    }
}

void setStandings(std::function<QString()> standings)
{
    standingsSource = std::move(standings);
}

QString speakingKeysText()
{
    // Also in the help's text for a screen reader.
    //: Spoken by a screen reader, never shown.
    return Announcer::tr("F2 says each player's money and whose turn it is, F3 says the last news again.");
}

QString spokenStandings(const std::array<QString, 4>& names, const std::array<int, 4>& money, int turn)
{
    QStringList each;
    for (int p = 0; p < 4; ++p)
        // A player's name and money in the standings.
        //: Spoken by a screen reader, never shown.
        each << Announcer::tr("%1, %2 dollars", nullptr, amountCount(money[p])).arg(names[p]).arg(money[p]);
    // Every player's money, in the players' order.
    //: Spoken by a screen reader, never shown.
    QString said = Announcer::tr("Standings: %1.").arg(each.join(QStringLiteral("; ")));
    if (turn >= 1 && turn <= 4)
        //: Spoken by a screen reader, never shown.
        said += QLatin1Char(' ') + Announcer::tr("%1's turn.").arg(names[turn - 1]);
    return said;
}

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
    window->installEventFilter(this);
    if (window->isVisible())
        windowShown_.start();
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, &Announcer::speak);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        switch (event->type()) {
        case QEvent::Show:
            windowShown_.start();
            closing_ = false;
            takeOver();
            break;
        // Only a window closed hands its words on: one hidden as the game ends, or minimised,
        // leaves nothing to open in its place.
        case QEvent::Close:
            closing_ = true;
            markWindowGone();
            break;
        case QEvent::Hide:
            if (closing_ && !event->spontaneous())
                handOver();
            closing_ = false;
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::handOver()
{
    settle_.stop();
    for (const QString& text : std::exchange(staying_, {}))
        pending_.removeOne(text);
    if (pending_.isEmpty())
        return;
    if (handedOver_.since.isValid() && handedOver_.since.hasExpired(handOverTime))
        handedOver_.words.clear();
    handedOver_.words.append(std::exchange(pending_, {}));
    answers_.clear();
    handedOver_.since.start();
}

void Announcer::takeOver()
{
    if (handedOver_.words.isEmpty())
        return;
    const QStringList words = std::exchange(handedOver_.words, {});
    if (handedOver_.since.hasExpired(handOverTime))
        return;
    // Said first, as they came first, once this window has settled.
    pending_ = words + pending_;
    if (!settle_.isActive())
        settle_.start(settleTime);
}

void Announcer::say(const QString& text)
{
    if (text.isEmpty())
        return;
    pending_.append(text);
    // A window that opens floods the screen reader with news of its controls, and a screen reader
    // drops what comes amid such a flood: what the window says as it opens waits till it has
    // settled, and is read as one, since a second notification would cut the first off.
    // Once settled, the words are shown on the next pass of the event loop: a window that closes
    // in this pass (the betting window after the last bet) hands them on instead, where a shown
    // notification would die with its window and be read empty.
    const qint64 settled = windowShown_.isValid() ? settleTime - windowShown_.elapsed() : settleTime;
    if (!settle_.isActive())
        settle_.start(static_cast<int>(std::max<qint64>(settled, 0)));
}

void Announcer::sayWhileOpen(const QString& text)
{
    if (text.isEmpty())
        return;
    staying_.append(text);
    say(text);
}

void Announcer::answer(const QString& text)
{
    if (text.isEmpty())
        return;
    answers_.append(text);
    say(text);
}

QString Announcer::lastNews()
{
    return lastNewsSaid_;
}

void Announcer::speak()
{
    if (pending_.isEmpty())
        return;
    QStringList news;
    for (const QString& text : pending_)
        if (!answers_.removeOne(text))
            news << text;
    if (!news.isEmpty())
        lastNewsSaid_ = news.join(QLatin1Char(' '));
    // Each showing is read once: hidden and shown again, the same words are read again.
    hide();
    setAccessibleName(pending_.join(QLatin1Char(' ')));
    pending_.clear();
    staying_.clear();
    show();
}

Announcer* Announcer::of(QWidget* window)
{
    if (auto* existing = window->findChild<Announcer*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly))
        return existing;
    return new Announcer(window);
}

} // namespace gx
