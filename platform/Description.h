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
// Values are integers, 'strings' ('' for a quote), identifiers, sets of
// identifiers in [ ], and {hexadecimal bytes}.

#include "Exceptions.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A description that cannot be read; the message names the line and, where
// there is one, the property.
class EReadError : public Exception
{
public:
    using Exception::Exception;
};

struct TStoredValue {
    enum Kind { Integer, String, Identifier, Set, Bytes };
    Kind Type = Integer;
    qint64 Number = 0;
    QString Text;       // String and Identifier
    QStringList Items;  // Set
    QByteArray Data;    // Bytes
};

struct TStoredProperty {
    QString Name; // with its path: Font.Color
    TStoredValue Value;
    int Line = 0;
};

struct TStoredObject {
    QString Name;
    QString ClassName;
    int Line = 0;
    std::vector<TStoredProperty> Properties;
    std::vector<TStoredObject> Children;
};

// Parses a whole description; raises EReadError at the first malformed line.
TStoredObject ParseDescription(const QByteArray &text);

// The description of an object tree as text, the inverse of ParseDescription.
QByteArray FormatDescription(const TStoredObject &root);
