#include "fakes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

namespace gx::test {

void RecordingMessages::info(const QString& text, const QString& title)
{
    boxes.append({text, title, false});
    if (onBox)
        onBox(boxes.last());
}

bool RecordingMessages::ask(const QString& text)
{
    boxes.append({text, QString(), true});
    if (onBox)
        onBox(boxes.last());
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

GameFixture::GameFixture()
{
    shell.setContext(context);
    QObject::connect(&shell, &Shell::gameEnded, [this] { ended = true; });
}

GameFixture::~GameFixture()
{
    shell.exitGame();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents(QEventLoop::AllEvents);
    } while (clock.elapsed() < ms);
}

} // namespace gx::test
