#pragma once
// Memory for large images (32 MiB and more). It comes in huge pages where
// the system offers them: a picture walked across its rows (a quarter turn,
// say) takes, with 4 KiB pages, a TLB miss at every step of a column. And the
// block of an image that goes is kept for a moment for the next image of the
// same size: switching a slider's orientation back and forth then writes into
// memory already in use instead of into fresh pages that the system must
// first clear. A kept block is freed after a second without use.

#include <QImage>

namespace Tessamar {

namespace LargeImageMemory {

// Whether an image of that many bytes is large.
bool IsLarge(qint64 bytes);
// A new image of the size and format, its pixels not set, with rows at least
// `stride` bytes apart: rows take an odd number of cache lines, so that a walk
// down a column does not keep landing in the same few sets of the caches.
// Raises EOutOfResources when there is no memory for it.
QImage NewImage(int width, int height, QImage::Format format, qsizetype stride);

} // namespace LargeImageMemory

} // namespace Tessamar
