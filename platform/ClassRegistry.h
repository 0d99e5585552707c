#pragma once
// The classes a description can create, with their stored properties: how
// each is read (assigned from a stored value) and written (its stored value,
// or nothing when it keeps its declared default).

#include "Description.h"

#include <QDir>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QObject;
class QWidget;

// What reading one property knows beyond the value.
struct TReadContext {
    QObject *Owner = nullptr;  // whose published methods events bind to
    QDir Folder;               // where referenced files lie; nothing outside it is read
    const TStoredProperty *Property = nullptr;

    [[noreturn]] void Fail(const QString &what) const;
    qint64 Integer(const TStoredValue &value) const;
    std::int32_t Int32(const TStoredValue &value) const;
    bool Boolean(const TStoredValue &value) const;
    QString String(const TStoredValue &value) const;
    QString Identifier(const TStoredValue &value) const;
    // An identifier of the table, or (with allowNumber) a plain integer.
    qint64 Named(const TStoredValue &value, const QHash<QString, qint64> &names, bool allowNumber) const;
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

// Identifier tables shared by several classes.
const QHash<QString, qint64> &CursorNames();
const QHash<QString, qint64> &ColorNames();
