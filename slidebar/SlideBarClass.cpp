/*
 * Describes the slider to the class registry: a creator and a list of properties, each with a Read
 * that turns a stored value into a change of the slider and a Write that turns the slider's state
 * back into a stored value. Small builder functions make these pairs for integers, booleans, named
 * values, pictures and events; SlideBarClass lists them and RegisterSlideBarClass hands the list
 * over. A Write that returns nothing leaves its property out. Some properties depend on others:
 * the turns of an SVG picture can only be read once its data is set.
 */
#include "SlideBarClass.h"

#include "Bitmap.h"
#include "ClassName.h"
#include "ClassRegistry.h"
#include "Image.h"
#include "SlideBar.h"
#include "SlideBarParts.h"

#include <QMetaMethod>
#include <QPointer>

#include <algorithm>
#include <array>
#include <mutex>

namespace Tessamar {

namespace {
// The cast checks nothing, so the properties below may only be used on a TSlideBar or a class
// derived from it.
TSlideBar *Slider(QObject *object)
{
    return static_cast<TSlideBar *>(object);
}

// An integer property with its declared default (none: always written),
// and whether it is stored at all.
TPropertyInfo Integer(const QString &name, void (TSlideBar::*set)(std::int32_t), std::int32_t (*get)(TSlideBar *),
                      std::optional<std::int32_t> defaultValue,
                      std::int32_t (TReadContext::*check)(const TStoredValue &) const = &TReadContext::Int32,
                      bool (*stored)(TSlideBar *) = nullptr)
{
    TPropertyInfo info;
    info.Name = name;
    // The check turns the stored value into a number under the rule passed in, and only its result
    // reaches the setter; a value on which the check raises an error leaves the slider as it was.
    info.Read = [set, check](QObject *object, const TStoredValue &value, const TReadContext &context) {
        (Slider(object)->*set)((context.*check)(value));
    };
    info.Write = [get, defaultValue, stored](QObject *object) -> std::optional<TStoredValue> {
        const std::int32_t value = get(Slider(object));
        // Either reason is enough to leave the value out: the stored test says no, or the value
        // equals its default. With the default 10, a value of 10 gives nothing and 11 is written;
        // with neither a default nor a test, the value is written each time.
        if ((stored && !stored(Slider(object))) || (defaultValue && value == *defaultValue))
            return std::nullopt;
        return IntegerValue(value);
    };
    return info;
}

// Works as Integer does, but the conversion is fixed to the context's Boolean, so no check is
// passed in.
TPropertyInfo Boolean(const QString &name, void (TSlideBar::*set)(bool), bool (*get)(TSlideBar *),
                      std::optional<bool> defaultValue, bool (*stored)(TSlideBar *) = nullptr)
{
    TPropertyInfo info;
    info.Name = name;
    info.Read = [set](QObject *object, const TStoredValue &value, const TReadContext &context) {
        (Slider(object)->*set)(context.Boolean(value));
    };
    info.Write = [get, defaultValue, stored](QObject *object) -> std::optional<TStoredValue> {
        const bool value = get(Slider(object));
        if ((stored && !stored(Slider(object))) || (defaultValue && value == *defaultValue))
            return std::nullopt;
        return BooleanValue(value);
    };
    return info;
}

// A stored picture: the bitmap file of a bitmap, nothing for none or an empty one.
std::optional<TStoredValue> PictureValue(const TBitmap *bitmap)
{
    if (!bitmap || bitmap->Empty())
        return std::nullopt;
    TStoredValue value;
    value.Type = TStoredValue::Bytes;
    value.Data = bitmap->SaveToData();
    return value;
}

// Fills a bitmap from a stored bitmap file, within the reader's limits.
void LoadPicture(TBitmap *bitmap, const TStoredValue &value, const TReadContext &context)
{
    const QByteArray data = context.Data(value);
    // The pixel limit is worked out from the number of stored bytes, so the data has to be taken
    // out of the value first.
    bitmap->LoadFromData(data, context.Limits.MaxPicturePixels(data.size()));
}

// A state picture: read into the slider's own bitmap for the state, written
// only when set.
TPropertyInfo StatePicture(const QString &name, TBitmap *(TSlideBar::*get)())
{
    TPropertyInfo info;
    info.Name = name;
    info.Read = [get](QObject *object, const TStoredValue &value, const TReadContext &context) {
        LoadPicture((Slider(object)->*get)(), value, context);
    };
    info.Write = [get](QObject *object) -> std::optional<TStoredValue> {
        // This test has to come before the accessor: reading a state picture counts as having
        // state pictures, so without it merely writing a plain slider would change what
        // HasStatePictures answers.
        if (!Slider(object)->HasStatePictures())
            return std::nullopt;
        return PictureValue((Slider(object)->*get)());
    };
    return info;
}

// A picture: read through the property's read accessor, whose bitmap is then
// filled from the stored bitmap file.
TPropertyInfo Picture(const QString &name, TBitmap *(TSlideBar::*get)(), TImage *(*image)(const TSlideBar &))
{
    TPropertyInfo info;
    info.Name = name;
    info.Read = [get](QObject *object, const TStoredValue &value, const TReadContext &context) {
        // The accessor lays the thumb out and thereby fires OnChange, whose handler may destroy
        // the slider; null is how the accessor tells of it. Fail must not return here, as the
        // bitmap is filled right after.
        TBitmap *bitmap = (Slider(object)->*get)();
        if (!bitmap)
            context.Fail(QStringLiteral("the slider was destroyed while it was read"));
        LoadPicture(bitmap, value, context);
    };
    info.Write = [image](QObject *object) -> std::optional<TStoredValue> {
        // Goes to the image itself and not through the Get accessor, which would lay the thumb out
        // and fire OnChange; writing a slider this way reports no change of position.
        const TImage *shown = image(*Slider(object));
        // An SVG picture stands for the bitmap and is stored itself; the
        // bitmap drawn from it would only repeat it, at its full size.
        if (shown->VectorPicture())
            return std::nullopt;
        return PictureValue(shown->Picture()->Graphic());
    };
    return info;
}

// A value stored by name (or, where numbers are allowed, by number when it
// has none); written when it differs from its default.
template<class Value, class Owner>
TPropertyInfo Named(const QString &name, const QHash<QString, qint64> &names, bool allowNumber, Value standard,
                    Value (Owner::*get)() const, void (Owner::*set)(Value))
{
    // Cursor and DragMode are inherited, so &TSlideBar::Cursor is a pointer to a member of a base
    // class. Owner takes up that class, and the getter and the setter have to agree on both Owner
    // and Value.
    TPropertyInfo info;
    info.Name = name;
    // The table of names is captured by reference, here and in Write, so it has to live as long as
    // the property does; a table passed as a temporary would leave both functions with a dangling
    // reference.
    info.Read = [&names, allowNumber, set](QObject *object, const TStoredValue &value, const TReadContext &context) {
        (Slider(object)->*set)(static_cast<Value>(context.Named(value, names, allowNumber)));
    };
    info.Write = [&names, standard, get](QObject *object) -> std::optional<TStoredValue> {
        const Value current = (Slider(object)->*get)();
        if (current == standard)
            return std::nullopt;
        return NamedValue(current, names);
    };
    return info;
}

const QHash<QString, qint64> &DragModeNames()
{
    // Static because Named keeps only a reference to the table.
    static const QHash<QString, qint64> names{{QStringLiteral("dmManual"), dmManual},
                                              {QStringLiteral("dmAutomatic"), dmAutomatic}};
    return names;
}

// The name of the window's method an event is bound to, kept on the slider
// so that it is written back.
QByteArray HandlerProperty(const QString &event)
{
    // The event's name makes the key, so the method bound to OnChange is kept under
    // "TessamarOnChange". Both directions of MethodEvent take the key from here and so agree on
    // it.
    return "Tessamar" + event.toLatin1();
}

// The window's method of that name whose parameters are the event's own
// (types compared as written, with or without this library's namespace).
QMetaMethod HandlerMethod(const TReadContext &context, const QString &name, const QList<QByteArray> &parameters)
{
    // The owner has to exist while the slider is read. The count includes inherited methods, which
    // come first in the index, so the search runs from the base classes to the window's own class
    // and the first match wins.
    const QMetaObject *meta = context.Owner->metaObject();
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.name() != name.toLatin1() || method.parameterCount() != parameters.size())
            continue;
        // Overloads that share the name and the number of parameters are told apart by type. The
        // namespace is cut from the method's side only, so "Tessamar::TDragState" is compared as
        // "TDragState", and the lists passed in have to be written without it.
        bool same = true;
        for (int i = 0; i < parameters.size() && same; ++i)
            same = QByteArray(method.parameterTypeName(i)).replace("Tessamar::", "") == parameters[i];
        if (same)
            return method;
    }
    // No return follows, so Fail has to leave the function by raising an error.
    context.Fail(QStringLiteral("%1 has no method %2").arg(StoredClassName(meta), name));
}

// Calls a method of the window with the event's arguments, in order; not
// when the window is gone.
template<class... Arguments>
void CallHandler(const QPointer<QObject> &owner, const QMetaMethod &method, Arguments &...arguments)
{
    // The QPointer becomes null when the window is destroyed; a slider that outlives the window
    // then drops the event instead of calling into a dead object.
    if (!owner)
        return;
    // A QGenericArgument keeps only a pointer to the type's name, so the names are held in this
    // list until invoke has returned.
    QList<QByteArray> types;
    for (int i = 0; i < method.parameterCount(); ++i)
        types.append(method.parameterTypeName(i));
    int i = 0;
    // A braced list is evaluated from left to right, which makes i++ pair each argument with its
    // own type: for OnDragDrop, 0 goes with the sender, 1 with the other object, 2 with x and 3
    // with y. The number of arguments has to equal the method's parameter count, which
    // HandlerMethod has matched against the event's list. Only addresses are stored, so a
    // reference parameter of the method refers to the caller's variable.
    const QGenericArgument generic[] = {QGenericArgument(types[i++].constData(), &arguments)...};
    // The form of invoke used here takes ten arguments, and the places left empty mark the end of
    // the list. The longest event bound in this file has six; one with more than ten would run
    // past the array.
    std::array<QGenericArgument, 10> all{};
    std::copy(std::begin(generic), std::end(generic), all.begin());
    // A direct call runs the method before this function returns, so the addresses of the
    // arguments are still valid and anything the method writes through a reference is there for
    // the caller.
    method.invoke(owner.data(), Qt::DirectConnection, all[0], all[1], all[2], all[3], all[4], all[5], all[6], all[7],
                  all[8], all[9]);
}

// An event of the slider bound by name to a method of the window that takes
// the event's own parameters; bind makes the handler that calls it.
template<class Event>
TPropertyInfo MethodEvent(const QString &name, TEvent<Event> TSlideBar::*field, const QList<QByteArray> &parameters,
                          Event (*bind)(const QPointer<QObject> &owner, const QMetaMethod &method))
{
    TPropertyInfo info;
    info.Name = name;
    info.Read = [name, field, parameters, bind](QObject *object, const TStoredValue &value,
                                                const TReadContext &context) {
        const QString method = context.Identifier(value);
        // The method is looked up before anything is assigned: a name without a fitting method
        // fails here, and neither the event nor the remembered name changes.
        Slider(object)->*field = bind(context.Owner, HandlerMethod(context, method, parameters));
        object->setProperty(HandlerProperty(name), method);
    };
    info.Write = [name, field](QObject *object) -> std::optional<TStoredValue> {
        // Both conditions are needed. A handler assigned in code has no remembered name to write,
        // and a remembered name means nothing once the event has been cleared.
        const QString method = object->property(HandlerProperty(name)).toString();
        if (method.isEmpty() || !(Slider(object)->*field))
            return std::nullopt;
        return IdentifierValue(method);
    };
    return info;
}

TPropertyInfo ChangeEvent()
{
    return MethodEvent<TChangeEvent>(QStringLiteral("OnChange"), &TSlideBar::OnChange, {"int", "QObject*"},
                                     [](const QPointer<QObject> &owner, const QMetaMethod &method) -> TChangeEvent {
                                         return [owner, method](std::int32_t position, QObject *sender) {
                                             // CallHandler passes on the addresses of its
                                             // arguments, so the position is first put into an
                                             // int, the type the window's method declares.
                                             int value = position;
                                             CallHandler(owner, method, value, sender);
                                         };
                                     });
}

TPropertyInfo DragDropEvent(const QString &name, TEvent<TDragDropEvent> TSlideBar::*field)
{
    // Serves OnDragDrop and OnEndDrag alike, since both have the same handler type. These type
    // names have to match the arguments of the lambda below in number and order.
    return MethodEvent<TDragDropEvent>(name, field, {"QObject*", "QObject*", "int", "int"},
                                       [](const QPointer<QObject> &owner, const QMetaMethod &method) -> TDragDropEvent {
                                           return [owner, method](QObject *sender, QObject *other, int x, int y) {
                                               CallHandler(owner, method, sender, other, x, y);
                                           };
                                       });
}

TPropertyInfo DragOverEvent()
{
    return MethodEvent<TDragOverEvent>(QStringLiteral("OnDragOver"), &TSlideBar::OnDragOver,
                                       {"QObject*", "QObject*", "int", "int", "TDragState", "bool&"},
                                       [](const QPointer<QObject> &owner, const QMetaMethod &method) -> TDragOverEvent {
                                           return [owner, method](QObject *sender, QObject *source, int x, int y,
                                                                  TDragState state, bool &accept) {
                                               // The accept flag stays a reference all the way, so
                                               // what the window's method writes into it is what
                                               // the code that fired the event sees.
                                               CallHandler(owner, method, sender, source, x, y, state, accept);
                                           };
                                       });
}

TPropertyInfo StartDragEvent()
{
    return MethodEvent<TStartDragEvent>(
        QStringLiteral("OnStartDrag"), &TSlideBar::OnStartDrag, {"QObject*", "TDragObject*&"},
        [](const QPointer<QObject> &owner, const QMetaMethod &method) -> TStartDragEvent {
            // The pointer is taken by reference, so the window's method can put a drag object of
            // its own in its place for the code that fired the event.
            return [owner, method](QObject *sender, TDragObject *&dragObject) {
                CallHandler(owner, method, sender, dragObject);
            };
        });
}

// A scalable picture: its SVG data, then its quarter turns when it has any.
void AddScalablePicture(TClassInfo &info, const QString &name, QByteArray (TSlideBar::*data)() const,
                        int (TSlideBar::*turns)() const, void (TSlideBar::*set)(const QByteArray &, int, qint64))
{
    TPropertyInfo svg;
    svg.Name = name + QStringLiteral(".Data");
    // The picture is set unturned at first; a stored count of turns then sets the same data again.
    // The context's pixel limit replaces the setter's default one.
    svg.Read = [set](QObject *object, const TStoredValue &value, const TReadContext &context) {
        (Slider(object)->*set)(context.Data(value), 0, context.Limits.MaxVectorPixels);
    };
    svg.Write = [data](QObject *object) -> std::optional<TStoredValue> {
        const QByteArray bytes = (Slider(object)->*data)();
        if (bytes.isEmpty())
            return std::nullopt;
        TStoredValue value;
        value.Type = TStoredValue::Bytes;
        value.Data = bytes;
        return value;
    };
    info.Properties.push_back(svg);

    TPropertyInfo turned;
    turned.Name = name + QStringLiteral("Turns");
    turned.Read = [data, set](QObject *object, const TStoredValue &value, const TReadContext &context) {
        TSlideBar *slider = Slider(object);
        const std::int32_t count = context.Int32(value);
        // Four quarter turns lead back to the start, so 0 to 3 cover every way the picture can
        // lie; -1 or 4 is refused and not wrapped round.
        if (count < 0 || count > 3)
            context.Fail(QStringLiteral("quarter turns must be 0 to 3"));
        // There is no setter for the turns alone: the slider's present data is read back and set
        // again with the count. A count that comes before its data therefore finds an empty array
        // and fails.
        const QByteArray bytes = (slider->*data)();
        if (bytes.isEmpty())
            context.Fail(QStringLiteral("no SVG picture to turn"));
        (slider->*set)(bytes, count, context.Limits.MaxVectorPixels);
    };
    turned.Write = [turns](QObject *object) -> std::optional<TStoredValue> {
        // Reading the data alone already gives 0 turns, so a count of 0 can be left out without
        // loss.
        const int count = (Slider(object)->*turns)();
        return count == 0 ? std::nullopt : std::optional<TStoredValue>(IntegerValue(count));
    };
    info.Properties.push_back(turned);
}

TClassInfo SlideBarClass()
{
    TClassInfo info;
    info.Name = QStringLiteral("TSlideBar");
    // With an owner, the new slider is its child and is destroyed with it; without one, whoever
    // called Create has to delete it.
    info.Create = [](QWidget *owner) -> QWidget * { return new TSlideBar(owner); };
    info.Properties.push_back(Integer(
        QStringLiteral("Tag"), &TSlideBar::SetTag, [](TSlideBar *s) { return s->Tag(); }, 0));
    // The place and the size have no default and are written each time; on reading they pass
    // through Coordinate or Extent instead of the plain Int32.
    info.Properties.push_back(Integer(
        QStringLiteral("Left"), &TSlideBar::SetLeft, [](TSlideBar *s) { return s->Left(); }, std::nullopt,
        &TReadContext::Coordinate));
    info.Properties.push_back(Integer(
        QStringLiteral("Top"), &TSlideBar::SetTop, [](TSlideBar *s) { return s->Top(); }, std::nullopt,
        &TReadContext::Coordinate));
    info.Properties.push_back(Integer(
        QStringLiteral("Width"), &TSlideBar::SetWidth, [](TSlideBar *s) { return s->Width(); }, std::nullopt,
        &TReadContext::Extent));
    info.Properties.push_back(Integer(
        QStringLiteral("Height"), &TSlideBar::SetHeight, [](TSlideBar *s) { return s->Height(); }, std::nullopt,
        &TReadContext::Extent));

    // Here a number is accepted where a cursor has no name; DragMode below passes false and takes
    // names only.
    info.Properties.push_back(
        Named(QStringLiteral("Cursor"), CursorNames(), true, crDefault, &TSlideBar::Cursor, &TSlideBar::SetCursor));

    TPropertyInfo hint;
    hint.Name = QStringLiteral("Hint");
    hint.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        Slider(object)->SetHint(context.String(value));
    };
    hint.Write = [](QObject *object) -> std::optional<TStoredValue> {
        const QString text = Slider(object)->Hint();
        return text.isEmpty() ? std::nullopt : std::optional<TStoredValue>(StringValue(text));
    };
    info.Properties.push_back(hint);

    info.Properties.push_back(Integer(
        QStringLiteral("HelpContext"), &TSlideBar::SetHelpContext, [](TSlideBar *s) { return s->HelpContext(); }, 0));

    // The default is crDrag, so a slider whose drag cursor is crDefault has that written out.
    info.Properties.push_back(Named(QStringLiteral("DragCursor"), CursorNames(), true, crDrag, &TSlideBar::DragCursor,
                                    &TSlideBar::SetDragCursor));
    info.Properties.push_back(Named(QStringLiteral("DragMode"), DragModeNames(), false, dmManual, &TSlideBar::DragMode,
                                    &TSlideBar::SetDragMode));
    info.Properties.push_back(Boolean(
        QStringLiteral("Enabled"), &TSlideBar::SetEnabled, [](TSlideBar *s) { return s->Enabled(); }, true));

    TPropertyInfo orientation;
    orientation.Name = QStringLiteral("Orientation");
    orientation.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        static const QHash<QString, qint64> names{{QStringLiteral("trHorizontal"), trHorizontal},
                                                  {QStringLiteral("trVertical"), trVertical}};
        // While the slider is loading, SetOrientation only stores the value, so a width and height
        // read earlier are not exchanged and the stored pictures are not turned. Outside loading,
        // this same call would do both.
        Slider(object)->SetOrientation(static_cast<TSlideBarOrientation>(context.Named(value, names, false)));
    };
    orientation.Write = [](QObject *object) -> std::optional<TStoredValue> {
        // Written for both values, also for the horizontal one that a new slider has.
        return IdentifierValue(Slider(object)->Orientation() == trHorizontal ? QStringLiteral("trHorizontal")
                                                                             : QStringLiteral("trVertical"));
    };
    info.Properties.push_back(orientation);

    // Max is listed before Min, and both before Position, since each is checked against what the
    // slider holds at that moment. For a range of 20 to 50, a new slider goes from 0..10 to 0..50
    // and then to 20..50; setting Min first would put 20 against a maximum of 10 and raise the
    // range error.
    info.Properties.push_back(Integer(
        QStringLiteral("Max"), &TSlideBar::SetMax, [](TSlideBar *s) { return s->Max(); }, 10));
    info.Properties.push_back(Integer(
        QStringLiteral("Min"), &TSlideBar::SetMin, [](TSlideBar *s) { return s->Min(); }, 0));
    // The position is clamped to the range in force when it is set: a stored 30 that arrived while
    // the maximum was still 10 would end as 10.
    info.Properties.push_back(Integer(
        QStringLiteral("Position"), &TSlideBar::SetPosition, [](TSlideBar *s) { return s->Position(); }, std::nullopt));
    info.Properties.push_back(Picture(QStringLiteral("ButtonGlyph.Data"), &TSlideBar::GetButtonGlyph, &ThumbImage));
    info.Properties.push_back(Picture(QStringLiteral("BGroundGlyph.Data"), &TSlideBar::GetBGroundGlyph, &TrackImage));
    info.Properties.push_back(Integer(
        QStringLiteral("Frequency"), &TSlideBar::SetFrequency, [](TSlideBar *s) { return s->Frequency(); },
        std::nullopt));
    info.Properties.push_back(Boolean(
        QStringLiteral("ParentCtl3D"), &TSlideBar::SetParentCtl3D, [](TSlideBar *s) { return s->ParentCtl3D(); },
        true));
    info.Properties.push_back(Boolean(
        QStringLiteral("ParentShowHint"), &TSlideBar::SetParentShowHint,
        [](TSlideBar *s) { return s->ParentShowHint(); }, true));
    // A value left out is read back as whatever the constructor set, so the default named here has
    // to equal the field's initial value, 2. The same goes for the 10 of Max and the 0 of Min;
    // changing one side alone would alter sliders on their way through a description.
    info.Properties.push_back(Integer(
        QStringLiteral("PageSize"), &TSlideBar::SetPageSize, [](TSlideBar *s) { return s->PageSize(); }, 2));
    // ShowHint has no default, so the test alone decides: it is written, true or false, only when
    // ParentShowHint is false. Otherwise ParentShowHint, left out as true, speaks for it.
    info.Properties.push_back(Boolean(
        QStringLiteral("ShowHint"), &TSlideBar::SetShowHint, [](TSlideBar *s) { return s->ShowHint(); }, std::nullopt,
        [](TSlideBar *s) { return !s->ParentShowHint(); }));
    // -1, the default, is left out only for a slider in no Tab order (one
    // without a parent); in a Tab order, -1 is a place like any other, and a
    // slider read back without it would take the next place instead.
    info.Properties.push_back(Integer(
        QStringLiteral("TabOrder"), &TSlideBar::SetTabOrder, [](TSlideBar *s) { return s->TabOrder(); }, std::nullopt,
        &TReadContext::Int32, [](TSlideBar *s) { return s->parentWidget() || s->TabOrder() != -1; }));
    // Declared False, but a new slider has True: written either way, so
    // that both read back.
    info.Properties.push_back(Boolean(
        QStringLiteral("TabStop"), &TSlideBar::SetTabStop, [](TSlideBar *s) { return s->TabStop(); }, std::nullopt));
    info.Properties.push_back(Boolean(
        QStringLiteral("Visible"), &TSlideBar::SetVisible, [](TSlideBar *s) { return s->Visible(); }, true));
    // Events are stored as the names of the window's methods, so reading one fails unless the
    // window already has a method with that name and those parameters.
    info.Properties.push_back(ChangeEvent());
    info.Properties.push_back(DragDropEvent(QStringLiteral("OnDragDrop"), &TSlideBar::OnDragDrop));
    info.Properties.push_back(DragOverEvent());
    info.Properties.push_back(DragDropEvent(QStringLiteral("OnEndDrag"), &TSlideBar::OnEndDrag));
    info.Properties.push_back(StartDragEvent());
    // The skin's state pictures follow the slider's own properties.
    info.Properties.push_back(StatePicture(QStringLiteral("ButtonGlyphHot.Data"), &TSlideBar::GetButtonGlyphHot));
    info.Properties.push_back(StatePicture(QStringLiteral("ButtonGlyphDown.Data"), &TSlideBar::GetButtonGlyphDown));
    info.Properties.push_back(
        StatePicture(QStringLiteral("ButtonGlyphDisabled.Data"), &TSlideBar::GetButtonGlyphDisabled));
    info.Properties.push_back(
        StatePicture(QStringLiteral("BGroundGlyphDisabled.Data"), &TSlideBar::GetBGroundGlyphDisabled));
    info.Properties.push_back(
        StatePicture(QStringLiteral("ButtonGlyphFocused.Data"), &TSlideBar::GetButtonGlyphFocused));
    info.Properties.push_back(Boolean(
        QStringLiteral("FocusFrame"), &TSlideBar::SetFocusFrame, [](TSlideBar *s) { return s->FocusFrame(); }, false));
    info.Properties.push_back(Boolean(
        QStringLiteral("GreyedWhenDisabled"), &TSlideBar::SetGreyedWhenDisabled,
        [](TSlideBar *s) { return s->GreyedWhenDisabled(); }, false));
    // No range check is needed on reading, since the setter counts a negative value as 0.
    info.Properties.push_back(Integer(
        QStringLiteral("BGroundCaps"), &TSlideBar::SetBGroundCaps, [](TSlideBar *s) { return s->BGroundCaps(); }, 0));
    // The face colour with its alpha, as #AARRGGBB; stored when not white.
    TPropertyInfo face;
    face.Name = QStringLiteral("FaceColor");
    face.Read = [](QObject *object, const TStoredValue &value, const TReadContext &context) {
        const QString text = context.String(value);
        // Besides #AARRGGBB, Qt also takes #RRGGBB, which gives an opaque colour, and colour
        // names. Text that fits no form gives an invalid colour, which is stopped before it
        // reaches the slider.
        const QColor colour = QColor::fromString(text);
        if (!colour.isValid())
            context.Fail(QStringLiteral("'%1' is not a colour").arg(text));
        Slider(object)->SetFaceColor(colour);
    };
    face.Write = [](QObject *object) -> std::optional<TStoredValue> {
        const QColor colour = Slider(object)->FaceColor();
        // The comparison includes the alpha, so only opaque white is left out; white at alpha 128
        // is written as "#80ffffff".
        if (colour == QColor(Qt::white))
            return std::nullopt;
        return StringValue(colour.name(QColor::HexArgb));
    };
    info.Properties.push_back(face);
    // Each call adds two properties, here ButtonGlyphSvg.Data and ButtonGlyphSvgTurns. They stand
    // after the bitmap pictures because setting a bitmap drops the SVG that stood for it; read the
    // other way round, a stored bitmap would remove the SVG.
    AddScalablePicture(info, QStringLiteral("ButtonGlyphSvg"), &TSlideBar::ButtonGlyphSvg,
                       &TSlideBar::ButtonGlyphSvgTurns, &TSlideBar::SetButtonGlyphSvg);
    AddScalablePicture(info, QStringLiteral("BGroundGlyphSvg"), &TSlideBar::BGroundGlyphSvg,
                       &TSlideBar::BGroundGlyphSvgTurns, &TSlideBar::SetBGroundGlyphSvg);
    return info;
}
} // namespace

void RegisterSlideBarClass()
{
    // Every window that reads a description asks for this; once is enough.
    static std::once_flag registered;
    // Threads that arrive together wait until the first has finished registering, so the class is
    // known to each of them on return. If registering raises an error, the flag stays unset and
    // the next call tries again.
    std::call_once(registered, [] { RegisterClass(SlideBarClass()); });
}

} // namespace Tessamar
