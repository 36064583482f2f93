// The state files that could not be saved, told to the player with the cause the system gave,
// and those that could not be read as the game writes them.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace gx {

class GameTimer;
class Messages;

// Why a file could not be saved, as the player can do something about it.
enum class WriteCause {
    noRoom,   // the disk is full, or the player's quota is used up
    refused,  // a read-only disk, or a folder the player may not write in
    gone,     // the folder has been removed
    inTheWay, // a folder stands where the file belongs
    other,
};
WriteCause writeCause(int error);

struct WriteFailure {
    QString file;
    int error = 0;
};

// A file the game found damaged, and whether what it lost came from the game's last write of it
// or from the starting values.
struct ReadDamage {
    QString file;
    bool fromLastWrite = false;
};

// One box for the failures of one handler or timer pass, shown once that has returned and no
// other box is open (a game timer keeps still while one is). Every failure of a handler is
// told, however often the same file failed before: a new game on a full disk must not look
// like a saved one. A timer pass that fails the very write its window's earlier pass failed
// (the betting window writes "pleite.dat" back at every pass) tells nothing new: told again,
// its box would bring the next pass, and that the next box, for as long as the window is open.
class UnsavedReport : public QObject {
    Q_OBJECT
public:
    UnsavedReport(Messages& messages, QObject* parent = nullptr);
    ~UnsavedReport() override;
    // Hears every failed write and every damaged file of the state module from now on, for as
    // long as this report lives.
    void hearStateFiles();
    void add(const QString& file, int error);
    // A damaged file, told in the same box (the state module tells each damage once).
    void addDamage(const QString& file, bool fromLastWrite);
    // The box's text: a line for each kind of damage and each cause, naming its files in the
    // order they were found.
    static QString text(const QList<WriteFailure>& failures, const QList<ReadDamage>& damages = {});

private:
    void show();

    Messages& messages_;
    QList<WriteFailure> failures_; // since the last box
    QList<ReadDamage> damages_;    // since the last box
    struct PassFailure {
        QPointer<QWidget> window;
        WriteFailure failure;
    };
    QList<PassFailure> toldInPasses_;
    GameTimer* timer_;
    bool hearing_ = false;
};

} // namespace gx
