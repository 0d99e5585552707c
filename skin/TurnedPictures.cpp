#include "TurnedPictures.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace Tessamar {

namespace {
// The memo holds at most this many turns, and at most this many bytes of
// turned images: the oldest turn goes first.
constexpr std::size_t Entries = 64;
constexpr qsizetype MostBytes = qsizetype{8} << 20;
// Larger pictures are turned every time: hashing and holding them would cost
// more than it saves, and their turns reuse memory of their own.
constexpr qsizetype LargestRemembered = MostBytes / 4;

// The bytes of a line that hold pixels (the padding after them may hold anything).
qsizetype UsedBytesPerLine(const QImage &image)
{
    return (qsizetype{image.width()} * image.depth() + 7) / 8;
}

// A quick multiplicative hash of a few lines, of the ends of each: pictures
// with equal hashes are compared pixel by pixel anyway, so it only has to
// tell most different pictures apart cheaply. The ends are where the turns
// of one picture differ (a turn may set its edge to the background).
constexpr int HashedLines = 8;
constexpr qsizetype HashedEnd = 32;

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t word)
{
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
}

// The words go round four lanes, so that each multiplication need not wait
// for the one before it.
class THash
{
public:
    explicit THash(std::uint64_t seed) : FLanes{seed, seed + 1, seed + 2, seed + 3} {}

    void AddBytes(const uchar *bytes, qsizetype count)
    {
        qsizetype x = 0;
        for (; x + 8 <= count; x += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + x, sizeof word);
            Add(word);
        }
        for (; x < count; ++x)
            Add(bytes[x]);
    }
    std::uint64_t Result() const { return Mixed(Mixed(Mixed(FLanes[0], FLanes[1]), FLanes[2]), FLanes[3]); }

private:
    void Add(std::uint64_t word)
    {
        FLanes[FNext] = Mixed(FLanes[FNext], word);
        FNext = (FNext + 1) % FLanes.size();
    }

    std::array<std::uint64_t, 4> FLanes;
    std::size_t FNext = 0;
};

std::uint64_t PixelsHash(const QImage &image)
{
    THash hash(qHashMulti(0, image.width(), image.height(), int{image.format()}, image.devicePixelRatio()));
    const qsizetype used = UsedBytesPerLine(image);
    const int height = image.height();
    const int step = std::max(1, (height + HashedLines - 1) / HashedLines);
    for (int y = 0; y < height; y += step) {
        const uchar *line = image.constScanLine(y);
        if (used <= 2 * HashedEnd) {
            hash.AddBytes(line, used);
        } else {
            hash.AddBytes(line, HashedEnd);
            hash.AddBytes(line + used - HashedEnd, HashedEnd);
        }
    }
    // The last line, where a turn may have set the edge.
    hash.AddBytes(image.constScanLine(height - 1), std::min(used, HashedEnd));
    return hash.Result();
}

bool SamePixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format() || a.devicePixelRatio() != b.devicePixelRatio()
        || a.colorTable() != b.colorTable())
        return false;
    const qsizetype used = UsedBytesPerLine(a);
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<size_t>(used)) != 0)
            return false;
    }
    return true;
}

// One remembered turn: the cache key of the picture turned, the result and
// the hash of its pixels.
struct TTurn {
    qint64 PictureKey = 0;
    std::uint64_t Hash = 0;
    QImage Turned;
};

// The turns, oldest first from Next on.
struct TMemo {
    std::array<TTurn, Entries> Turns;
    std::size_t Next = 0;
    qsizetype Bytes = 0;

    // Where the turn made `age` turns ago lies (1: the newest).
    std::size_t PlaceOfAge(std::size_t age) const { return (Next + Entries - age) % Entries; }
    // The newest turns first: a switch turns what the last switches made.
    // The turns held lie one after another back from Next (the oldest are
    // the ones forgotten), so the first empty place ends them.
    template<class Predicate>
    const TTurn *Newest(Predicate matches) const
    {
        for (std::size_t age = 1; age <= Entries; ++age) {
            const TTurn &turn = Turns[PlaceOfAge(age)];
            if (turn.Turned.isNull())
                return nullptr;
            if (matches(turn))
                return &turn;
        }
        return nullptr;
    }
    const TTurn *ByPicture(qint64 key) const
    {
        return Newest([key](const TTurn &turn) { return turn.PictureKey == key; });
    }
    const TTurn *ByPixels(std::uint64_t hash, const QImage &image) const
    {
        return Newest([&](const TTurn &turn) { return turn.Hash == hash && SamePixels(turn.Turned, image); });
    }
    void Forget(TTurn &turn)
    {
        Bytes -= turn.Turned.sizeInBytes();
        turn = TTurn();
    }
    void Add(qint64 key, std::uint64_t hash, const QImage &turned)
    {
        Forget(Turns[Next]);
        Turns[Next] = TTurn{key, hash, turned};
        Bytes += turned.sizeInBytes();
        // The oldest turns make room.
        for (std::size_t i = 1; i < Entries && Bytes > MostBytes; ++i)
            Forget(Turns[(Next + i) % Entries]);
        Next = (Next + 1) % Entries;
    }
};

TMemo &Memo()
{
    static TMemo memo;
    return memo;
}

// Every thread turns pictures through the one memo.
std::mutex &MemoLock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

QImage TurnedPictures::Turned(const QImage &picture, const std::function<QImage()> &turn)
{
    if (picture.isNull() || picture.sizeInBytes() > LargestRemembered)
        return turn();
    TMemo &memo = Memo();
    const qint64 key = picture.cacheKey();
    {
        const std::lock_guard<std::mutex> lock(MemoLock());
        if (const TTurn *found = memo.ByPicture(key))
            return found->Turned;
    }
    // Turned outside the lock: another thread may turn meanwhile.
    QImage turned = turn();
    if (turned.isNull() || turned.sizeInBytes() > LargestRemembered)
        return turned;
    const std::uint64_t hash = PixelsHash(turned);
    const std::lock_guard<std::mutex> lock(MemoLock());
    // A result equal to an earlier one is that one, with its cache key.
    if (const TTurn *same = memo.ByPixels(hash, turned))
        turned = same->Turned;
    memo.Add(key, hash, turned);
    return turned;
}

void TurnedPictures::Clear()
{
    const std::lock_guard<std::mutex> lock(MemoLock());
    TMemo &memo = Memo();
    // The turns held are the newest, one after another (see Newest).
    for (std::size_t age = 1; age <= Entries; ++age) {
        TTurn &turn = memo.Turns[memo.PlaceOfAge(age)];
        if (turn.Turned.isNull())
            break;
        memo.Forget(turn);
    }
}

} // namespace Tessamar
