/*
 * Turns error texts into exceptions: the constructors pass a QString up to Exception, which keeps
 * it in std::runtime_error for Message() to read back.
 */
#include "Exceptions.h"

namespace Tessamar {

// toStdString() encodes as UTF-8, which Message() relies on when it decodes what(); change both
// together.
Exception::Exception(const QString &message) : std::runtime_error(message.toStdString()) {}

EZeroDivide::EZeroDivide() : EMathError(QStringLiteral("Floating point division by zero")) {}

EInvalidOp::EInvalidOp() : EMathError(QStringLiteral("Invalid floating point operation")) {}

EOverflow::EOverflow() : EMathError(QStringLiteral("Floating point overflow")) {}

EOutOfResources EOutOfResources::ForBitmap(long long width, long long height)
{
    // The first arg() fills %1, the second %2: 40000 and 30000 give "40000 x 30000".
    return EOutOfResources(QStringLiteral("Not enough memory for a %1 x %2 bitmap").arg(width).arg(height));
}

Exception::~Exception() = default;
EInvalidOperation::~EInvalidOperation() = default;
EMathError::~EMathError() = default;
EZeroDivide::~EZeroDivide() = default;
EInvalidOp::~EInvalidOp() = default;
EOverflow::~EOverflow() = default;
EOutOfResources::~EOutOfResources() = default;
EInvalidGraphicOperation::~EInvalidGraphicOperation() = default;
EInvalidGraphic::~EInvalidGraphic() = default;
EReadError::~EReadError() = default;
EWriteError::~EWriteError() = default;

} // namespace Tessamar
