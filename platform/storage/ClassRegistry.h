#pragma once
// The classes a description can create, with their stored properties: how
// each is read (assigned from a stored value) and written (its stored value,
// or nothing when it keeps its declared default).

#include "Description.h"

#include <QDir>
#include <QHash>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace Tessamar {

// How much a description may make its reader read and decode.
struct TReadLimits {
    // The largest picture file a description may reference.
    qint64 MaxFileBytes = qint64{64} * 1024 * 1024;
    // A picture may decode to this many pixels per byte of its bitmap data
    // (a run-length stream can describe a huge picture in a few bytes) ...
    qint64 PixelsPerDataByte = 256;
    // ... and to this many pixels whatever its data.
    qint64 MinPicturePixels = 65536;
    // A scalable (SVG) picture may be this many pixels at its own size,
    // which a few bytes can name whatever they draw (2048 x 2048).
    qint64 MaxVectorPixels = qint64{2048} * 2048;

    // The most pixels a picture of that much data may have.
    qint64 MaxPicturePixels(qint64 dataBytes) const
    {
        return std::max(MinPicturePixels, PixelsPerDataByte * dataBytes);
    }
};

// What reading one property knows beyond the value.
struct TReadContext {
    QObject *Owner = nullptr; // whose published methods events bind to
    QDir Folder;              // where referenced files lie; nothing outside it is read
    TReadLimits Limits;
    const TStoredProperty *Property = nullptr;

    [[noreturn]] void Fail(const QString &what) const;
    qint64 Integer(const TStoredValue &value) const;
    std::int32_t Int32(const TStoredValue &value) const;
    // An integer within minimum..maximum.
    qint64 Bounded(const TStoredValue &value, qint64 minimum, qint64 maximum) const;
    // A position or a size of a widget: what Qt can place without overflow.
    int Coordinate(const TStoredValue &value) const;
    int Extent(const TStoredValue &value) const;
    bool Boolean(const TStoredValue &value) const;
    QString String(const TStoredValue &value) const;
    QString Identifier(const TStoredValue &value) const;
    // An identifier of the table, or (with allowNumber) an integer of 32 bits.
    qint64 Named(const TStoredValue &value, const QHash<QString, qint64> &names, bool allowNumber) const;
    // A colour: a name of ColorNames(), or a number of 32 bits, signed or not.
    std::uint32_t Color(const TStoredValue &value) const;
    // The bytes of picture data: inline, or the file a relative path names.
    QByteArray Data(const TStoredValue &value) const;
};

struct TPropertyInfo {
    QString Name;
    std::function<void(QObject *object, const TStoredValue &value, const TReadContext &context)> Read;
    // Empty when the property is never written.
    std::function<std::optional<TStoredValue>(QObject *object)> Write;
};

struct TClassInfo {
    QString Name;
    // Creates an instance with the owner as its parent; empty for classes
    // that are only ever read into (windows).
    std::function<QWidget *(QWidget *owner)> Create;
    // For windows: takes down what the window's stored properties can
    // change and returns what puts it back, so that a description that fails
    // leaves the window as it was.
    std::function<std::function<void()>(QWidget *window)> Snapshot;
    // Called on each created instance once the whole description is read.
    std::function<void(QWidget *component)> Loaded;
    // In the order the class stores them.
    std::vector<TPropertyInfo> Properties;

    const TPropertyInfo *Find(const QString &name) const;
};

void RegisterClass(const TClassInfo &info);
// The class of that name, or null.
const TClassInfo *FindClass(const QString &name);

// Stored values, for the writers.
TStoredValue IntegerValue(qint64 number);
TStoredValue StringValue(const QString &text);
TStoredValue IdentifierValue(const QString &name);
TStoredValue BooleanValue(bool value);
// A colour by its name where it has one, otherwise as a number.
TStoredValue ColorValue(std::uint32_t color);
// The name of the value in the table, or the number itself.
TStoredValue NamedValue(qint64 value, const QHash<QString, qint64> &names);

// A stored property that changes nothing here: its value is kept on the
// object, so that the object is written back as it was read.
TPropertyInfo KeptProperty(const QString &name);
// The values an object keeps that way, by the names of their dynamic properties.
QHash<QByteArray, QVariant> KeptValues(const QObject *object);

// Identifier tables shared by several classes.
const QHash<QString, qint64> &CursorNames();
const QHash<QString, qint64> &ColorNames();

} // namespace Tessamar
