/*
 * Turns a QString message into the UTF-8 text of std::runtime_error; the math errors pass on fixed
 * messages.
 */
#include "Exceptions.h"

Exception::Exception(const QString &message) : std::runtime_error(message.toStdString()) {}

EZeroDivide::EZeroDivide() : EMathError(QStringLiteral("Floating point division by zero")) {}

EInvalidOp::EInvalidOp() : EMathError(QStringLiteral("Invalid floating point operation")) {}

EOverflow::EOverflow() : EMathError(QStringLiteral("Floating point overflow")) {}
