/*
 * Builds the descriptions of TLabel and TForm and enters them in the class registry, once per
 * process. A description is a class name with a list of properties; a property's Read function
 * applies a stored value to an object, and its Write function, where there is one, returns the
 * object's present value. Stored values are decoded through the read context, which also takes the
 * reports of values that do not fit. The functions receive a plain QObject and cast it without a
 * check, so a property may only be used on an object of the class it was listed for.
 */
#include "StandardClasses.h"

#include "ClassRegistry.h"
#include "Color.h"
#include "Form.h"
#include "Label.h"

#include <QWidget>

#include <mutex>

namespace {
// Turns a pair of plain functions into a property holding an integer. Callers must name Control
// explicitly: a lambda without captures converts to a function pointer only when the parameter's
// type needs no deduction. The pointers are captured by value, so the property does not depend on
// the lambdas at the call.
template<class Control>
TPropertyInfo IntProperty(const QString &name, void (*apply)(Control *, int), int (*read)(Control *) = nullptr)
{
    TPropertyInfo info;
    info.Name = name;
    info.Read = [apply](QObject *object, const TStoredValue &value, const TReadContext &context) {
        apply(static_cast<Control *>(object), context.Int32(value));
    };
    // Write is assigned only when there is a function to call, so a property made without one
    // never calls through a null pointer.
    if (read)
        info.Write = [read](QObject *object) -> std::optional<TStoredValue> {
            return IntegerValue(read(static_cast<Control *>(object)));
        };
    return info;
}

// A stored property that this toolkit accepts and has no use for.
TPropertyInfo Accepted(const QString &name)
{
    TPropertyInfo info;
    info.Name = name;
    // The value is dropped without a look at its type or content, so nothing is reported whatever
    // was stored under this name.
    info.Read = [](QObject *, const TStoredValue &, const TReadContext &) {};
    return info;
}

// Font.Charset, Font.Color, Font.Height, Font.Name, Font.Style of a widget.
std::vector<TPropertyInfo> FontProperties()
{
    std::vector<TPropertyInfo> properties;
    properties.push_back(Accepted(QStringLiteral("Font.Charset")));
    TPropertyInfo color;
    color.Name = QStringLiteral("Font.Color");
    color.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        auto *widget = static_cast<QWidget *>(object);
        // The change is made in a copy of the palette and set back. Only the WindowText role is
        // replaced; the copy carries the other roles over as they were.
        QPalette colours = widget->palette();
        colours.setColor(QPalette::WindowText, ToQColor(static_cast<TColor>(context.Named(value, ColorNames(), true))));
        widget->setPalette(colours);
    };
    properties.push_back(color);
    TPropertyInfo height;
    height.Name = QStringLiteral("Font.Height");
    height.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        auto *widget = static_cast<QWidget *>(object);
        const int stored = context.Int32(value);
        // Zero is refused because a font's pixel size must be greater than zero. The bounds
        // themselves are allowed: -1000 and 1000 pass, 1001 is reported.
        if (stored == 0 || stored < -1000 || stored > 1000)
            context.Fail(QStringLiteral("%1 is no font height").arg(stored));
        // Starting from the widget's present font keeps what the other font properties have set,
        // so height, name and style can arrive in any order without undoing one another.
        QFont font = widget->font();
        // Only the size counts, not the sign: -13 and 13 both give a font of 13 pixels.
        font.setPixelSize(stored < 0 ? -stored : stored);
        widget->setFont(font);
    };
    properties.push_back(height);
    TPropertyInfo name;
    name.Name = QStringLiteral("Font.Name");
    name.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        auto *widget = static_cast<QWidget *>(object);
        QFont font = widget->font();
        // The named family where the system has it, its ordinary sans-serif otherwise.
        font.setFamilies({context.String(value)});
        font.setStyleHint(QFont::SansSerif);
        widget->setFont(font);
    };
    properties.push_back(name);
    TPropertyInfo style;
    style.Name = QStringLiteral("Font.Style");
    style.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        // The type is tested before the loop because Items is read as the names of a set.
        if (value.Type != TStoredValue::Set)
            context.Fail(QStringLiteral("a set is expected"));
        auto *widget = static_cast<QWidget *>(object);
        QFont font = widget->font();
        // Each name switches on one flag in the local copy, and the widget gets the font once,
        // after the loop. A set of fsBold and fsItalic therefore reaches it as a single font
        // change.
        for (const QString &item : value.Items) {
            if (item == QLatin1String("fsBold"))
                font.setBold(true);
            else if (item == QLatin1String("fsItalic"))
                font.setItalic(true);
            else if (item == QLatin1String("fsUnderline"))
                font.setUnderline(true);
            else if (item == QLatin1String("fsStrikeOut"))
                font.setStrikeOut(true);
            else
                context.Fail(QStringLiteral("unknown font style %1").arg(item));
        }
        widget->setFont(font);
    };
    properties.push_back(style);
    return properties;
}

// Adds copies at the end and keeps their order. The two vectors must be different objects, since a
// vector may not be given a range of its own elements to insert.
void Append(std::vector<TPropertyInfo> &to, const std::vector<TPropertyInfo> &more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Describes the label. Create passes the owner to the constructor and returns the new label as a
// plain pointer. Position, size and caption have a Write function and can be read back from a
// label; the other properties are only applied to it.
TClassInfo LabelClass()
{
    TClassInfo info;
    info.Name = QStringLiteral("TLabel");
    info.Create = [](QWidget *owner) -> QWidget * { return new TLabel(owner); };
    // Each of these changes one number and takes the other from the widget, so their order does
    // not matter: a label at (0, 0) given Left 40 moves to (40, 0), and Top 8 then moves it to
    // (40, 8).
    info.Properties = {
        IntProperty<TLabel>(QStringLiteral("Left"), [](TLabel *l, int v) { l->move(v, l->y()); },
                            [](TLabel *l) { return l->x(); }),
        IntProperty<TLabel>(QStringLiteral("Top"), [](TLabel *l, int v) { l->move(l->x(), v); },
                            [](TLabel *l) { return l->y(); }),
        IntProperty<TLabel>(QStringLiteral("Width"), [](TLabel *l, int v) { l->resize(v, l->height()); },
                            [](TLabel *l) { return l->width(); }),
        IntProperty<TLabel>(QStringLiteral("Height"), [](TLabel *l, int v) { l->resize(l->width(), v); },
                            [](TLabel *l) { return l->height(); }),
    };
    TPropertyInfo alignment;
    alignment.Name = QStringLiteral("Alignment");
    alignment.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        // The table is built at the first call and shared by later ones. It holds the enumerators'
        // own values, so the number found for a name can be cast straight back to the enumeration.
        static const QHash<QString, qint64> names{{QStringLiteral("taLeftJustify"), taLeftJustify},
                                                  {QStringLiteral("taRightJustify"), taRightJustify},
                                                  {QStringLiteral("taCenter"), taCenter}};
        static_cast<TLabel *>(object)->SetAlignment(static_cast<TAlignment>(context.Named(value, names, false)));
    };
    info.Properties.push_back(alignment);
    TPropertyInfo autoSize;
    autoSize.Name = QStringLiteral("AutoSize");
    autoSize.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        static_cast<TLabel *>(object)->SetAutoSize(context.Boolean(value));
    };
    info.Properties.push_back(autoSize);
    TPropertyInfo caption;
    caption.Name = QStringLiteral("Caption");
    caption.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        static_cast<TLabel *>(object)->SetCaption(context.String(value));
    };
    caption.Write = [](QObject *object) -> std::optional<TStoredValue> {
        return StringValue(static_cast<TLabel *>(object)->Caption());
    };
    info.Properties.push_back(caption);
    // The font functions need nothing beyond QWidget, which is why the label and the form can use
    // the same list. Each call builds a fresh one, so the two descriptions share no state.
    Append(info.Properties, FontProperties());
    TPropertyInfo parentFont;
    parentFont.Name = QStringLiteral("ParentFont");
    parentFont.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        // A default QFont has no attribute set explicitly, so assigning it makes the label take
        // its font from its parent again. That also drops font settings applied earlier, so the
        // order of this property and the Font ones matters. False leaves the font alone.
        if (context.Boolean(value))
            static_cast<TLabel *>(object)->setFont(QFont());
    };
    info.Properties.push_back(parentFont);
    return info;
}

// Describes the form. In contrast to the label's description, this one assigns no Create function.
// Position, client size and caption can be read back; the rest is only applied.
TClassInfo FormClass()
{
    TClassInfo info;
    info.Name = QStringLiteral("TForm");
    // Client sizes are read back through height() and width() because Qt leaves the window frame
    // out of a widget's size. The x() and y() of a top-level window do include the frame, and
    // move() takes the same coordinates, so Left and Top agree in both directions.
    info.Properties = {
        IntProperty<TForm>(QStringLiteral("Left"), [](TForm *f, int v) { f->move(v, f->y()); },
                           [](TForm *f) { return f->x(); }),
        IntProperty<TForm>(QStringLiteral("Top"), [](TForm *f, int v) { f->move(f->x(), v); },
                           [](TForm *f) { return f->y(); }),
        IntProperty<TForm>(QStringLiteral("ClientHeight"), [](TForm *f, int v) { f->SetClientHeight(v); },
                           [](TForm *f) { return f->height(); }),
        IntProperty<TForm>(QStringLiteral("ClientWidth"), [](TForm *f, int v) { f->SetClientWidth(v); },
                           [](TForm *f) { return f->width(); }),
        Accepted(QStringLiteral("HorzScrollBar.Visible")),
        Accepted(QStringLiteral("VertScrollBar.Tracking")),
        Accepted(QStringLiteral("PixelsPerInch")),
        Accepted(QStringLiteral("TextHeight")),
    };
    TPropertyInfo border;
    border.Name = QStringLiteral("BorderStyle");
    border.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        // As with the label's alignment, the names lead to the enumerators' own values; a new
        // border style has to be added here before a description can name it.
        static const QHash<QString, qint64> names{{QStringLiteral("bsNone"), bsNone},
                                                  {QStringLiteral("bsSingle"), bsSingle},
                                                  {QStringLiteral("bsSizeable"), bsSizeable}};
        static_cast<TForm *>(object)->SetBorderStyle(static_cast<TFormBorderStyle>(context.Named(value, names, false)));
    };
    info.Properties.push_back(border);
    TPropertyInfo caption;
    caption.Name = QStringLiteral("Caption");
    caption.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        static_cast<TForm *>(object)->SetCaption(context.String(value));
    };
    caption.Write = [](QObject *object) -> std::optional<TStoredValue> {
        return StringValue(static_cast<TForm *>(object)->Caption());
    };
    info.Properties.push_back(caption);
    TPropertyInfo color;
    color.Name = QStringLiteral("Color");
    color.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        static_cast<TForm *>(object)->SetColor(ToQColor(static_cast<TColor>(context.Named(value, ColorNames(), true))));
    };
    info.Properties.push_back(color);
    // The form's own Color and this list's Font.Color are separate entries: the first goes through
    // SetColor, the second changes the text role of the palette.
    Append(info.Properties, FontProperties());
    TPropertyInfo position;
    position.Name = QStringLiteral("Position");
    position.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        static const QHash<QString, qint64> names{{QStringLiteral("poDesigned"), poDesigned},
                                                  {QStringLiteral("poScreenCenter"), poScreenCenter}};
        static_cast<TForm *>(object)->SetPosition(static_cast<TPosition>(context.Named(value, names, false)));
    };
    info.Properties.push_back(position);
    TPropertyInfo showHint;
    showHint.Name = QStringLiteral("ShowHint");
    showHint.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        static_cast<TForm *>(object)->SetShowHint(context.Boolean(value));
    };
    info.Properties.push_back(showHint);
    return info;
}
} // namespace

void RegisterStandardClasses()
{
    // Every window that reads a description asks for this; once is enough.
    static std::once_flag registered;
    // A second thread arriving during the registration waits until it is complete, so both classes
    // are known when this returns. If the registration throws, the flag stays unset and the next
    // call begins again with the label.
    std::call_once(registered, [] {
        RegisterClass(LabelClass());
        RegisterClass(FormClass());
    });
}
