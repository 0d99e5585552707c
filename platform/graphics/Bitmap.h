#pragma once
/// \file
/// A bitmap: an image with row access. 24-bit bitmaps hold three bytes a pixel
/// in the order blue, green, red, rows from the top (QImage::Format_BGR888).
/// A bitmap holds an image exactly when it is at least 1 x 1; an empty bitmap
/// is 0 x 0 and has no handle.

#include "TessamarExport.h"
#include "Canvas.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <functional>
#include <memory>

namespace Tessamar {

/// How a bitmap keeps its pixels.
enum TPixelFormat {
    pfDevice, ///< as the screen keeps them (32 bits)
    pf1bit,   ///< two colours
    pf4bit,   ///< 16 colours
    pf8bit,   ///< 256 colours
    pf15bit,  ///< five bits a part
    pf16bit,  ///< five, six and five bits
    pf24bit,  ///< three bytes a pixel: blue, green, red
    pf32bit,  ///< four bytes a pixel, with alpha
    pfCustom  ///< any other
};

/// A bitmap with row access and a canvas, as pictures of the component
/// layer are kept (TSlideBar's glyphs among them).
class TESSAMAR_EXPORT TBitmap
{
public:
    /// An empty bitmap.
    TBitmap();
    /// Copies share the pixels until either side writes.
    ///@{
    TBitmap(const TBitmap &other);
    TBitmap &operator=(const TBitmap &other);
    ///@}
    ~TBitmap();

    /// The size in pixels.
    ///@{
    int Width() const;
    int Height() const;
    ///@}
    /// Resizing keeps the pixels that stay inside; new pixels are black.
    /// Raises EOutOfResources when the bitmap cannot be made that large.
    ///@{
    void SetWidth(int value);
    void SetHeight(int value);
    void SetSize(int width, int height);
    ///@}
    /// Whether the bitmap has no pixels.
    bool Empty() const;
    /// Non-zero exactly when the bitmap holds an image.
    bool HandleAllocated() const;

    /// How the bitmap keeps its pixels.
    TPixelFormat PixelFormat() const;
    /// Converts the pixels the way Qt converts images; pf24bit gives three bytes a pixel.
    void SetPixelFormat(TPixelFormat value);

    /// The pixel memory of one row, 0 being the top. Raises
    /// EInvalidGraphicOperation for a row outside the bitmap.
    ///@{
    std::uint8_t *ScanLine(int row);
    const std::uint8_t *ScanLine(int row) const;
    ///@}

    /// The bitmap's canvas, to fill rectangles and draw other bitmaps on it.
    ///@{
    TCanvas *Canvas();
    const TCanvas *Canvas() const;
    ///@}

    /// Takes a copy of another bitmap's image; null empties this one.
    void Assign(const TBitmap *source);
    /// Takes the image itself (sharing its pixels until either side writes).
    ///@{
    void SetImage(const QImage &image);
    const QImage &Image() const;
    ///@}

    /// Reads a complete bitmap file (1, 4 and 8 bits a pixel with a colour table, 16, 24 and 32 bits; uncompressed,
    /// run-length coded or bit fields; every size checked before anything is allocated). Raises EInvalidGraphic when
    /// the data is not a bitmap file or decodes to more than maxPixels pixels (when maxPixels >= 0); the bitmap then
    /// keeps its old image.
    void LoadFromData(const QByteArray &data, std::int64_t maxPixels = -1);
    /// A complete bitmap file of the image: 24 bits per pixel, or 32 bits with
    /// alpha for a picture with alpha.
    QByteArray SaveToData() const;

    /// Changes with every change, also with every write access to the rows, to
    /// a value no other bitmap has had: viewers compare it to know when to draw
    /// the bitmap anew.
    std::uint64_t Generation() const;
    /// Called after every change made through the bitmap's own operations.
    std::function<void()> OnChange;

    /// A new image of the size and format, its pixels not set: what every
    /// bitmap and every working picture is allocated as (large ones in memory
    /// mapped for them). Raises EOutOfResources when the image cannot be made.
    static QImage NewImage(int width, int height, QImage::Format format);

private:
    friend class TCanvas;
    void Changed();
    static std::uint64_t NextGeneration();
    QImage::Format WorkingFormat() const;

    QImage FImage;
    int FWidth = 0;
    int FHeight = 0;
    TPixelFormat FPixelFormat = pfDevice;
    std::uint64_t FGeneration = 0;
    TCanvas FCanvas;
};

} // namespace Tessamar
