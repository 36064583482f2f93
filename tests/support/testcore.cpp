/*
 * Serves scripted numbers in place of chance and gives a test a temporary folder for its files.
 * The file calls go by the folder's own path, so they still reach it if a test changes the current
 * folder.
 */
#include "testcore.h"

#include <QDir>
#include <QFile>

namespace gx::test {

double ScriptedRandom::next()
{
    ++drawn;
    if (!values_.empty()) {
        last_ = values_.front();
        values_.pop_front();
    }
    return last_;
}

WorkingFolder::WorkingFolder() : previous_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
}

// The process leaves the folder first; dir_ is destroyed, and the folder removed, after this body.
WorkingFolder::~WorkingFolder()
{
    QDir::setCurrent(previous_);
}

QByteArray WorkingFolder::bytes(const QString& name) const
{
    QFile file(dir_.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WorkingFolder::exists(const QString& name) const
{
    return QFile::exists(dir_.filePath(name));
}

void WorkingFolder::put(const QString& name, const QByteArray& bytes) const
{
    QFile file(dir_.filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QStringList WorkingFolder::files() const
{
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace gx::test
