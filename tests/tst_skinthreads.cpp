// Skins on several threads at once, as a program that reads its skins while
// it starts up does: skins read from folders on workers, copies of one skin
// used on many threads, one SVG picture drawn by all of them. Each thread's
// results equal what the GUI thread makes alone; the ThreadSanitizer build
// runs these to find the races themselves.

#include "SliderSkin.h"
#include "SvgPicture.h"
#include "TurnedPictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace Tessamar;

namespace {
constexpr int Threads = 6;
constexpr int Rounds = 12;

// Every pixel its own colour, so that a picture turned or stretched wrong
// cannot pass.
QImage Distinct(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(x * 7, y * 13, (x * y) & 0xFF, 0x80 + (x & 0x7F)));
    }
    return image;
}

const QByteArray Knob = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 12'>"
                        "<rect width='24' height='12' rx='4' fill='#3080c0'/>"
                        "<circle cx='12' cy='6' r='4' fill='#f0a020'/></svg>";

// What is read off a skin on any thread: its pictures as given and as a
// vertical slider shows them, and its SVG picture drawn.
struct Reading {
    QList<QImage> Pictures;
    QList<QSize> Sizes;
    qint64 Held = 0;
    bool operator==(const Reading &other) const
    {
        return Pictures == other.Pictures && Sizes == other.Sizes && Held == other.Held;
    }
};

Reading Read(const SliderSkin &skin)
{
    Reading reading;
    for (const SliderSkin::Part part : {SliderSkin::Handle, SliderSkin::Groove}) {
        for (const SliderSkin::State state : {SliderSkin::Normal, SliderSkin::Hovered}) {
            for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical})
                reading.Pictures << skin.orientedPicture(part, state, axis);
        }
        reading.Sizes << skin.pictureSize(part, Qt::Horizontal) << skin.pictureSize(part, Qt::Vertical);
    }
    reading.Held = skin.heldBytes();
    return reading;
}

// Runs the work on Threads threads at once (released together), each
// Rounds times; gives what each round of each thread read.
std::vector<Reading> OnThreads(const std::function<Reading(int)> &work)
{
    std::vector<Reading> readings(Threads * Rounds);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (ready.load() < Threads) {}
            for (int round = 0; round < Rounds; ++round)
                readings[t * Rounds + round] = work(t);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return readings;
}

// The warnings of all threads while it lives.
struct Warnings {
    static inline std::mutex Lock;
    static inline QStringList Seen;
    QtMessageHandler Before;
    Warnings() { Before = qInstallMessageHandler(&Warnings::Note); }
    ~Warnings() { qInstallMessageHandler(Before); }
    static void Note(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        const std::lock_guard<std::mutex> lock(Lock);
        if (type == QtWarningMsg)
            Seen << message;
    }
};
} // namespace

class TestSkinThreads : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void foldersReadOnWorkers();
    void copiesOfOneSkinOnManyThreads();
    void oneSvgPictureDrawnByAll();
    void pixmapsOnlyOnTheGuiThread();

private:
    QTemporaryDir FFolder;
};

void TestSkinThreads::init()
{
    // Each test starts from an empty memory of turns, so that the threads turn.
    TurnedPictures::Clear();
    const QDir folder(FFolder.path());
    QVERIFY(Distinct(QSize(20, 12)).save(folder.filePath(QStringLiteral("handle.png"))));
    QVERIFY(Distinct(QSize(21, 13)).save(folder.filePath(QStringLiteral("handle-hover.png"))));
    QVERIFY(Distinct(QSize(122, 11)).save(folder.filePath(QStringLiteral("groove.png"))));
    QFile svg(folder.filePath(QStringLiteral("handle.svg")));
    QVERIFY(svg.open(QIODevice::WriteOnly) && svg.write(Knob) == Knob.size());
}

void TestSkinThreads::foldersReadOnWorkers()
{
    QString error;
    const Reading alone = Read(SliderSkin::fromFolder(FFolder.path(), &error));
    QCOMPARE(error, QString());
    TurnedPictures::Clear();
    const std::vector<Reading> readings = OnThreads([&](int) {
        QString threadError;
        const Reading reading = Read(SliderSkin::fromFolder(FFolder.path(), &threadError));
        return threadError.isEmpty() ? reading : Reading();
    });
    for (const Reading &reading : readings)
        QVERIFY(reading == alone);
}

void TestSkinThreads::copiesOfOneSkinOnManyThreads()
{
    // One skin, nothing made from it yet: every thread's copy shares its
    // data and makes the turned pictures in it; each thread changes its own
    // copy too, which leaves the others as they were.
    const SliderSkin shared = SliderSkin::fromFolder(FFolder.path());
    const SliderSkin reference = SliderSkin::fromFolder(FFolder.path());
    const Reading alone = Read(reference);
    const QImage own = Distinct(QSize(9, 9));
    SliderSkin changed = reference;
    changed.setPicture(SliderSkin::Groove, SliderSkin::Hovered, own);
    const Reading changedAlone = Read(changed);
    TurnedPictures::Clear();
    std::atomic<int> wrong{0};
    const std::vector<Reading> readings = OnThreads([&](int thread) {
        SliderSkin copy = shared;
        const Reading before = Read(copy);
        if (!(before == alone))
            ++wrong;
        if (thread % 2 == 0) {
            copy.setPicture(SliderSkin::Groove, SliderSkin::Hovered, own);
            copy.setSvg(SliderSkin::Handle, Knob);
        }
        return Read(copy);
    });
    QCOMPARE(wrong.load(), 0);
    for (int i = 0; i < int(readings.size()); ++i)
        QVERIFY(readings[i] == ((i / Rounds) % 2 == 0 ? changedAlone : alone));
    QVERIFY(Read(shared) == alone);
}

void TestSkinThreads::oneSvgPictureDrawnByAll()
{
    if (!TSvgPicture::Available())
        QSKIP("built without Qt SVG");
    const QImage alone = TSvgPicture(Knob).Render(QSize(48, 24), 1);
    std::atomic<int> wrong{0};
    OnThreads([&](int thread) {
        // Read anew or found read by another thread: one picture.
        const std::shared_ptr<const TSvgPicture> picture = TSvgPicture::Shared(Knob);
        if (picture->Render(QSize(48, 24), 1) != alone || picture->NaturalImage(thread % 4).isNull())
            ++wrong;
        return Reading();
    });
    QCOMPARE(wrong.load(), 0);
}

void TestSkinThreads::pixmapsOnlyOnTheGuiThread()
{
    const SliderSkin skin = SliderSkin::fromFolder(FFolder.path());
    QPixmap made;
    {
        const Warnings warnings;
        std::thread worker(
            [&] { made = skin.drawn(SliderSkin::Groove, SliderSkin::Normal, Qt::Vertical, QSize(11, 200), 1); });
        worker.join();
        QVERIFY(made.isNull());
        QCOMPARE(Warnings::Seen,
                 QStringList(QStringLiteral("SliderSkin::drawn: pixmaps are made on the GUI thread only; none made")));
    }
    made = skin.drawn(SliderSkin::Groove, SliderSkin::Normal, Qt::Vertical, QSize(11, 200), 1);
    QCOMPARE(made.size(), QSize(11, 200));
}

QTEST_MAIN(TestSkinThreads)
#include "tst_skinthreads.moc"
