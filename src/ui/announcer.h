// The game's voice for a screen reader: what happens, said once in the window where it happens,
// and the keys that say the standings and the last news again.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

namespace gx {

// Speaks what just happened, once: each say() shows a notification with the text that a screen
// reader reads out, whatever has the focus. Nothing of it is drawn. One voice per window, made
// with the window. The words are shown on the next pass of the event loop at the soonest; what
// a window has not shown when it closes is said by the window that opens in its place.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);
    void say(const QString& text);
    // Says what the window shows, if it is still open by then: the window opening in its place
    // says as much itself, and would otherwise say it twice (the next race's venue).
    void sayWhileOpen(const QString& text);
    // Says what a player asked for (the standings, the last news again): never itself the last news.
    void answer(const QString& text);
    // The last news said in any window, as it was said; empty before the first.
    static QString lastNews();
    // What was said last, once it has been said; empty before.
    QString lastSaid() const { return accessibleName(); }
    // The window's voice.
    static Announcer* of(QWidget* window);
    // How long after its window shows an announcement waits, in ms.
    static constexpr int settleTime = 700;
    // How long words handed over wait for the window opening in the closed one's place, in ms.
    static constexpr int handOverTime = 1000;
    // How long a screen reader takes to say a text at its usual pace, names and numbers with their
    // pauses: about a tenth of a second a character, in ms.
    static constexpr int spokenMsPerCharacter = 100;
    static int speakingTime(const QString& text) { return int(text.size()) * spokenMsPerCharacter; }

protected:
    void paintEvent(QPaintEvent*) override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void speak();
    void handOver();
    void takeOver();
    QStringList pending_;
    QStringList answers_; // of pending_, what was asked for
    QStringList staying_; // of pending_, what is not handed on
    QElapsedTimer windowShown_;
    bool closing_ = false;
    QTimer settle_;
    // What a window that closed was still to say, for the window that opens in its place: one
    // hand-over for all the windows, since any window may open in the closed one's place.
    struct HandOver {
        QStringList words;
        QElapsedTimer since;
    };
    static HandOver handedOver_;
    static QString lastNewsSaid_; // for the key that says it again
};

// The keys that speak in every window and box: F2 the standings, F3 the last news again. Neither
// is an access key or a letter a text box takes. Installed with the game's accessible interfaces;
// the game hands in where the standings come from.
void setStandings(std::function<QString()> standings);
// What the two keys do, as the betting window and the help say it.
QString speakingKeysText();
// The standings as said: each player's name and money, and whose turn it is (turn 0: nobody's).
QString spokenStandings(const std::array<QString, 4>& names, const std::array<int, 4>& money, int turn);

// Installs the two keys, once; installAccessibility() does it.
void installSpeakingKeys();

} // namespace gx
