// The pictures kept between runs: found by build, content, size and scale; a bad file is never
// shown, and the pictures of builds that no longer run go.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

#include "support/testcore.h"
#include "ui/picture.h"
#include "ui/picturecache.h"

using namespace gx;

namespace {

const QString tools = QStringLiteral(":/tools.svg");

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

QString fileOf(const QByteArray& key)
{
    return pictureCache::buildFolder() + "/" + QString::fromLatin1(key.toHex()) + ".px";
}

// A build of the game whose drawing code is named code, for as long as it lives; then the
// build this test is again.
class Build {
public:
    explicit Build(const QByteArray& code) { pictureCache::useDrawingCode(code); }
    ~Build() { pictureCache::useDrawingCode(); }
};

// Sets when a folder was last used.
void usedAt(const QString& path, const QDateTime& when)
{
    const timespec at{static_cast<time_t>(when.toSecsSinceEpoch()), 0};
    const timespec times[2] = {at, at};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The picture as the player sees it, painted at its size.
QImage painted(const QString& resource, QSize size)
{
    Picture picture(resource);
    picture.resize(size);
    const QImage image = picture.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCoreApplication::processEvents(); // the pass after the paint, which keeps what it drew
    return image;
}

} // namespace

class tst_PictureCache : public QObject {
    Q_OBJECT
private slots:
    // The game's own resources are packed by zlib, which Qt has in use at every start, or not
    // at all: one packed by zstd would bring that decompressor into the game's memory with it.
    void noResourceNeedsZstd()
    {
        int seen = 0;
        for (QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString name = it.next();
            if (name.startsWith(QLatin1String(":/qt-project.org/")))
                continue; // Qt's own
            ++seen;
            QVERIFY2(QResource(name).compressionAlgorithm() != QResource::ZstdCompression, qPrintable(name));
        }
        QVERIFY(seen > 0);
    }

    // Each test case has a cache folder of its own.
    void init()
    {
        cache_.reset(new QTemporaryDir);
        qputenv("XDG_CACHE_HOME", cache_->path().toLocal8Bit());
        pictureCache::useDrawingCode();
    }

    void keptInThePlayersCacheFolder()
    {
        test::WorkingFolder game;
        const QByteArray key = pictureCache::key("<svg/>", QSize(3, 2), 1.0);
        QCOMPARE(pictureCache::folder(), cache_->path() + "/gallivex/pictures");
        const QImage image = solid(QSize(3, 2), QColor(10, 200, 30, 255));
        pictureCache::store(key, image);
        QVERIFY(QFile::exists(fileOf(key)));
        QCOMPARE(pictureCache::file(key), fileOf(key));
        QVERIFY(pictureCache::buildFolder().startsWith(pictureCache::folder() + "/"));
        QCOMPARE(QDir(pictureCache::buildFolder()).entryList(QDir::Files),
                 QStringList{QString::fromLatin1(key.toHex()) + ".px"});
        QCOMPARE(pictureCache::load(key, QSize(3, 2)), image);
        QVERIFY(game.files().isEmpty()); // nothing beside the state files
    }

    // A relative XDG_CACHE_HOME is ignored: the pictures never land in the game's folder.
    void relativeCacheHomeIgnored()
    {
        test::WorkingFolder game;
        qputenv("XDG_CACHE_HOME", "cache");
        QCOMPARE(pictureCache::folder(), QDir::homePath() + "/.cache/gallivex/pictures");
    }

    void keys_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("same");
        QTest::newRow("the same picture") << QByteArray("<svg width='1'/>") << QSize(40, 30) << 1.0 << true;
        QTest::newRow("one byte changed") << QByteArray("<svg width='2'/>") << QSize(40, 30) << 1.0 << false;
        QTest::newRow("wider") << QByteArray("<svg width='1'/>") << QSize(41, 30) << 1.0 << false;
        QTest::newRow("taller") << QByteArray("<svg width='1'/>") << QSize(40, 31) << 1.0 << false;
        QTest::newRow("another scale") << QByteArray("<svg width='1'/>") << QSize(40, 30) << 1.25 << false;
    }
    void keys()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QSize, pixels);
        QFETCH(qreal, ratio);
        QFETCH(bool, same);
        const QByteArray base = pictureCache::key("<svg width='1'/>", QSize(40, 30), 1.0);
        QCOMPARE(pictureCache::key(svg, pixels, ratio) == base, same);
        QVERIFY(pictureCache::key(QByteArray(), pixels, ratio).isEmpty());
        QVERIFY(pictureCache::resourceKey(QStringLiteral(":/no such picture.svg"), pixels, ratio).isEmpty());
        QVERIFY(!pictureCache::resourceKey(tools, pixels, ratio).isEmpty());
    }

    void badFileReadsAsMissing_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("a pixel changed") << "pixel";
        QTest::newRow("cut short") << "short";
        QTest::newRow("a byte more") << "longer";
        QTest::newRow("empty") << "empty";
        QTest::newRow("the checksum changed") << "checksum";
        QTest::newRow("another picture's file under this name") << "other";
        QTest::newRow("asked at another size") << "size";
    }
    void badFileReadsAsMissing()
    {
        QFETCH(QString, damage);
        const QByteArray key = pictureCache::key("<svg a/>", QSize(4, 4), 1.0);
        const QByteArray other = pictureCache::key("<svg b/>", QSize(4, 4), 1.0);
        pictureCache::store(key, solid(QSize(4, 4), Qt::blue));
        pictureCache::store(other, solid(QSize(4, 4), Qt::red));
        QByteArray bytes = bytesOf(fileOf(key));
        QSize asked(4, 4);
        if (damage == "pixel")
            bytes[bytes.size() - 20] = static_cast<char>(bytes[bytes.size() - 20] ^ 1);
        else if (damage == "short")
            bytes.chop(1);
        else if (damage == "longer")
            bytes += '\0';
        else if (damage == "empty")
            bytes.clear();
        else if (damage == "checksum")
            bytes[bytes.size() - 1] = static_cast<char>(bytes[bytes.size() - 1] ^ 0x80);
        else if (damage == "other")
            bytes = bytesOf(fileOf(other));
        else if (damage == "size")
            asked = QSize(2, 8);
        put(fileOf(key), bytes);
        QVERIFY(pictureCache::load(key, asked).isNull());
    }

    // The picture shown comes from the cache when a good file is there, and is drawn afresh
    // (and kept whole again) when the file is bad.
    void pictureUsesOnlyAGoodFile()
    {
        const QSize good(61, 41), bad(62, 42);
        const QImage drawn = painted(tools, QSize(63, 43)); // drawn from its SVG, then kept
        QVERIFY(QFile::exists(fileOf(pictureCache::resourceKey(tools, QSize(63, 43), 1.0))));
        QCOMPARE(pictureCache::load(pictureCache::resourceKey(tools, QSize(63, 43), 1.0), QSize(63, 43)), drawn);

        const QImage green = solid(good, Qt::green);
        pictureCache::store(pictureCache::resourceKey(tools, good, 1.0), green);
        QCOMPARE(painted(tools, good), green);

        const QString badFile = fileOf(pictureCache::resourceKey(tools, bad, 1.0));
        pictureCache::store(pictureCache::resourceKey(tools, bad, 1.0), solid(bad, Qt::green));
        QByteArray bytes = bytesOf(badFile);
        bytes[100] = static_cast<char>(bytes[100] ^ 0x55);
        put(badFile, bytes);
        const QImage shown = painted(tools, bad);
        QVERIFY(shown.pixelColor(bad.width() / 2, bad.height() / 2) != QColor(Qt::green)
                || shown.pixelColor(2, 2) != QColor(Qt::green));
        QCOMPARE(pictureCache::load(pictureCache::resourceKey(tools, bad, 1.0), bad), shown);
    }

    // A picture is kept once the paint that drew it is over, never during it, so that writing
    // it does not hold up a window's first paint; pictures of two windows painted in one pass
    // are kept together after it.
    void keptAfterThePaint()
    {
        const QSize sizes[] = {{57, 37}, {58, 38}};
        QStringList files;
        for (QSize size : sizes)
            files << fileOf(pictureCache::resourceKey(tools, size, 1.0));
        Picture first(tools), second(tools);
        first.resize(sizes[0]);
        second.resize(sizes[1]);
        const QImage shown = first.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        second.grab();
        for (const QString& file : files)
            QVERIFY2(!QFile::exists(file), qPrintable(file + " kept during the paint"));
        QCoreApplication::processEvents();
        for (const QString& file : files)
            QVERIFY2(QFile::exists(file), qPrintable(file + " not kept after the paint"));
        QCOMPARE(pictureCache::load(pictureCache::resourceKey(tools, sizes[0], 1.0), sizes[0]), shown);
    }

    // No cache folder can be made: nothing is kept and the pictures are drawn as ever.
    void noCacheFolder()
    {
        put(cache_->path() + "/gallivex", "a file where the folder belongs");
        const QByteArray key = pictureCache::resourceKey(tools, QSize(30, 20), 1.0);
        pictureCache::store(key, solid(QSize(30, 20), Qt::blue));
        QVERIFY(pictureCache::load(key, QSize(30, 20)).isNull());
        const QImage shown = painted(tools, QSize(30, 20));
        QVERIFY(shown.pixelColor(15, 10).alpha() > 0 || shown.pixelColor(5, 5).alpha() > 0);
    }

    // Two builds that draw differently share the player's cache: neither shows the other's
    // pixels, and each finds its own again when it runs next.
    void buildsThatDrawOtherwiseDrawTheirOwn()
    {
        const QSize size(47, 31);
        const QImage green = solid(size, Qt::green), blue = solid(size, Qt::blue);
        QByteArray keyOfA;
        {
            Build a("draws green");
            keyOfA = pictureCache::resourceKey(tools, size, 1.0);
            pictureCache::store(keyOfA, green);
            QCOMPARE(pictureCache::load(keyOfA, size), green);
        }
        {
            Build b("draws blue");
            const QByteArray keyOfB = pictureCache::resourceKey(tools, size, 1.0);
            QVERIFY(keyOfB != keyOfA);
            QVERIFY(pictureCache::load(keyOfB, size).isNull());
            QVERIFY(pictureCache::load(keyOfA, size).isNull());
            pictureCache::store(keyOfB, blue);
            QCOMPARE(pictureCache::load(keyOfB, size), blue);
        }
        {
            Build a("draws green");
            QCOMPARE(pictureCache::load(pictureCache::resourceKey(tools, size, 1.0), size), green);
        }
        Build b("draws blue");
        QCOMPARE(pictureCache::load(pictureCache::resourceKey(tools, size, 1.0), size), blue);
    }

    // The folder only shrinks by what no build will ask for again: the pictures of builds that
    // have not run for longest, and the loose files of the builds before folders. The builds
    // that ran last keep theirs, and nothing that is not a picture is touched.
    void picturesOfBuildsGoneGo()
    {
        const QSize size(5, 4);
        const QDateTime now = QDateTime::currentDateTime();
        QStringList folders; // oldest first
        for (int build = 1; build <= otherBuilds + 1; ++build) {
            Build other(QByteArray("build ") + QByteArray::number(build));
            pictureCache::store(pictureCache::key("<svg/>", size, 1.0), solid(size, Qt::red));
            folders << pictureCache::buildFolder();
        }
        for (int i = 0; i < folders.size(); ++i)
            usedAt(folders[i], now.addDays(i - 30));
        const QString loose = pictureCache::folder() + "/" + QString(40, u'a') + ".px";
        const QString cutShort = loose + ".4711.tmp";
        const QString notOurs = pictureCache::folder() + "/notes.txt";
        put(loose, "an old build's picture");
        put(cutShort, "an old build's store cut short");
        put(notOurs, "the player's");
        // Names that only look like a picture's: not a key of forty lower-case hex digits, or
        // not ".px" and a suffix after it. The player's, and they stay.
        const QString hex39(39, u'b'), hex40(40, u'c');
        QStringList lookAlikes;
        for (const QString& name : {hex39 + ".px", hex40.toUpper() + ".px", hex39 + "g.px", hex40 + "0.px",
                                    hex40 + ".pxx", hex40 + ".px.", hex40 + ".png", hex40})
            lookAlikes << pictureCache::folder() + "/" + name;
        for (const QString& path : lookAlikes)
            put(path, "the player's");

        // The build that runs now: a picture found sweeps nothing; one drawn sweeps once.
        const QByteArray key = pictureCache::key("<svg/>", size, 1.0);
        QVERIFY(pictureCache::load(key, size).isNull());
        QVERIFY(QFile::exists(loose));
        pictureCache::store(key, solid(size, Qt::blue));
        for (int i = 0; i < folders.size(); ++i)
            QCOMPARE(QFile::exists(folders[i]), i >= folders.size() - otherBuilds);
        QVERIFY(!QFile::exists(loose));
        QVERIFY(!QFile::exists(cutShort));
        QVERIFY(QFile::exists(notOurs));
        for (const QString& path : lookAlikes)
            QVERIFY2(QFile::exists(path), qPrintable(path + " was taken for a picture"));
        QCOMPARE(pictureCache::load(key, size), solid(size, Qt::blue));

        // A kept build that runs again finds its pictures and is among the last to have run.
        {
            Build kept(QByteArray("build ") + QByteArray::number(otherBuilds));
            QCOMPARE(pictureCache::load(pictureCache::key("<svg/>", size, 1.0), size), solid(size, Qt::red));
            QVERIFY(QFileInfo(pictureCache::buildFolder()).lastModified() > now.addSecs(-60));
        }
    }

private:
    static constexpr int otherBuilds = pictureCache::otherBuildsKept;
    std::unique_ptr<QTemporaryDir> cache_;
};

QTEST_MAIN(tst_PictureCache)
#include "tst_picturecache.moc"
