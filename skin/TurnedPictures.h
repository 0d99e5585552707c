#pragma once
// Turned pictures remembered, so that a slider switched back and forth turns
// each picture once.
//
// A switch turns the slider's pictures a quarter turn each time, so the same
// few pictures come round again and again: after four turns a picture holds
// what it held before (or, where the turn replaced its edge with the
// background colour, what it held four turns before). The memo answers a
// picture it has turned with the same result, and a result whose pixels equal
// an earlier one's is that earlier image itself. An image keeps its cache key
// that way, and every pixmap drawn from it (stretched, greyed) stays in Qt's
// pixmap cache for the next switch.
//
// The memo holds a bounded number of turns and bytes; whatever falls out is
// simply turned again. Any thread: the memo is locked while it is read or
// written (not while a picture is turned).

#include <QImage>

#include <functional>

namespace Tessamar {

class TurnedPictures
{
public:
    // The picture turned: remembered, or made by turn() and remembered.
    static QImage Turned(const QImage &picture, const std::function<QImage()> &turn);

    // Forgets everything (tests, and a program that wants the memory back).
    static void Clear();
};

} // namespace Tessamar
