/*
 * Collects file failures and damaged files as they are reported, then tells them together in one
 * box. The two handlers set in hearStateFiles feed add and addDamage, which put entries in two
 * lists and start a zero-interval timer if it is idle. When the timer fires, show empties both
 * lists and passes them to text, which groups the files by kind of damage and by the cause
 * writeCause finds.
 */
#include "unsavedreport.h"

#include <cerrno>
#include <cstring>

#include "state/statefiles.h"
#include "ui/gametimer.h"
#include "ui/messages.h"

namespace gx {

WriteCause writeCause(int error)
{
    // Error numbers that call for the same sentence share a cause. Whatever is not listed becomes
    // other, which text words with strerror instead of a sentence of its own.
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the size a file may have here is used up: to the player, the same
        return WriteCause::noRoom;
    case EROFS:
    case EACCES:
    case EPERM: return WriteCause::refused;
    case ENOENT:
    case ESTALE: return WriteCause::gone;
    case EISDIR:
    case ENOTEMPTY: return WriteCause::inTheWay;
    default: return WriteCause::other;
    }
}

UnsavedReport::UnsavedReport(Messages& messages, QObject* parent) : QObject(parent), messages_(messages)
{
    timer_ = new GameTimer(this, 0);
    connect(timer_, &GameTimer::timeout, this, &UnsavedReport::show);
}

UnsavedReport::~UnsavedReport()
{
    // Both handlers hold this report's address, so they must be cleared before it goes. A report
    // that never called hearStateFiles leaves alone the handlers another may have set.
    if (hearing_) {
        state::setWriteFailureHandler(nullptr);
        state::setReadDamageHandler(nullptr);
    }
}

void UnsavedReport::hearStateFiles()
{
    hearing_ = true;
    state::setWriteFailureHandler(
        [this](const std::string& file, int error) { add(QString::fromStdString(file), error); });
    state::setReadDamageHandler([this](const std::string& file, bool fromLastWrite) {
        addDamage(QString::fromStdString(file), fromLastWrite);
    });
}

void UnsavedReport::add(const QString& file, int error)
{
    // Within a timer pass, the same window, file and error are told once: if "pleite.dat" fails
    // with ENOSPC at two passes, the second returns here, before the timer is started. With EACCES
    // at the second pass it is told again. Without a pass window the check is skipped.
    if (QWidget* window = GameTimer::passWindow()) {
        // The QPointer turns null once its window is destroyed; dropping such entries keeps the
        // list from growing with closed windows.
        toldInPasses_.removeIf([](const PassFailure& p) { return !p.window; });
        for (const PassFailure& p : toldInPasses_)
            if (p.window == window && p.failure.file == file && p.failure.error == error)
                return;
        toldInPasses_.append({window, {file, error}});
    }
    // A file that failed twice in one handler is named once, with the later cause.
    failures_.removeIf([&](const WriteFailure& f) { return f.file == file; });
    // Removing and appending also moves a file that failed again behind the others.
    failures_.append({file, error});
    if (!timer_->isActive())
        timer_->start();
}

void UnsavedReport::addDamage(const QString& file, bool fromLastWrite)
{
    // A later report on the same file replaces the earlier one, so a file cannot appear under both
    // kinds of damage.
    damages_.removeIf([&](const ReadDamage& d) { return d.file == file; });
    damages_.append({file, fromLastWrite});
    if (!timer_->isActive())
        timer_->start();
}

QString UnsavedReport::text(const QList<WriteFailure>& failures, const QList<ReadDamage>& damages)
{
    QStringList lines;
    for (bool fromLastWrite : {true, false}) {
        QStringList files;
        for (const ReadDamage& d : damages)
            if (d.fromLastWrite == fromLastWrite)
                files << d.file;
        if (files.isEmpty())
            continue;
        const QString list = files.join(QStringLiteral(", "));
        lines
            << (fromLastWrite
                    ? tr("Gallivex could not read all of %1 as it writes it: the game goes on with what it last wrote "
                         "there.")
                    : tr("Gallivex could not read all of %1 as it writes it: the game goes on with the starting values "
                         "for what it could not read."))
                   .arg(list);
    }
    // The cause other is left out of this list because its errors differ in wording and cannot
    // share a line; its case below only completes the switch.
    for (WriteCause cause : {WriteCause::noRoom, WriteCause::refused, WriteCause::gone, WriteCause::inTheWay}) {
        QStringList files;
        for (const WriteFailure& f : failures)
            if (writeCause(f.error) == cause)
                files << f.file;
        if (files.isEmpty())
            continue;
        const QString list = files.join(QStringLiteral(", "));
        switch (cause) {
        case WriteCause::noRoom:
            lines << tr("Gallivex could not save %1: the disk is full, or your share of it is used up.").arg(list);
            break;
        case WriteCause::refused:
            lines << tr("Gallivex could not save %1: its folder is read-only, or you may not write in it.").arg(list);
            break;
        case WriteCause::gone: lines << tr("Gallivex could not save %1: its folder is gone.").arg(list); break;
        case WriteCause::inTheWay:
            lines << tr("Gallivex could not save %1: a folder of that name stands in its place.").arg(list);
            break;
        case WriteCause::other: break;
        }
    }
    // Any other cause in the system's own words, one line each.
    for (const WriteFailure& f : failures)
        if (writeCause(f.error) == WriteCause::other)
            lines << tr("Gallivex could not save %1: %2.").arg(f.file, QString::fromLocal8Bit(std::strerror(f.error)));
    // The state files keep what could not be saved for the rest of the run; only the disk is behind.
    if (!failures.isEmpty())
        lines << tr("The game goes on with what it meant to save, but the file on the disk keeps its earlier content.");
    return lines.join(u'\n');
}

void UnsavedReport::show()
{
    // The timer stops and the lists are emptied before the box is shown. A failure that arrives
    // while info runs then finds an idle timer and empty lists, and so starts a round of its own
    // instead of being lost or told twice.
    timer_->stop();
    const QList<WriteFailure> failures = std::exchange(failures_, {});
    const QList<ReadDamage> damages = std::exchange(damages_, {});
    if (!failures.isEmpty() || !damages.isEmpty())
        messages_.info(text(failures, damages), QStringLiteral("Gallivex"));
}

} // namespace gx
