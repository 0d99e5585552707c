#pragma once
// The exception classes of the control layer. Failures are exceptions: an
// invalid property value, a floating-point fault, a bitmap that cannot be made.

#include "TessamarExport.h"

#include <QString>

#include <stdexcept>

namespace Tessamar {

class TESSAMAR_EXPORT Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message);
    QString Message() const { return QString::fromUtf8(what()); }
};

// An operation that the object's state does not allow (for instance a range
// whose minimum lies above its maximum).
class TESSAMAR_EXPORT EInvalidOperation : public Exception
{
public:
    using Exception::Exception;
};

// Floating-point faults. They are raised instead of producing an infinity or
// a NaN, so that no silent non-number ever reaches a pixel coordinate.
class TESSAMAR_EXPORT EMathError : public Exception
{
public:
    using Exception::Exception;
};

class TESSAMAR_EXPORT EZeroDivide : public EMathError
{
public:
    EZeroDivide();
};

class TESSAMAR_EXPORT EInvalidOp : public EMathError
{
public:
    EInvalidOp();
};

class TESSAMAR_EXPORT EOverflow : public EMathError
{
public:
    EOverflow();
};

// A resource (bitmap, window) could not be created.
class TESSAMAR_EXPORT EOutOfResources : public Exception
{
public:
    using Exception::Exception;
    // "Not enough memory for a W x H bitmap".
    static EOutOfResources ForBitmap(long long width, long long height);
};

// A graphic operation on a bitmap that cannot be carried out (a row outside
// the bitmap, data that is not a picture).
class TESSAMAR_EXPORT EInvalidGraphicOperation : public Exception
{
public:
    using Exception::Exception;
};

class TESSAMAR_EXPORT EInvalidGraphic : public Exception
{
public:
    using Exception::Exception;
};

} // namespace Tessamar
