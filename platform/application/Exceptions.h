#pragma once
/// \file
/// The exception classes of the control layer. Failures are exceptions: an
/// invalid property value, a floating-point fault, a bitmap that cannot be made.
/// Each has its destructor out of line, so that its vtable and type information
/// live in the library, whatever the build flags (LTO among them).

#include "TessamarExport.h"

#include <QString>

#include <stdexcept>

namespace Tessamar {

/// The base of the library's exceptions, with the message the user reads.
class TESSAMAR_EXPORT Exception : public std::runtime_error
{
public:
    /// An exception with that message (kept as UTF-8 in what()).
    explicit Exception(const QString &message);
    ~Exception() override;
    /// The message.
    QString Message() const { return QString::fromUtf8(what()); }
};

/// An operation that the object's state does not allow (for instance a range
/// whose minimum lies above its maximum).
class TESSAMAR_EXPORT EInvalidOperation : public Exception
{
public:
    using Exception::Exception; ///< An exception with that message.
    ~EInvalidOperation() override;
};

/// Floating-point faults. They are raised instead of producing an infinity or
/// a NaN, so that no silent non-number ever reaches a pixel coordinate.
class TESSAMAR_EXPORT EMathError : public Exception
{
public:
    using Exception::Exception; ///< An exception with that message.
    ~EMathError() override;
};

/// A division by zero.
class TESSAMAR_EXPORT EZeroDivide : public EMathError
{
public:
    /// The exception with its standard message.
    EZeroDivide();
    ~EZeroDivide() override;
};

/// An operation with no result among the numbers (0 / 0, infinity less infinity).
class TESSAMAR_EXPORT EInvalidOp : public EMathError
{
public:
    /// The exception with its standard message.
    EInvalidOp();
    ~EInvalidOp() override;
};

/// A result too large for its type.
class TESSAMAR_EXPORT EOverflow : public EMathError
{
public:
    /// The exception with its standard message.
    EOverflow();
    ~EOverflow() override;
};

/// A resource (bitmap, window) could not be created.
class TESSAMAR_EXPORT EOutOfResources : public Exception
{
public:
    using Exception::Exception; ///< An exception with that message.
    ~EOutOfResources() override;
    /// "Not enough memory for a W x H bitmap".
    static EOutOfResources ForBitmap(long long width, long long height);
};

/// A graphic operation on a bitmap that cannot be carried out (a row outside
/// the bitmap, data that is not a picture).
class TESSAMAR_EXPORT EInvalidGraphicOperation : public Exception
{
public:
    using Exception::Exception; ///< An exception with that message.
    ~EInvalidGraphicOperation() override;
};

/// Data that is no picture of a kind the library reads.
class TESSAMAR_EXPORT EInvalidGraphic : public Exception
{
public:
    using Exception::Exception; ///< An exception with that message.
    ~EInvalidGraphic() override;
};

/// A stored window description that cannot be read; the message names the
/// line and, where there is one, the property.
class TESSAMAR_EXPORT EReadError : public Exception
{
public:
    using Exception::Exception; ///< An exception with that message.
    ~EReadError() override;
};

/// A window that cannot be written as a description that reads back the
/// same (a child without a name, two children of one name).
class TESSAMAR_EXPORT EWriteError : public Exception
{
public:
    using Exception::Exception; ///< An exception with that message.
    ~EWriteError() override;
};

} // namespace Tessamar
