/*
 * Message boxes are recorded instead of shown: each is appended to a list, handed to the test's
 * hook and, if it asks something, answered from a queue. The two game fixtures hand the finished
 * context to their Shell in the constructor body, and on teardown exit the game before flushing
 * deferred deletions. The other helpers read the top-level widgets or drain the event loop.
 */
#include "fakes.h"

#include <QApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include "ui/accessibility.h"

namespace gx::test {

void RecordingMessages::info(const QString& text, const QString& title)
{
    boxes.append({text, title, false, QString()});
    if (onBox)
        onBox(boxes.last());
}

void RecordingMessages::tell(const QString& text, const QString& spoken)
{
    boxes.append({text, QString(), false, spoken});
    if (onBox)
        onBox(boxes.last());
}

bool RecordingMessages::ask(const QString& text)
{
    boxes.append({text, QString(), true, QString()});
    if (onBox)
        onBox(boxes.last());
    // The hook has already run, so it can still queue the answer to the very question it is
    // looking at.
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList RecordingMessages::texts() const
{
    QStringList list;
    for (const Box& box : boxes)
        list << box.text;
    return list;
}

// random is not constructed yet when its reference is passed on; this works because the other
// constructor uses it only for context, which is declared after random.
GameFixture::GameFixture() : GameFixture(random) {}

GameFixture::GameFixture(Random& chance) : context{shell, messages, chance}
{
    shell.setContext(context);
    QObject::connect(&shell, &Shell::gameEnded, [this] { ended = true; });
}

GameFixture::~GameFixture()
{
    shell.exitGame();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList slotFiles()
{
    QStringList names;
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 3; ++s)
            names << slotFileName(p, s);
    return names;
}

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << QString::fromLatin1(w->metaObject()->className());
    names.sort();
    return names;
}

QString refusalNote(const QWidget* box)
{
    const auto* note = box->findChild<QLabel*>(QStringLiteral("refusalNote"));
    return note && note->isVisible() ? note->text() : QString();
}

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents);
        // processEvents() does not deliver deferred deletions by itself; the second pass then
        // handles what they posted.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents(QEventLoop::AllEvents);
    } while (clock.elapsed() < ms);
}

RealGame::RealGame()
{
    // The accessible interfaces and the hold of assistive actions under a box, as the game has them.
    installAccessibility();
    shell.setContext(context);
}

RealGame::~RealGame()
{
    shell.exitGame();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace gx::test
