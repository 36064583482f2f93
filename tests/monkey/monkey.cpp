#include "monkey.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextStream>
#include <QtTest/qtestspontaneevent.h>
#include <QCloseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "statecheck.h"
#include "support/testcore.h"
#include "ui/gametimer.h"
#include "ui/modalguard.h"
#include "ui/messages.h"
#include "ui/picture.h"
#include "ui/shell.h"
#include "windows/frmHaupt.h"
#include "windows/frmHowManyPlayers.h"
#include "windows/frmLeer.h"
#include "windows/frmPlayerNames.h"
#include "windows/frmRennen.h"
#include "windows/frmRennergebnisse.h"
#include "windows/frmSelectingNames.h"
#include "windows/frmStart.h"
#include "windows/gamefiles.h"
#include "ui/gamewindow.h"

namespace gx::monkey {

namespace {

// clang-format off
const std::array<std::pair<Kind, const char*>, 9> kindNames = {{
    {Kind::Click, "click"}, {Kind::Menu, "menu"}, {Kind::Key, "key"}, {Kind::Text, "text"},
    {Kind::Scroll, "scroll"}, {Kind::Close, "close"}, {Kind::Wait, "wait"}, {Kind::Bet, "bet"},
    {Kind::Assist, "assist"},
}};
// clang-format on

struct Keystroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
// What a player's fingers do in a window: Enter, Escape, Tab, arrows, editing keys, digits,
// and the access keys of the menus and controls.
// clang-format off
const std::vector<Keystroke> windowKeys = {
    {Qt::Key_Return}, {Qt::Key_Return}, {Qt::Key_Enter}, {Qt::Key_Escape}, {Qt::Key_Escape},
    {Qt::Key_Tab}, {Qt::Key_Tab}, {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Space},
    {Qt::Key_Up}, {Qt::Key_Down}, {Qt::Key_Left}, {Qt::Key_Right}, {Qt::Key_Backspace},
    {Qt::Key_Delete}, {Qt::Key_Home}, {Qt::Key_End}, {Qt::Key_PageUp}, {Qt::Key_PageDown},
    {Qt::Key_0}, {Qt::Key_1}, {Qt::Key_5}, {Qt::Key_9}, {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_F, Qt::AltModifier}, {Qt::Key_O, Qt::AltModifier}, {Qt::Key_Question, Qt::AltModifier},
    {Qt::Key_N, Qt::AltModifier}, {Qt::Key_G, Qt::AltModifier}, {Qt::Key_P, Qt::AltModifier},
    {Qt::Key_T, Qt::AltModifier}, {Qt::Key_S, Qt::AltModifier}, {Qt::Key_A, Qt::AltModifier},
    {Qt::Key_C, Qt::AltModifier}, {Qt::Key_E, Qt::AltModifier}, {Qt::Key_R, Qt::AltModifier},
    {Qt::Key_M, Qt::AltModifier}, {Qt::Key_H, Qt::AltModifier}, {Qt::Key_I, Qt::AltModifier},
};
// clang-format on
// In an open menu: move, choose, leave, or an item's access key.
// clang-format off
const std::vector<Keystroke> menuKeys = {
    {Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Up}, {Qt::Key_Right}, {Qt::Key_Left},
    {Qt::Key_Return}, {Qt::Key_Escape}, {Qt::Key_N}, {Qt::Key_G}, {Qt::Key_P}, {Qt::Key_T},
    {Qt::Key_S}, {Qt::Key_A}, {Qt::Key_C}, {Qt::Key_E}, {Qt::Key_M}, {Qt::Key_R}, {Qt::Key_H},
    {Qt::Key_I},
};
// clang-format on
// On a box: Enter, Escape, Space on the focused button, Tab to the next one.
const std::vector<Keystroke> boxKeys = {
    {Qt::Key_Return}, {Qt::Key_Escape}, {Qt::Key_Space}, {Qt::Key_Tab}, {Qt::Key_Enter},
};
// Stakes and names as players type them, and the odd ones: signs, fractions, letters,
// commas and quotes, markup, letters beyond Latin-1, more than fits.
// clang-format off
const std::vector<QString> texts = {
    "0", "1", "5", "50", "100", "250", "500", "999", "5000", "9999", "10000", "-1", "-100",
    "+5", " 7", "1.5", "12a", "x", "Anna", "Bob", "Human 1", "Computer 1", "Ann,Lee", "\"Q\"",
    "<b>Fat</b>", "<img src=x>", "J\u00f6rg", "\u00dcnal", "\u03a9mega", "\u20acuro",
    "ABCDEFGHIJKLMNOPQRS", "  ",
};
// clang-format on
const std::array<int, 6> waits = {1, 3, 8, 20, 50, 120};
// The stakes of a bet: mostly what a player with a few thousand dollars bets, now and then more
// than he has, nothing, or a slip of the finger.
const std::vector<QString> stakes = {
    "1",   "10",   "25",   "50",   "100",  "100",  "200",  "250", "500", "500",
    "750", "1000", "1500", "2000", "4999", "5000", "9999", "0",   "-50", "12a",
};

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString className(const QObject* o)
{
    return QString::fromLatin1(o->metaObject()->className());
}

void sendKey(QWidget* target, const Keystroke& k)
{
    QTest::keyClick(target, k.key, k.modifiers);
}

// Typed as a keyboard types it: one key press with its text per character, into the focus.
void type(QWidget* target, const QString& text)
{
    for (QChar c : text) {
        const int key = c.unicode() < 128 && c.isLetterOrNumber() ? c.toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

// A file's bytes and when it was last written: a game that has ended must change neither.
using Stamps = std::map<QString, std::pair<QByteArray, QDateTime>>;
Stamps stamps(const QString& dir)
{
    Stamps s;
    for (const auto& [name, bytes] : readFolder(dir))
        s[name] = {bytes, QFileInfo(QDir(dir).filePath(name)).fileTime(QFileDevice::FileModificationTime)};
    return s;
}

// One program run: the game's services, with a seeded chance and the real boxes.
struct Run {
    explicit Run(std::uint32_t seed) : random(seed) { shell.setContext(context); }
    BoxMessages messages;
    test::TwisterRandom random;
    Shell shell;
    Context context{shell, messages, random};
};

class Monkey;
Monkey* active = nullptr;

class Monkey : public QObject {
public:
    explicit Monkey(const Options& options) : options_(options), rng_(options.seed)
    {
        if (!options.logPath.isEmpty()) {
            log_.setFileName(options.logPath);
            if (log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
                log_.write(QStringLiteral("# being played\nseed %1\n").arg(options.seed).toLatin1());
                log_.flush();
            }
        }
    }

    Outcome play()
    {
        active = this;
        startRun();
        schedule(1);
        loop_.exec();
        active = nullptr;
        outcome_.events = events_;
        return outcome_;
    }

    // What the application tells of every event (MonkeyApplication::notify).
    void childAdded(QObject* child) { newChildren_.push_back(child); }
    void shown(QWidget* w);
    // Around a timer pass or a queued call (a due timer firing once its box has closed):
    // notes whether a box was open as it began, and gives back what the outer pass noted.
    bool beginPass()
    {
        adoptTimers();
        const bool outer = boxOpenAtPass_;
        boxOpenAtPass_ = openBoxes() > 0;
        return outer;
    }
    void endPass(bool outer) { boxOpenAtPass_ = outer; }

private:
    void schedule(int ms)
    {
        QTimer::singleShot(ms, Qt::PreciseTimer, this, [this] { tick(); });
    }
    void tick();
    void check();
    void fail(const QString& category, const QString& message)
    {
        if (outcome_.failed)
            return;
        outcome_.failed = true;
        outcome_.category = category;
        outcome_.message = message;
    }
    std::optional<Event> nextEvent();
    Event draw();
    int pauseAfter(const Event& e) const;
    void act(const Event& e);
    void actOnBox(QMessageBox* box, const Event& e);
    void assist(const Event& e);
    static QList<QAccessibleInterface*> assistTargets(QWidget* w);
    void watchControls(QWidget* w);
    void controlActed(QObject* control, const QString& window, const char* how);
    void actOnWindow(QWidget* w, const Event& e);
    void click(QWidget* w, std::uint32_t b);
    void clickAt(QWidget* t, std::uint32_t b);
    void bet(frmHaupt* w, std::uint32_t b);
    QWidget* chooseWindow(std::uint32_t a) const;
    static QList<QAction*> menuItems(QWidget* w);
    static QList<QWidget*> clickTargets(QWidget* w, bool command);
    void trace(const Event& e) const;
    QMessageBox* openBox() const;
    int openBoxes() const;
    QList<QWidget*> gameWindows() const;
    void adoptTimers();
    void startRun();
    void endRun();
    void afterEnd();
    void stopping();

    // What the windows were given, learnt as the player's clicks are handled.
    void countChosen(int n);
    void namesConfirmed(frmSelectingNames* w);
    void renamed(frmPlayerNames* w);
    void settled(frmRennergebnisse* w);

    Options options_;
    std::mt19937 rng_;
    QEventLoop loop_;
    QFile log_;
    std::unique_ptr<test::WorkingFolder> folder_ = std::make_unique<test::WorkingFolder>();
    std::unique_ptr<Run> run_;
    std::vector<Event> events_;
    std::size_t replayed_ = 0;
    Outcome outcome_;

    bool ended_ = false;              // the running game has ended
    std::optional<Stamps> endStamps_; // the files as the game left them at its end
    qint64 endCheckAt_ = 0;
    qint64 orphanSince_ = 0; // no window open and the game not ended, since then
    qint64 drainUntil_ = 0;  // the events are played: the timers run on until then
    bool stopping_ = false;
    int stoppingSteps_ = 0;

    std::vector<QPointer<QObject>> newChildren_;
    std::vector<QPointer<QWidget>> shownOrder_; // the game's windows, the last one shown last
    std::vector<QPointer<QWidget>> boxes_;
    bool boxOpenAtPass_ = false; // a box was open when the timer pass now running began

    // The new game as its dialogs were given it, and the names it has since taken.
    int lastCount_ = 0;
    int game_ = 0; // 0 while no game is running
    state::Names names_;
    int count_ = 0;
    std::optional<HighscoreList> highscore_;
    // What each open results window must settle to, worked out as it opened.
    struct Settlement {
        Money money{};
        int bets = 0;
        int humanBets = 0;
    };
    std::map<const QObject*, Settlement> expected_;
};

void Monkey::adoptTimers()
{
    // Every game timer gets a probe, connected after the window's own handler; it looks at
    // what was open when the pass began.
    for (const QPointer<QObject>& child : newChildren_) {
        auto* timer = qobject_cast<GameTimer*>(child.data());
        if (!timer)
            continue;
        connect(timer, &GameTimer::timeout, this, [this, timer] {
            if (boxOpenAtPass_)
                fail(QStringLiteral("timer"),
                     QStringLiteral("a pass of the game timer %1 of %2 ran while a box was open")
                         .arg(timer->objectName(), timer->parent() ? className(timer->parent()) : QString()));
        });
    }
    newChildren_.clear();
}

void Monkey::shown(QWidget* w)
{
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        if (box->property("monkeySeen").toBool())
            return;
        box->setProperty("monkeySeen", true);
        boxes_.emplace_back(box);
        // A box goes once it has been answered: gone unanswered, its window went under it.
        auto answered = std::make_shared<bool>(false);
        connect(box, &QDialog::finished, this, [answered] { *answered = true; });
        connect(box, &QObject::destroyed, this, [this, answered] {
            if (!*answered)
                fail(QStringLiteral("window"), QStringLiteral("a box was destroyed while it waited for its answer"));
        });
        return;
    }
    if (!qobject_cast<GameWindow*>(w))
        return;
    // Brought to the front again, or shown for the first time: the window the player now looks at.
    shownOrder_.erase(std::remove_if(shownOrder_.begin(), shownOrder_.end(),
                                     [w](const QPointer<QWidget>& p) { return !p || p == w; }),
                      shownOrder_.end());
    shownOrder_.emplace_back(w);
    if (w->property("monkeySeen").toBool())
        return;
    w->setProperty("monkeySeen", true);
    ++outcome_.windows[className(w)];
    watchControls(w);
    const Files files = readFolder(folder_->path());
    if (qobject_cast<frmStart*>(w)) {
        game_ = 0; // a program run begins with no game
    } else if (auto* count = qobject_cast<frmHowManyPlayers*>(w)) {
        for (int n = 1; n <= 4; ++n)
            connect(count->cmdPL[n], &QAbstractButton::clicked, this, [this, n] { countChosen(n); });
    } else if (auto* names = qobject_cast<frmSelectingNames*>(w)) {
        // The count it proposes names for: its first step reads "hum.dat" right after this.
        names->setProperty("monkeyCount", humanCount(files).value_or(0));
        connect(names->Command1, &QAbstractButton::clicked, this, [this, p = QPointer(names)] {
            if (p)
                namesConfirmed(p);
        });
    } else if (auto* rename = qobject_cast<frmPlayerNames*>(w)) {
        rename->setProperty("monkeyGame", game_);
        connect(rename->cmdNameaenderung, &QAbstractButton::clicked, this, [this, p = QPointer(rename)] {
            if (p)
                renamed(p);
        });
    } else if (auto* results = qobject_cast<frmRennergebnisse*>(w)) {
        // The money worked out by hand from what the window read as it loaded.
        const auto old = money(files);
        const auto order = finishingOrder(files);
        const auto bets = betSlots(files);
        if (old && order && bets) {
            Settlement& s = expected_[results];
            s.money = test::moneyAfterRace(*old, *order, *bets);
            const int humans = humanCount(files).value_or(0);
            for (int i = 0; i < 12; ++i) {
                s.bets += (*bets)[i].used != 0 ? 1 : 0;
                s.humanBets += (*bets)[i].used != 0 && i / 3 < humans ? 1 : 0;
            }
        } else
            fail(QStringLiteral("files"), QStringLiteral("the results window opened on files it cannot settle"));
        const auto check = [this, p = QPointer(results)] {
            if (p)
                settled(p);
        };
        connect(results->tmrGewinneAusrechnen, &GameTimer::timeout, this, check);
        connect(results->cmdGoToNextRace, &QAbstractButton::clicked, this, check);
    }
}

void Monkey::countChosen(int n)
{
    // A new game is being set up: the last one is left behind.
    lastCount_ = n;
    game_ = 0;
}

void Monkey::namesConfirmed(frmSelectingNames* w)
{
    if (w->isVisible())
        return; // refused: a name was missing
    state::Names given;
    for (int p = 1; p <= 4; ++p)
        given[p - 1] = w->txtName[p]->text().toLatin1().toStdString();
    const Files files = readFolder(folder_->path());
    const int proposedFor = w->property("monkeyCount").toInt();
    const auto count = humanCount(files);
    if (proposedFor != lastCount_ || count != lastCount_)
        fail(QStringLiteral("names"),
             QStringLiteral("the names dialog proposed the names for %1 human players, the player count "
                            "dialog was given %2, \"hum.dat\" holds %3")
                 .arg(proposedFor)
                 .arg(lastCount_)
                 .arg(count.value_or(-1)));
    if (names(files) != given)
        fail(QStringLiteral("names"), QStringLiteral("the new game's names are %1, its names dialog was given %2")
                                          .arg(describe(names(files).value_or(state::Names{})), describe(given)));
    if (money(files) != Money{5000, 5000, 5000, 5000})
        fail(QStringLiteral("money"),
             QStringLiteral("a new game starts with %1, not 5000 each").arg(describe(money(files).value_or(Money{}))));
    game_ = ++outcome_.newGames;
    names_ = given;
    count_ = lastCount_;
}

void Monkey::renamed(frmPlayerNames* w)
{
    const int of = w->property("monkeyGame").toInt();
    if (game_ == 0)
        return; // no game running: whatever it wrote, the next game writes its own names
    if (of != game_) {
        fail(QStringLiteral("names"),
             QStringLiteral("a Player Names dialog left open from an earlier game wrote %1 over the names of "
                            "the game now running, %2")
                 .arg(describe(names(readFolder(folder_->path())).value_or(state::Names{})), describe(names_)));
        return;
    }
    for (int p = 1; p <= 4; ++p)
        names_[p - 1] = w->txt[p]->text().toLatin1().toStdString();
}

void Monkey::settled(frmRennergebnisse* w)
{
    const auto it = expected_.find(w);
    if (it == expected_.end() || w->lblKontoPlayer[1]->text().isEmpty())
        return;
    const Money expected = it->second.money;
    ++outcome_.settlements;
    outcome_.bets += it->second.bets;
    outcome_.humanBets += it->second.humanBets;
    expected_.erase(it);
    const auto written = money(readFolder(folder_->path()));
    if (written != expected)
        fail(QStringLiteral("money"), QStringLiteral("after the settlement \"money.dat\" holds %1; the stakes and "
                                                     "payouts of the slots and \"results.dat\" give %2")
                                          .arg(describe(written.value_or(Money{})), describe(expected)));
    for (int p = 1; p <= 4; ++p)
        if (w->lblKontoPlayer[p]->text() != QString::number(expected[p - 1]))
            fail(QStringLiteral("money"), QStringLiteral("the results window shows %1 for player %2, not %3")
                                              .arg(w->lblKontoPlayer[p]->text())
                                              .arg(p)
                                              .arg(expected[p - 1]));
}

QMessageBox* Monkey::openBox() const
{
    for (const QPointer<QWidget>& box : boxes_)
        if (box && box->isVisible())
            return static_cast<QMessageBox*>(box.data());
    return nullptr;
}

int Monkey::openBoxes() const
{
    return static_cast<int>(
        std::count_if(boxes_.begin(), boxes_.end(), [](const QPointer<QWidget>& b) { return b && b->isVisible(); }));
}

QList<QWidget*> Monkey::gameWindows() const
{
    // By class name: one window of each kind is open at most, so the order is the same in a replay.
    QList<QWidget*> list;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<GameWindow*>(w))
            list << w;
    std::sort(list.begin(), list.end(), [](QWidget* x, QWidget* y) { return className(x) < className(y); });
    return list;
}

void Monkey::check()
{
    boxes_.erase(std::remove_if(boxes_.begin(), boxes_.end(), [](const QPointer<QWidget>& b) { return !b; }),
                 boxes_.end());
    const int boxes = openBoxes();
    if (boxes > 1)
        fail(QStringLiteral("boxes"), QStringLiteral("%1 boxes are open at once").arg(boxes));
    if (boxes > 0 && !ModalGuard::anyOpen())
        fail(QStringLiteral("boxes"), QStringLiteral("a box is open that keeps the game timers running"));

    // The game has a window open, or it has ended (a hand-over may take a turn of the loop).
    if (!run_->shell.anyOpen() && !ended_) {
        if (orphanSince_ == 0)
            orphanSince_ = now();
        else if (now() - orphanSince_ > 500)
            fail(QStringLiteral("window"), QStringLiteral("no window of the game is open, yet the game has not ended"));
    } else {
        orphanSince_ = 0;
    }

    const Files files = readFolder(folder_->path());
    for (const auto& [name, bytes] : files) {
        const QString fault = formatFault(name, bytes);
        if (!fault.isEmpty())
            fail(QStringLiteral("files"),
                 QStringLiteral("\"%1\": %2: %3").arg(name, fault, QString::fromLatin1(bytes.toPercentEncoding(" "))));
    }
    const auto list = highscore(files);
    if (highscore_ && !files.count(QStringLiteral("highsc.dat")))
        fail(QStringLiteral("files"), QStringLiteral("\"highsc.dat\" is lost"));
    if (highscore_ && list && !highscoreChangeAllowed(*highscore_, *list))
        fail(QStringLiteral("files"),
             QStringLiteral("the high score list changed other than by an entry put in or by clearing"));
    if (list)
        highscore_ = list;

    if (game_ != 0) {
        if (names(files) != names_)
            fail(QStringLiteral("names"), QStringLiteral("\"namen.dat\" holds %1, the game's names are %2")
                                              .arg(describe(names(files).value_or(state::Names{})), describe(names_)));
        if (humanCount(files) != count_)
            fail(QStringLiteral("names"), QStringLiteral("\"hum.dat\" holds %1, the game has %2 human players")
                                              .arg(humanCount(files).value_or(-1))
                                              .arg(count_));
    }
}

std::optional<Event> Monkey::nextEvent()
{
    if (options_.replay) {
        if (replayed_ < options_.replay->size())
            return (*options_.replay)[replayed_++];
        return std::nullopt;
    }
    if (static_cast<int>(events_.size()) >= options_.maxEvents || (options_.deadline && now() >= options_.deadline))
        return std::nullopt;
    return draw();
}

Event Monkey::draw()
{
    // Out of a hundred: clicks, menu items, keys, typed text, the scroll bar, a close box, a
    // pause, a bet, an assistive action.
    // clang-format off
    static const std::array<std::pair<Kind, int>, 9> weights = {{
        {Kind::Click, 27}, {Kind::Menu, 13}, {Kind::Key, 19}, {Kind::Text, 8},
        {Kind::Scroll, 3}, {Kind::Close, 4}, {Kind::Wait, 6}, {Kind::Bet, 8}, {Kind::Assist, 12},
    }};
    // clang-format on
    int roll = static_cast<int>(rng_() % 100);
    Event e;
    for (const auto& [kind, weight] : weights) {
        if (roll < weight) {
            e.kind = kind;
            break;
        }
        roll -= weight;
    }
    e.a = rng_();
    e.b = rng_();
    return e;
}

int Monkey::pauseAfter(const Event& e) const
{
    if (e.kind == Kind::Wait)
        return waits[e.b % waits.size()];
    // Mostly at once, now and then a moment, so the game's 1, 2 and 50 ms timers meet the
    // player's input in every order; a race is mostly watched.
    static const std::array<int, 16> pauses = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 4, 15};
    int ms = pauses[(e.a >> 24) & 15];
    if (run_->shell.find<frmRennen>())
        ms += 25;
    return ms;
}

void Monkey::tick()
{
    if (stopping_) {
        stopping();
        return;
    }
    check();
    if (outcome_.failed) {
        stopping_ = true;
        schedule(0);
        return;
    }
    QMessageBox* box = openBox();
    QWidget* popup = QApplication::activePopupWidget();
    if (!box && !popup && ended_) {
        afterEnd();
        return;
    }
    const std::optional<Event> e = nextEvent();
    if (!e) {
        // Played out: the timers run on a little, the checks with them.
        if (drainUntil_ == 0)
            drainUntil_ = now() + 500;
        if (now() >= drainUntil_) {
            stopping_ = true;
            schedule(0);
        } else {
            schedule(20);
        }
        return;
    }
    events_.push_back(*e);
    if (log_.isOpen()) {
        log_.write(QStringLiteral("%1 %2 %3\n")
                       .arg(QString::fromLatin1(kindNames[static_cast<int>(e->kind)].second))
                       .arg(e->a)
                       .arg(e->b)
                       .toLatin1());
        log_.flush();
    }
    // The next tick is due before this event runs: a box it opens is answered from within.
    schedule(pauseAfter(*e));
    act(*e);
    if (options_.trace)
        trace(*e);
}

void Monkey::act(const Event& e)
{
    if (e.kind == Kind::Assist) {
        assist(e);
        return;
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        ++outcome_.eventsOn[QStringLiteral("menu")];
        sendKey(popup, menuKeys[e.b % menuKeys.size()]);
        return;
    }
    if (QMessageBox* box = openBox()) {
        ++outcome_.eventsOn[QStringLiteral("box")];
        actOnBox(box, e);
        return;
    }
    if (e.kind == Kind::Wait)
        return;
    if (e.kind == Kind::Bet) {
        if (auto* w = run_->shell.find<frmHaupt>(); w && w->isVisible()) {
            ++outcome_.eventsOn[className(w)];
            bet(w, e.b);
            return;
        }
    }
    if (QWidget* w = chooseWindow(e.a)) {
        ++outcome_.eventsOn[className(w)];
        actOnWindow(w, e);
    }
}

QWidget* Monkey::chooseWindow(std::uint32_t a) const
{
    // Mostly the window in front, the one shown last; now and then any other that is open.
    if ((a >> 28) < 10) {
        for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it)
            if (*it && (*it)->isVisible())
                return it->data();
    }
    const QList<QWidget*> windows = gameWindows();
    return windows.isEmpty() ? nullptr : windows[static_cast<qsizetype>(a % windows.size())];
}

void Monkey::bet(frmHaupt* w, std::uint32_t b)
{
    // Each step is left out one time in sixteen, so the refusals come up too.
    const auto step = [&b](int n) { return ((b >> (16 + n * 4)) & 15) != 0; };
    if (step(0))
        clickAt(w->optHorse[1 + static_cast<int>(b % 10)], b);
    if (step(1))
        clickAt(w->optKind[static_cast<std::size_t>((b / 10) % w->optKind.size())], b);
    if (step(2)) {
        clickAt(w->txtEinsatz, b);
        if (w->txtEinsatz->hasFocus()) {
            sendKey(w->txtEinsatz, {Qt::Key_A, Qt::ControlModifier});
            type(w->txtEinsatz, stakes[(b / 110) % stakes.size()]);
        }
    }
    // Enter on the stake box presses the default button; or a click on it.
    if (((b >> 15) & 1) && w->txtEinsatz->hasFocus())
        sendKey(w->txtEinsatz, {Qt::Key_Return});
    else
        clickAt(w->cmdPlaceHorse, b);
}

void Monkey::actOnBox(QMessageBox* box, const Event& e)
{
    if (e.kind == Kind::Wait)
        return; // the game's timers keep still meanwhile
    ++outcome_.boxes;
    if (e.kind == Kind::Key || e.kind == Kind::Text) {
        sendKey(box->focusWidget() ? box->focusWidget() : box, boxKeys[e.b % boxKeys.size()]);
        return;
    }
    const QList<QAbstractButton*> buttons = box->buttons();
    if (!buttons.isEmpty())
        QTest::mouseClick(buttons[static_cast<qsizetype>(e.b % buttons.size())], Qt::LeftButton);
}

void Monkey::watchControls(QWidget* w)
{
    // A control of a window below a box must not act: no click reaches it, and no action of
    // assistive technology either.
    const QString window = className(w);
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        connect(b, &QAbstractButton::clicked, this, [this, b, window] { controlActed(b, window, "was clicked"); });
        connect(b, &QAbstractButton::toggled, this, [this, b, window] { controlActed(b, window, "was toggled"); });
    }
    for (QAction* a : w->findChildren<QAction*>())
        connect(a, &QAction::triggered, this, [this, a, window] { controlActed(a, window, "was chosen"); });
    for (QAbstractSlider* s : w->findChildren<QAbstractSlider*>())
        connect(s, &QAbstractSlider::valueChanged, this, [this, s, window] { controlActed(s, window, "was moved"); });
}

void Monkey::controlActed(QObject* control, const QString& window, const char* how)
{
    if (openBoxes() == 0)
        return;
    QMessageBox* box = openBox();
    fail(QStringLiteral("boxes"),
         QStringLiteral("%1 of %2 %3 while the box \"%4\" was open")
             .arg(control->objectName(), window, QString::fromLatin1(how), box ? box->text() : QString()));
}

QList<QAccessibleInterface*> Monkey::assistTargets(QWidget* w)
{
    // What assistive technology finds in a window: every node of its accessibility tree that
    // offers an action or takes a value, menu items too, in the tree's order.
    QList<QAccessibleInterface*> targets;
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
        if (!node || depth > 12)
            return;
        QAccessibleActionInterface* actions = node->actionInterface();
        if ((actions && !actions->actionNames().isEmpty()) || node->valueInterface())
            targets << node;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(w), 0);
    return targets;
}

void Monkey::assist(const Event& e)
{
    // While a box is open mostly a window below it, one time in four the box itself.
    QMessageBox* box = openBox();
    QWidget* w = box && (e.b >> 28) % 4 == 0 ? box : chooseWindow(e.a);
    if (!w)
        return;
    ++outcome_.eventsOn[box ? QStringLiteral("assistive, a box open") : QStringLiteral("assistive")];
    // Below a box, where nothing may act, three actions in a row, as a screen reader's user
    // would try one control after another.
    const int tries = box && w != box ? 3 : 1;
    const QPointer<QWidget> window = w;
    for (int k = 0; k < tries && window; ++k) {
        const QList<QAccessibleInterface*> targets = assistTargets(w);
        if (targets.isEmpty())
            return;
        const std::uint32_t b = e.b + static_cast<std::uint32_t>(k) * 7919u;
        QAccessibleInterface* target = targets[static_cast<qsizetype>(b % targets.size())];
        // As with the mouse, a player seldom leaves the game or starts anew in the middle of the
        // bets; under a box either must do nothing, so there they are always tried.
        const QString name = target->object() ? target->object()->objectName() : QString();
        if (!box
            && ((name == QLatin1String("mnuExitGame") && (b >> 16) % 16 != 0)
                || (name == QLatin1String("mnuNewGame") && qobject_cast<frmHaupt*>(w) && (b >> 16) % 2 != 0)))
            return;
        QAccessibleActionInterface* actions = target->actionInterface();
        const QStringList names = actions ? actions->actionNames() : QStringList();
        QAccessibleValueInterface* value = target->valueInterface();
        const auto choice = static_cast<qsizetype>((b >> 8) % (names.size() + (value ? 1 : 0)));
        if (choice < names.size()) {
            actions->doAction(names[choice]);
        } else {
            const int top = value->maximumValue().toInt(), bottom = value->minimumValue().toInt();
            value->setCurrentValue(bottom + static_cast<int>((b >> 12) % static_cast<std::uint32_t>(top - bottom + 1)));
        }
        if (!openBox())
            return; // the box's own button answered it
    }
}

void Monkey::actOnWindow(QWidget* w, const Event& e)
{
    QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
    switch (e.kind) {
    case Kind::Menu:
        if (w->findChild<QMenuBar*>()) {
            const QList<QAction*> items = menuItems(w);
            if (!items.isEmpty()) {
                // A player seldom leaves the game: "&Exit Game" is passed over fifteen times in
                // sixteen, and "&New Game" in the middle of the bets every other time.
                qsizetype i = static_cast<qsizetype>(e.b % items.size());
                const QString name = items[i]->objectName();
                if ((name == QLatin1String("mnuExitGame") && (e.b >> 16) % 16 != 0)
                    || (name == QLatin1String("mnuNewGame") && qobject_cast<frmHaupt*>(w) && (e.b >> 16) % 2 != 0))
                    i = (i + 1) % items.size();
                items[i]->trigger();
                return;
            }
        }
        click(w, e.b);
        return;
    case Kind::Key: sendKey(focus, windowKeys[e.b % windowKeys.size()]); return;
    case Kind::Text: type(focus, texts[e.b % texts.size()]); return;
    case Kind::Scroll:
        if (auto* bar = w->findChild<QScrollBar*>()) {
            static const std::array<QAbstractSlider::SliderAction, 4> steps = {
                QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};
            // A drag of the thumb, or an arrow or the track.
            if (e.b % 5 == 4)
                bar->setValue(static_cast<int>((e.b / 5) % (bar->maximum() + 1)));
            else
                bar->triggerAction(steps[e.b % 5]);
            return;
        }
        click(w, e.b);
        return;
    case Kind::Close:
        // The close box, or Alt+F4: a window without one refuses. Closing the main window ends
        // the game, which a player seldom does: fifteen times in sixteen the player thinks better of it.
        if ((qobject_cast<frmStart*>(w) || qobject_cast<frmLeer*>(w) || qobject_cast<frmHaupt*>(w))
            && (e.b >> 16) % 16 != 0)
            return;
        if (QWindow* handle = w->windowHandle()) {
            // As the desktop sends it: spontaneous, which QWindow::close() would not be.
            QCloseEvent request;
            QSpontaneKeyEvent::setSpontaneous(&request);
            QApplication::sendEvent(handle, &request);
        }
        return;
    case Kind::Click:
    case Kind::Wait:
    case Kind::Bet:
    case Kind::Assist: click(w, e.b); return;
    }
}

QList<QAction*> Monkey::menuItems(QWidget* w)
{
    // Every enabled item of every menu and submenu of the window's menu bar.
    QList<QAction*> items;
    std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                collect(a->menu());
            else if (!a->isSeparator() && a->isEnabled())
                items << a;
        }
    };
    if (auto* bar = w->findChild<QMenuBar*>())
        for (QAction* top : bar->actions())
            if (top->menu())
                collect(top->menu());
    return items;
}

QList<QWidget*> Monkey::clickTargets(QWidget* w, bool command)
{
    // A command button, as a player's clicks mostly go to; or any control that takes clicks:
    // option buttons, pictures, text boxes, the scroll bar.
    QList<QWidget*> targets;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (c->isVisible() && c->isEnabled()
            && (command ? qobject_cast<QPushButton*>(c) != nullptr
                        : qobject_cast<QAbstractButton*>(c) || qobject_cast<Picture*>(c) || qobject_cast<QLineEdit*>(c)
                              || qobject_cast<QScrollBar*>(c)))
            targets << c;
    return targets;
}

void Monkey::trace(const Event& e) const
{
    // What the event left open, and what the next event can pick from in the window in front
    // (menu items and command buttons in the order the monkey counts them): for a list by hand.
    QStringList open;
    for (QWidget* w : gameWindows())
        open << className(w);
    if (QMessageBox* box = openBox())
        open << QStringLiteral("box \"%1\"").arg(box->text());
    if (QWidget* popup = QApplication::activePopupWidget())
        open << QStringLiteral("menu ") + className(popup);
    QString front;
    if (QWidget* w = chooseWindow(0)) {
        QStringList items, buttons;
        for (QAction* a : menuItems(w))
            items << a->objectName();
        for (QWidget* c : clickTargets(w, true))
            buttons << c->objectName();
        front = QStringLiteral("; in front %1, menu items [%2], buttons [%3]")
                    .arg(className(w), items.join(QLatin1Char(' ')), buttons.join(QLatin1Char(' ')));
    }
    QWidget* focus = QApplication::focusWidget();
    QTextStream(stdout) << events_.size() << ": " << kindNames[static_cast<int>(e.kind)].second << ' ' << e.a << ' '
                        << e.b << " -> open: " << open.join(QStringLiteral(", ")) << front << "; focus "
                        << (focus ? focus->objectName() : QStringLiteral("none")) << Qt::endl;
}

void Monkey::click(QWidget* w, std::uint32_t b)
{
    // Every other click goes to a command button.
    const bool command = (b >> 20) % 2 == 0;
    const QList<QWidget*> targets = clickTargets(w, command);
    if (targets.isEmpty() && command) {
        click(w, b ^ (1u << 20));
        return;
    }
    if (targets.isEmpty())
        return;
    clickAt(targets[static_cast<qsizetype>(b % targets.size())], b);
}

void Monkey::clickAt(QWidget* t, std::uint32_t b)
{
    if (!t->isVisible() || !t->isEnabled())
        return; // a player's click on it would do nothing
    QPoint at = t->rect().center();
    if (qobject_cast<QRadioButton*>(t))
        at = QPoint(6, t->height() / 2); // on its circle: an option button takes clicks there and on its caption
    else if (qobject_cast<QScrollBar*>(t))
        at = QPoint(t->width() / 2, std::array<int, 3>{3, t->height() / 2, t->height() - 3}[(b >> 8) % 3]);
    QTest::mouseClick(t, Qt::LeftButton, {}, at);
}

void Monkey::startRun()
{
    run_ = std::make_unique<Run>(options_.seed * 7919u + static_cast<std::uint32_t>(outcome_.runs));
    ++outcome_.runs;
    ended_ = false;
    connect(&run_->shell, &Shell::gameEnded, this, [this] {
        // The files as the game left them the moment it ended: whatever the handler that
        // ended it, or a timer pass after it, would still write shows against these.
        ended_ = true;
        endStamps_ = stamps(folder_->path());
        endCheckAt_ = now() + 300;
    });
    run_->shell.open<frmStart>();
}

void Monkey::endRun()
{
    run_->shell.exitGame();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A window opened after the end (none should be) goes with the run.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<GameWindow*>(w))
            delete w;
    run_.reset();
}

void Monkey::afterEnd()
{
    // An ended game writes nothing more, however long its timers would have run: the files
    // stay as they were when it ended. Then the player starts the game again in the same folder.
    if (now() < endCheckAt_) {
        schedule(static_cast<int>(endCheckAt_ - now()));
        return;
    }
    if (endStamps_ && stamps(folder_->path()) != *endStamps_)
        fail(QStringLiteral("end"), QStringLiteral("a file changed after the game had ended"));
    endStamps_.reset();
    endRun();
    startRun();
    schedule(1);
}

void Monkey::stopping()
{
    // Close what is open, deterministically, until no box is: then the run ends.
    ++stoppingSteps_;
    if (QMessageBox* box = openBox()) {
        QList<QAbstractButton*> buttons = box->buttons();
        if (!buttons.isEmpty())
            buttons.last()->click();
        schedule(0);
        return;
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        schedule(0);
        return;
    }
    if (ModalGuard::anyOpen() && stoppingSteps_ < 2000) {
        schedule(1);
        return;
    }
    endRun();
    loop_.quit();
}

} // namespace

bool MonkeyApplication::notify(QObject* receiver, QEvent* event)
{
    if (!active)
        return QApplication::notify(receiver, event);
    switch (event->type()) {
    case QEvent::ChildAdded: active->childAdded(static_cast<QChildEvent*>(event)->child()); break;
    case QEvent::Show:
        if (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow())
            active->shown(static_cast<QWidget*>(receiver));
        break;
    case QEvent::Timer:
    case QEvent::MetaCall: {
        Monkey* monkey = active; // the pass may end the play; the monkey outlives it
        const bool outer = monkey->beginPass();
        const bool result = QApplication::notify(receiver, event);
        monkey->endPass(outer);
        return result;
    }
    default: break;
    }
    return QApplication::notify(receiver, event);
}

Outcome play(const Options& options)
{
    Monkey monkey(options);
    return monkey.play();
}

QString scriptText(const Script& script, const QString& note)
{
    QString text;
    for (const QString& line : note.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        text += QStringLiteral("# ") + line + QLatin1Char('\n');
    text += QStringLiteral("seed %1\n").arg(script.seed);
    for (const Event& e : script.events)
        text += QStringLiteral("%1 %2 %3\n")
                    .arg(QString::fromLatin1(kindNames[static_cast<int>(e.kind)].second))
                    .arg(e.a)
                    .arg(e.b);
    return text;
}

bool writeScript(const QString& path, const Script& script, const QString& note)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    return file.write(scriptText(script, note).toUtf8()) >= 0;
}

std::optional<Script> readScript(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    Script script;
    bool seeded = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool ok = false;
        if (words.size() == 2 && words[0] == QLatin1String("seed")) {
            script.seed = words[1].toUInt(&ok);
            seeded = ok;
            continue;
        }
        const auto kind = std::find_if(kindNames.begin(), kindNames.end(),
                                       [&](const auto& k) { return words.value(0) == QLatin1String(k.second); });
        bool okA = false, okB = false;
        if (words.size() != 3 || kind == kindNames.end())
            return std::nullopt;
        Event e{kind->first, words[1].toUInt(&okA), words[2].toUInt(&okB)};
        if (!okA || !okB)
            return std::nullopt;
        script.events.push_back(e);
    }
    if (!seeded)
        return std::nullopt;
    return script;
}

} // namespace gx::monkey
