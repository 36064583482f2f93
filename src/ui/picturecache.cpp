#include "picturecache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QStandardPaths>
#include <QSysInfo>

#include <cstdio>
#include <cstring>

#include <unistd.h>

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

QString fileFor(const QByteArray& key)
{
    const QString dir = folder();
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + QString::fromLatin1(key.toHex()) + QStringLiteral(".px");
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

QByteArray key(const QByteArray& svg, QSize pixels, qreal ratio)
{
    if (svg.isEmpty())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(magic, sizeof magic));
    // Pixels are kept in this machine's byte order as this Qt drew them: another Qt or a
    // machine of the other order sharing the folder draws its own.
    hash.addData(QByteArrayView(qVersion()));
    hash.addData(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? QByteArrayView("le") : QByteArrayView("be"));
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
    const QString name = fileFor(key);
    if (name.isEmpty() || key.size() != keySize || pixels.isEmpty())
        return {};
    QFile file(name);
    const qsizetype header = sizeof magic + keySize + 8;
    const qsizetype expected = header + qsizetype(pixels.width()) * pixels.height() * 4 + checksumSize;
    if (!file.open(QIODevice::ReadOnly) || file.size() != expected)
        return {};
    const QByteArray bytes = file.readAll();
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
    const QString name = fileFor(key);
    if (name.isEmpty() || key.size() != keySize || picture.isNull() || !QDir().mkpath(folder()))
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
    // Written aside and then put in place, so a reader finds the old file, the new one or none;
    // a file cut short by a crash fails its checksum and is drawn afresh.
    const QString temporary = name + QStringLiteral(".%1.tmp").arg(::getpid());
    QFile file(temporary);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush()) {
        file.close();
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(name).constData()) == 0)
            return;
    }
    file.close();
    QFile::remove(temporary);
}

} // namespace gx::pictureCache
