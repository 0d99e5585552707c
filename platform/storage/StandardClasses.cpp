/*
 * Describes TLabel and TForm to the description reader and writer. Small factories each build one
 * property entry that pairs a function assigning a stored value with one producing the value to
 * store, and LabelClass and FormClass gather these entries into class records. The order of a
 * record's entries is the order in which a window is written, whereas reading finds entries by
 * name and follows the description's own order. The font entries share a list kept on the widget,
 * which decides which of them are written back. RegisterStandardClasses has to run before either
 * class is looked up.
 */
#include "StandardClasses.h"

#include "ClassRegistry.h"
#include "Color.h"
#include "Form.h"
#include "Label.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <mutex>

namespace Tessamar {

namespace {
// An integer property read through a checker of the context (Coordinate,
// Extent) and written from the widget's current value.
template<class Control>
TPropertyInfo IntProperty(const QString &name, int (TReadContext::*check)(const TStoredValue &) const,
                          void (*apply)(Control *, int), int (*read)(Control *))
{
    // Both functions cast the object without a check. That holds because an entry is reached only
    // through the class record found for the object, so Control must be the class whose record the
    // entry is put in, or a base of it.
    TPropertyInfo info;
    info.Name = name;
    info.Read = [check, apply](QObject *object, const TStoredValue &value, const TReadContext &context) {
        // The checker is an argument of apply and so runs first: when it raises, the widget has
        // not been touched.
        apply(static_cast<Control *>(object), (context.*check)(value));
    };
    // No default is compared here, so a number is written whatever its value, unlike a Boolean or
    // a named value.
    info.Write = [read](QObject *object) -> std::optional<TStoredValue> {
        return IntegerValue(read(static_cast<Control *>(object)));
    };
    return info;
}

// A Boolean property, written unless it is the declared default.
template<class Control>
TPropertyInfo BoolProperty(const QString &name, void (Control::*set)(bool), bool (Control::*get)() const,
                           bool defaultValue)
{
    // The declared default must equal what a newly created control starts with. A value equal to
    // it is left out of the description, and the reader then assigns nothing and relies on the
    // control's initial state.
    TPropertyInfo info;
    info.Name = name;
    info.Read = [set](QObject *object, const TStoredValue &value, const TReadContext &context) {
        (static_cast<Control *>(object)->*set)(context.Boolean(value));
    };
    info.Write = [get, defaultValue](QObject *object) -> std::optional<TStoredValue> {
        const bool value = (static_cast<Control *>(object)->*get)();
        // For AutoSize, declared with default true, a label set to true gives nullopt and Store
        // skips the property, while one set to false gives a Boolean value that is stored.
        return value == defaultValue ? std::nullopt : std::optional<TStoredValue>(BooleanValue(value));
    };
    return info;
}

// A string property, always written.
template<class Control>
TPropertyInfo StringProperty(const QString &name, void (Control::*set)(const QString &),
                             QString (Control::*get)() const)
{
    TPropertyInfo info;
    info.Name = name;
    info.Read = [set](QObject *object, const TStoredValue &value, const TReadContext &context) {
        (static_cast<Control *>(object)->*set)(context.String(value));
    };
    // An empty string is written too, so that reading it back replaces whatever text the control
    // starts with.
    info.Write = [get](QObject *object) -> std::optional<TStoredValue> {
        return StringValue((static_cast<Control *>(object)->*get)());
    };
    return info;
}

// A property whose value is one of a table of names; written unless it is
// the declared default.
template<class Control, class Value>
TPropertyInfo NamedProperty(const QString &name, const QHash<QString, qint64> &names, void (Control::*set)(Value),
                            Value (Control::*get)() const, Value defaultValue)
{
    TPropertyInfo info;
    info.Name = name;
    // The table is captured by reference, not copied, so it must live as long as the registered
    // class does. The name functions below return function-local statics for this reason; a
    // temporary table would leave the reference dangling.
    info.Read = [&names, set](QObject *object, const TStoredValue &value, const TReadContext &context) {
        (static_cast<Control *>(object)->*set)(static_cast<Value>(context.Named(value, names, false)));
    };
    info.Write = [&names, get, defaultValue](QObject *object) -> std::optional<TStoredValue> {
        // As with a Boolean, a value left out here relies on the control starting with the
        // declared default.
        const Value current = (static_cast<Control *>(object)->*get)();
        if (current == defaultValue)
            return std::nullopt;
        return NamedValue(current, names);
    };
    return info;
}

// Whether a widget's font is stored when it was not read: when the widget
// has a font of its own.
using FontStored = bool (*)(QWidget *);

// The font properties read into a widget, kept so that exactly those are
// written back: a font that is only partly stored reads back the same.
constexpr const char *FontReadProperty = "TessamarStored.FontRead";

// The list is a dynamic property of the widget itself, so it is destroyed with the widget and
// needs no table elsewhere. Before the first font property is read it is unset, and an invalid
// QVariant converts to an empty list, so the first call starts it. A name read twice is entered
// once.
void MarkFontRead(QObject *object, const QString &name)
{
    QStringList read = object->property(FontReadProperty).toStringList();
    if (!read.contains(name))
        object->setProperty(FontReadProperty, read << name);
}

// Whether the font property is written: the ones read, if any were;
// otherwise all of them when the widget has a font of its own.
bool FontPropertyStored(QWidget *widget, const QString &name, FontStored stored)
{
    // Validity tells "no font property was read" from "some were". After reading only Font.Height
    // the list is valid and holds that one name, so Font.Height is written and Font.Color is not,
    // even if the widget has a font of its own. Only without a list does the stored callback
    // decide, and then alike for all five.
    const QVariant read = widget->property(FontReadProperty);
    return read.isValid() ? read.toStringList().contains(name) : stored(widget);
}

using FontRead = std::function<void(QWidget *widget, const TStoredValue &value, const TReadContext &context)>;
using FontWrite = std::function<TStoredValue(QWidget *widget)>;

// One font property: read, it is marked as read; written only when stored.
TPropertyInfo FontProperty(const QString &name, FontStored stored, const FontRead &read, const FontWrite &write)
{
    TPropertyInfo info;
    info.Name = name;
    info.Read = [name, read](QObject *object, const TStoredValue &value, const TReadContext &context) {
        // Marking comes after the read, so a value that is refused with an exception is not
        // recorded as read.
        read(static_cast<QWidget *>(object), value, context);
        MarkFontRead(object, name);
    };
    info.Write = [name, stored, write](QObject *object) -> std::optional<TStoredValue> {
        auto *widget = static_cast<QWidget *>(object);
        if (!FontPropertyStored(widget, name, stored))
            return std::nullopt;
        return write(widget);
    };
    return info;
}

// The last return answers for every name that is not one of the first three, so only names from
// the styles list in FontProperties may be passed.
bool HasStyle(const QFont &font, const QString &name)
{
    if (name == QLatin1String("fsBold"))
        return font.bold();
    if (name == QLatin1String("fsItalic"))
        return font.italic();
    if (name == QLatin1String("fsUnderline"))
        return font.underline();
    return font.strikeOut();
}

// Sets the named style; false for a name that is no style.
bool SetStyle(QFont &font, const QString &name)
{
    if (name == QLatin1String("fsBold"))
        font.setBold(true);
    else if (name == QLatin1String("fsItalic"))
        font.setItalic(true);
    else if (name == QLatin1String("fsUnderline"))
        font.setUnderline(true);
    else if (name == QLatin1String("fsStrikeOut"))
        font.setStrikeOut(true);
    else
        return false;
    return true;
}

// Font.Charset, Font.Color, Font.Height, Font.Name, Font.Style of a widget.
std::vector<TPropertyInfo> FontProperties(FontStored stored)
{
    // The character set means nothing to Qt's fonts; it is kept as it was read.
    const TPropertyInfo kept = KeptProperty(QStringLiteral("Font.Charset"));
    // The kept property's own reader and writer are wrapped, so that the character set follows the
    // same rule for being written as the other font properties. Its writer may have no value, as
    // for a widget whose font was set in code, but a FontWrite must return one; DEFAULT_CHARSET
    // fills that gap.
    TPropertyInfo charset = FontProperty(kept.Name, stored, kept.Read, [write = kept.Write](QWidget *w) {
        std::optional<TStoredValue> value = write(w);
        return value ? *value : IdentifierValue(QStringLiteral("DEFAULT_CHARSET"));
    });

    TPropertyInfo color = FontProperty(
        QStringLiteral("Font.Color"), stored,
        [](QWidget *widget, const TStoredValue &value, const TReadContext &context) {
            // The text colour lives in the palette, not in the QFont. Changing a copy of the
            // current palette keeps its other roles, such as the Window colour a form stores as
            // Color.
            QPalette colours = widget->palette();
            colours.setColor(QPalette::WindowText, ToQColor(context.Color(value)));
            widget->setPalette(colours);
        },
        [](QWidget *widget) { return ColorValue(FromQColor(widget->palette().color(QPalette::WindowText))); });

    TPropertyInfo height = FontProperty(
        QStringLiteral("Font.Height"), stored,
        [](QWidget *widget, const TStoredValue &value, const TReadContext &context) {
            const int pixels = context.Int32(value);
            // Zero is refused because QFont needs a pixel size above zero. The range test also
            // comes before the negation below, so the smallest int, which has no positive
            // counterpart, is never negated.
            if (pixels == 0 || pixels < -1000 || pixels > 1000)
                context.Fail(QStringLiteral("%1 is no font height").arg(pixels));
            QFont font = widget->font();
            // The sign is dropped: -13 and 13 both give a font 13 pixels high, and the writer
            // below gives -13 for either.
            font.setPixelSize(pixels < 0 ? -pixels : pixels);
            widget->setFont(font);
        },
        [](QWidget *widget) {
            const QFont font = widget->font();
            // QFont reports a pixel size of -1 when its size was set in points. The points are
            // then converted at 96 dots per inch: 9 points give 9 * 96 / 72 = 12, stored as -12,
            // and 8 points give 10.67, rounded and stored as -11.
            return IntegerValue(-(font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96 / 72)));
        });

    TPropertyInfo name = FontProperty(
        QStringLiteral("Font.Name"), stored,
        [](QWidget *widget, const TStoredValue &value, const TReadContext &context) {
            QFont font = widget->font();
            // The named family where the system has it, its ordinary sans-serif otherwise.
            font.setFamilies({context.String(value)});
            font.setStyleHint(QFont::SansSerif);
            widget->setFont(font);
        },
        [](QWidget *widget) {
            const QFont font = widget->font();
            // The reader sets a list of one family, so the front entry is the name that was read.
            // The single family name serves a font whose list is empty.
            return StringValue(font.families().isEmpty() ? font.family() : font.families().front());
        });

    // Being static, the list can be used by the writer below without a capture. Its order is the
    // order of the written set, so a font that is struck out and bold gives fsBold before
    // fsStrikeOut.
    static const QStringList styles{QStringLiteral("fsBold"), QStringLiteral("fsItalic"), QStringLiteral("fsUnderline"),
                                    QStringLiteral("fsStrikeOut")};
    TPropertyInfo style = FontProperty(
        QStringLiteral("Font.Style"), stored,
        [](QWidget *widget, const TStoredValue &value, const TReadContext &context) {
            if (value.Type != TStoredValue::Set)
                context.Fail(QStringLiteral("a set is expected"));
            // The styles are collected in a copy and set once after the loop, so an unknown name
            // further along the set leaves the widget's font unchanged.
            QFont font = widget->font();
            for (const QString &item : value.Items) {
                if (!SetStyle(font, item))
                    context.Fail(QStringLiteral("unknown font style %1").arg(item));
            }
            widget->setFont(font);
        },
        [](QWidget *widget) {
            // A font with none of the styles gives an empty set, not a missing property.
            TStoredValue value;
            value.Type = TStoredValue::Set;
            for (const QString &item : styles) {
                if (HasStyle(widget->font(), item))
                    value.Items << item;
            }
            return value;
        });
    return {charset, color, height, name, style};
}

// The two vectors must be different ones: insert may not be given a range of the vector it grows.
void Append(std::vector<TPropertyInfo> &to, const std::vector<TPropertyInfo> &more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Returns a reference to a static because NamedProperty's functions go on using the table after
// LabelClass has returned. The same holds for the two tables that follow.
const QHash<QString, qint64> &AlignmentNames()
{
    static const QHash<QString, qint64> names{{QStringLiteral("taLeftJustify"), taLeftJustify},
                                              {QStringLiteral("taRightJustify"), taRightJustify},
                                              {QStringLiteral("taCenter"), taCenter}};
    return names;
}

const QHash<QString, qint64> &BorderStyleNames()
{
    static const QHash<QString, qint64> names{{QStringLiteral("bsNone"), bsNone},
                                              {QStringLiteral("bsSingle"), bsSingle},
                                              {QStringLiteral("bsSizeable"), bsSizeable}};
    return names;
}

const QHash<QString, qint64> &PositionNames()
{
    static const QHash<QString, qint64> names{{QStringLiteral("poDesigned"), poDesigned},
                                              {QStringLiteral("poScreenCenter"), poScreenCenter}};
    return names;
}

TClassInfo LabelClass()
{
    TClassInfo info;
    info.Name = QStringLiteral("TLabel");
    // Having a Create function is also what lets a class stand as a child: CheckChildren refuses a
    // class without one, and WriteComponent passes over such children.
    info.Create = [](QWidget *owner) -> QWidget * { return new TLabel(owner); };
    // A label that sizes itself fits its text once it is read, whatever
    // size was stored.
    info.Loaded = [](QWidget *component) { static_cast<TLabel *>(component)->AdjustSize(); };
    // Each of the four geometry readers changes one number and takes its partner from the widget,
    // so they work in any stored order. From (0, 0), Left = 10 moves the label to (10, 0), and Top
    // = 20 then moves it to (10, 20).
    info.Properties = {
        IntProperty<TLabel>(
            QStringLiteral("Left"), &TReadContext::Coordinate, [](TLabel *l, int v) { l->move(v, l->y()); },
            [](TLabel *l) { return l->x(); }),
        IntProperty<TLabel>(
            QStringLiteral("Top"), &TReadContext::Coordinate, [](TLabel *l, int v) { l->move(l->x(), v); },
            [](TLabel *l) { return l->y(); }),
        IntProperty<TLabel>(
            QStringLiteral("Width"), &TReadContext::Extent, [](TLabel *l, int v) { l->resize(v, l->height()); },
            [](TLabel *l) { return l->width(); }),
        IntProperty<TLabel>(
            QStringLiteral("Height"), &TReadContext::Extent, [](TLabel *l, int v) { l->resize(l->width(), v); },
            [](TLabel *l) { return l->height(); }),
        NamedProperty(QStringLiteral("Alignment"), AlignmentNames(), &TLabel::SetAlignment, &TLabel::Alignment,
                      taLeftJustify),
    };
    info.Properties.push_back(BoolProperty(QStringLiteral("AutoSize"), &TLabel::SetAutoSize, &TLabel::AutoSize, true));
    info.Properties.push_back(StringProperty(QStringLiteral("Caption"), &TLabel::SetCaption, &TLabel::Caption));
    Append(info.Properties, FontProperties([](QWidget *w) { return !static_cast<TLabel *>(w)->ParentFont(); }));
    TPropertyInfo parentFont;
    parentFont.Name = QStringLiteral("ParentFont");
    // Properties are assigned in stored order, so True undoes the font properties read before it,
    // while those that come after it set the font, and are recorded, anew. False changes nothing.
    parentFont.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        if (context.Boolean(value)) {
            static_cast<TLabel *>(object)->setFont(QFont());
            // Setting an invalid QVariant removes a dynamic property. FontPropertyStored then
            // finds no list and asks the label whether it has a font of its own.
            object->setProperty(FontReadProperty, QVariant());
        }
    };
    parentFont.Write = [](QObject *object) -> std::optional<TStoredValue> {
        const bool value = static_cast<TLabel *>(object)->ParentFont();
        return value ? std::nullopt : std::optional<TStoredValue>(BooleanValue(value));
    };
    info.Properties.push_back(parentFont);
    return info;
}

// Create is left unset: a form is the window that a description is read into, never a child made
// by the reader.
TClassInfo FormClass()
{
    TClassInfo info;
    info.Name = QStringLiteral("TForm");
    // ReadComponent takes the snapshot before it assigns anything and calls the returned function
    // only when the read fails. The form is held through a QPointer because an event handler may
    // destroy it in between.
    info.Snapshot = [](QWidget *window) -> std::function<void()> {
        const QPointer<TForm> form(static_cast<TForm *>(window));
        const TForm::TState state = form->State();
        const QHash<QByteArray, QVariant> kept = KeptValues(form);
        return [form, state, kept] {
            if (!form)
                return;
            // What the failed read added must go before the old values return, or it would stay
            // behind. If A was kept before the read and A and B are now, both are cleared and A is
            // set again. The loop runs over a copied list of keys, so removing properties does not
            // disturb it.
            for (const QByteArray &name : KeptValues(form).keys())
                form->setProperty(name.constData(), QVariant());
            for (auto value = kept.constBegin(); value != kept.constEnd(); ++value)
                form->setProperty(value.key().constData(), value.value());
            form->SetState(state);
        };
    };
    info.Properties = {
        IntProperty<TForm>(
            QStringLiteral("Left"), &TReadContext::Coordinate, [](TForm *f, int v) { f->move(v, f->y()); },
            [](TForm *f) { return f->x(); }),
        IntProperty<TForm>(
            QStringLiteral("Top"), &TReadContext::Coordinate, [](TForm *f, int v) { f->move(f->x(), v); },
            [](TForm *f) { return f->y(); }),
        KeptProperty(QStringLiteral("HorzScrollBar.Visible")),
        KeptProperty(QStringLiteral("VertScrollBar.Tracking")),
        NamedProperty(QStringLiteral("BorderStyle"), BorderStyleNames(), &TForm::SetBorderStyle, &TForm::BorderStyle,
                      bsSizeable),
    };
    info.Properties.push_back(StringProperty(QStringLiteral("Caption"), &TForm::SetCaption, &TForm::Caption));
    // Qt's height() and width() leave out the window frame, so they match the client size that the
    // reader sets.
    info.Properties.push_back(IntProperty<TForm>(
        QStringLiteral("ClientHeight"), &TReadContext::Extent, [](TForm *f, int v) { f->SetClientHeight(v); },
        [](TForm *f) { return f->height(); }));
    info.Properties.push_back(IntProperty<TForm>(
        QStringLiteral("ClientWidth"), &TReadContext::Extent, [](TForm *f, int v) { f->SetClientWidth(v); },
        [](TForm *f) { return f->width(); }));
    TPropertyInfo color;
    color.Name = QStringLiteral("Color");
    color.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        static_cast<TForm *>(object)->SetColor(ToQColor(context.Color(value)));
    };
    color.Write = [](QObject *object) -> std::optional<TStoredValue> {
        auto *form = static_cast<TForm *>(object);
        // A form that does not fill its own background has no Color written, so the palette's
        // default is not frozen into the description.
        if (!form->autoFillBackground())
            return std::nullopt;
        return ColorValue(FromQColor(form->palette().color(QPalette::Window)));
    };
    info.Properties.push_back(color);
    // Qt sets this attribute on a widget that was given a font itself, so a font merely inherited
    // from the application is not stored.
    Append(info.Properties, FontProperties([](QWidget *w) { return w->testAttribute(Qt::WA_SetFont); }));
    info.Properties.push_back(
        NamedProperty(QStringLiteral("Position"), PositionNames(), &TForm::SetPosition, &TForm::Position, poDesigned));
    info.Properties.push_back(BoolProperty(QStringLiteral("ShowHint"), &TForm::SetShowHint, &TForm::ShowHint, false));
    // These entries matter for reading as well: AssignProperties fails on a name that the class
    // record does not hold.
    info.Properties.push_back(KeptProperty(QStringLiteral("PixelsPerInch")));
    info.Properties.push_back(KeptProperty(QStringLiteral("TextHeight")));
    return info;
}
} // namespace

void RegisterStandardClasses()
{
    // Every window that reads a description asks for this; once is enough.
    static std::once_flag registered;
    // Threads calling at the same time wait until the registration is done. If it raises, the flag
    // stays unset and the next call tries again.
    std::call_once(registered, [] {
        RegisterClass(LabelClass());
        RegisterClass(FormClass());
    });
}

} // namespace Tessamar
