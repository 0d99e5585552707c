#pragma once
// A stored window description as text: a tree of objects, each with its
// class, its name and its properties in stored order.
//
//   object Form1: TForm1
//     Caption = 'Vorlent'
//     Font.Style = []
//     object SlideBar1: TSlideBar
//       Max = 100
//       ButtonGlyph.Data = 'skins/SlideBar1Button.bmp'
//       BGroundGlyph.Data = {424D...}
//       OnChange = Slide1Change
//     end
//   end
//
// Values are integers, strings, identifiers, sets of identifiers in [ ], and
// {hexadecimal bytes}. A string is a run of 'quoted text' ('' for a quote)
// and #n character codes, as in 'first line'#13#10'second line'.

#include "Exceptions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace Tessamar {

// Objects may nest this deep in a description, the window being depth 1.
constexpr int MaxDescriptionDepth = 32;

struct TStoredValue {
    enum Kind { Integer, String, Identifier, Set, Bytes };
    Kind Type = Integer;
    qint64 Number = 0;
    QString Text;      // String and Identifier
    QStringList Items; // Set
    QByteArray Data;   // Bytes
};

struct TStoredProperty {
    QString Name; // with its path: Font.Color
    TStoredValue Value;
    int Line = 0;
};

struct TStoredObject {
    TStoredObject() = default;
    TStoredObject(const TStoredObject &) = default;
    TStoredObject(TStoredObject &&) = default;
    TStoredObject &operator=(const TStoredObject &) = default;
    TStoredObject &operator=(TStoredObject &&) = default;
    // Takes the tree apart without recursion, however deep it is.
    ~TStoredObject();

    QString Name;
    QString ClassName;
    int Line = 0;
    std::vector<TStoredProperty> Properties;
    std::vector<TStoredObject> Children;
};

// Parses a whole description; raises EReadError at the first malformed line
// and for objects nested deeper than MaxDescriptionDepth.
TStoredObject ParseDescription(const QByteArray &text);

// The description of an object tree as text, the inverse of ParseDescription.
QByteArray FormatDescription(const TStoredObject &root);

// One value as a description holds it, and back; ParseValue raises
// EReadError naming the line and property given.
QString FormatValue(const TStoredValue &value);
TStoredValue ParseValue(const QString &text, int line = 0, const QString &property = QString());

// Whether the text is a name a description can hold: a letter or _, then
// letters, digits and _.
bool IsIdentifier(const QString &text);

} // namespace Tessamar
