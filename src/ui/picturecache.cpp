#include "picturecache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QResource>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>

#include "drawingcode.h"

namespace gx::pictureCache {

namespace {

// A file: the magic, the key, width and height, the pixels, and a checksum of all before it.
constexpr char magic[8] = {'G', 'X', 'P', 'I', 'C', 'T', 0, 1};
constexpr int keySize = 20; // SHA-1
constexpr int checksumSize = 8;

// Finds a file damaged or cut short, cheaply (64-bit FNV-1a a word at a time); nobody forges these.
QByteArray checksum(const char* data, qsizetype size)
{
    quint64 h = 0xcbf29ce484222325ULL;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, 8);
        h = (h ^ word) * 0x100000001b3ULL;
    }
    for (; i < size; ++i)
        h = (h ^ static_cast<unsigned char>(data[i])) * 0x100000001b3ULL;
    QByteArray bytes(checksumSize, Qt::Uninitialized);
    for (int b = 0; b < checksumSize; ++b)
        bytes[b] = static_cast<char>((h >> (8 * b)) & 0xff);
    return bytes;
}

QByteArray drawingCode = QByteArrayLiteral(GX_DRAWING_CODE);
// What this run has done once already.
bool folderMarkedUsed = false;
bool othersSwept = false;

// This build: the code that draws, the format of the files, and the Qt that draws. Pixels are
// kept in this machine's byte order: a machine of the other order sharing the folder draws its own.
const QByteArray& build()
{
    static QByteArray code;
    static QByteArray hex;
    if (code != drawingCode || hex.isEmpty()) {
        code = drawingCode;
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(QByteArrayView(magic, sizeof magic));
        hash.addData(code);
        hash.addData(QByteArrayView(qVersion()));
        hash.addData(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? QByteArrayView("le") : QByteArrayView("be"));
        hex = hash.result().toHex();
    }
    return hex;
}

// Forty lower-case hex digits at the start of name. Checked by hand: a regular expression
// would bring its engine's code and compiled patterns into the game's memory for this alone.
bool startsWithKey(QStringView name)
{
    if (name.size() < 40)
        return false;
    return std::all_of(name.begin(), name.begin() + 40,
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

bool isBuildName(const QString& name)
{
    return name.size() == 40 && startsWithKey(name);
}

// A picture's file, or one that a store cut short left ("<key>.px", "<key>.px.<anything>").
bool isPictureName(const QString& name)
{
    if (!startsWithKey(name))
        return false;
    const QStringView rest = QStringView(name).mid(40);
    return rest == u".px" || (rest.startsWith(u".px.") && rest.size() > 4);
}

// Removes the pictures in folder, and the folder once nothing else is in it.
void removePictures(const QString& folder)
{
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isPictureName(name))
            dir.remove(name);
    QDir().rmdir(folder);
}

// The folders of builds that have not run for a while go, with the files that builds before
// them kept loose in the top folder: no build will ever ask for them again. The builds that
// ran last keep theirs, so that two builds used in turn do not draw each other's pictures away.
void sweepOtherBuilds()
{
    if (othersSwept)
        return;
    othersSwept = true;
    const QString top = folder();
    QDir dir(top);
    QList<QFileInfo> builds;
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (entry.isSymLink() || entry.fileName() == QString::fromLatin1(build()))
            continue;
        if (entry.isFile() && isPictureName(entry.fileName()))
            dir.remove(entry.fileName());
        else if (entry.isDir() && isBuildName(entry.fileName()))
            builds << entry;
    }
    std::sort(builds.begin(), builds.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    for (qsizetype i = otherBuildsKept; i < builds.size(); ++i)
        removePictures(builds[i].absoluteFilePath());
}

// A run that finds its pictures keeps its build among the ones that ran last.
void markFolderUsed()
{
    if (folderMarkedUsed)
        return;
    folderMarkedUsed = true;
    const QString dir = buildFolder();
    if (!dir.isEmpty())
        ::utimensat(AT_FDCWD, QFile::encodeName(dir).constData(), nullptr, 0);
}

void putNumber(QByteArray& bytes, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((v >> (8 * i)) & 0xff);
}

quint32 number(const char* p)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

} // namespace

QString folder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // A relative XDG_CACHE_HOME is not valid and is ignored, as the XDG base directories say:
    // taken as it is, it would put the pictures in the game's folder beside its state files.
    if (!base.isEmpty() && QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base.isEmpty() ? QString() : base + QStringLiteral("/gallivex/pictures");
}

QString buildFolder()
{
    const QString top = folder();
    return top.isEmpty() ? QString() : top + QLatin1Char('/') + QString::fromLatin1(build());
}

QString file(const QByteArray& key)
{
    const QString dir = buildFolder();
    return dir.isEmpty() ? QString()
                         : dir + QLatin1Char('/') + QString::fromLatin1(key.toHex()) + QStringLiteral(".px");
}

void useDrawingCode(const QByteArray& code)
{
    drawingCode = code.isEmpty() ? QByteArrayLiteral(GX_DRAWING_CODE) : code;
    folderMarkedUsed = false;
    othersSwept = false;
}

QByteArray key(const QByteArray& svg, QSize pixels, qreal ratio)
{
    if (svg.isEmpty())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(build());
    hash.addData(svg);
    hash.addData(QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()) + '@'
                 + QByteArray::number(ratio, 'g', 17));
    return hash.result();
}

QByteArray resourceKey(const QString& resource, QSize pixels, qreal ratio)
{
    // Compressed or not, the bytes say what the picture is; they need not be unpacked for it.
    const QResource svg(resource);
    if (!svg.isValid() || !svg.data())
        return {};
    return key(QByteArray::fromRawData(reinterpret_cast<const char*>(svg.data()), svg.size()), pixels, ratio);
}

QImage load(const QByteArray& key, QSize pixels)
{
    const QString name = file(key);
    if (name.isEmpty() || key.size() != keySize || pixels.isEmpty())
        return {};
    QFile kept(name);
    const qsizetype header = sizeof magic + keySize + 8;
    const qsizetype expected = header + qsizetype(pixels.width()) * pixels.height() * 4 + checksumSize;
    if (!kept.open(QIODevice::ReadOnly) || kept.size() != expected)
        return {};
    markFolderUsed();
    const QByteArray bytes = kept.readAll();
    const char* p = bytes.constData();
    if (bytes.size() != expected || std::memcmp(p, magic, sizeof magic) != 0
        || QByteArrayView(p + sizeof magic, keySize) != key
        || number(p + sizeof magic + keySize) != quint32(pixels.width())
        || number(p + sizeof magic + keySize + 4) != quint32(pixels.height())
        || checksum(p, expected - checksumSize) != QByteArrayView(p + expected - checksumSize, checksumSize))
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) // no memory for it: as if nothing were kept
        return {};
    const qsizetype row = qsizetype(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(image.scanLine(y), p + header + y * row, row);
    return image;
}

void store(const QByteArray& key, const QImage& picture)
{
    const QString name = file(key);
    if (name.isEmpty() || key.size() != keySize || picture.isNull())
        return;
    // A picture drawn: the first run of this build, or one that lost its pictures. The other
    // builds' leftovers go first.
    sweepOtherBuilds();
    if (!QDir().mkpath(buildFolder()))
        return;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(magic, sizeof magic);
    bytes += key;
    putNumber(bytes, image.width());
    putNumber(bytes, image.height());
    const qsizetype row = qsizetype(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), row);
    bytes += checksum(bytes.constData(), bytes.size());
    // Written aside and then put in place, so a reader finds the old file, the new one or none.
    QSaveFile kept(name);
    if (kept.open(QIODevice::WriteOnly) && kept.write(bytes) == bytes.size())
        kept.commit();
    else
        kept.cancelWriting();
}

} // namespace gx::pictureCache
