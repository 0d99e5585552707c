#include "FormReader.h"

#include "ClassName.h"
#include "WinControl.h"

#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <memory>

namespace Tessamar {

const TClassInfo *ClassOf(const QObject *object)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (const TClassInfo *info = FindClass(StoredClassName(meta)))
            return info;
    }
    return nullptr;
}

namespace {
[[noreturn]] void Fail(int line, const QString &what)
{
    throw EReadError(QStringLiteral("Line %1: %2").arg(line).arg(what));
}

// Stops the read when an event handler bound earlier destroyed the window
// or the object being read while a property was assigned: nothing more may
// touch them.
void CheckStillThere(const QPointer<QWidget> &window, const QPointer<QObject> &object, const TReadContext &context)
{
    if (!window)
        context.Fail(QStringLiteral("the window was destroyed while it was read"));
    if (!object)
        context.Fail(QStringLiteral("the object was destroyed while it was read"));
}

// Assigns the stored properties in stored order. Whatever a property's
// assignment raises comes out as an EReadError naming the line and the
// property, except the range error of a control's own validation ("Property
// out of range."), which keeps its class and text.
void AssignProperties(QObject *object, const TClassInfo &info, const std::vector<TStoredProperty> &properties,
                      TReadContext &context, const QPointer<QWidget> &window)
{
    const QPointer<QObject> guard = object;
    for (const TStoredProperty &property : properties) {
        context.Property = &property;
        const TPropertyInfo *known = info.Find(property.Name);
        if (!known || !known->Read)
            context.Fail(QStringLiteral("%1 has no such property").arg(info.Name));
        try {
            known->Read(object, property.Value, context);
        } catch (const EReadError &) {
            throw;
        } catch (const EInvalidOperation &error) {
            if (error.Message() == QLatin1String("Property out of range."))
                throw;
            context.Fail(error.Message());
        } catch (const std::exception &error) {
            context.Fail(QString::fromUtf8(error.what()));
        } catch (...) {
            // A bound handler may throw anything at all.
            context.Fail(QStringLiteral("an event handler raised an error that is not an exception"));
        }
        CheckStillThere(window, guard, context);
    }
    context.Property = nullptr;
}

// The names of the window's children that a description stores.
QSet<QString> StoredChildNames(const QWidget *window)
{
    QSet<QString> names;
    for (const QObject *child : window->children()) {
        const TClassInfo *info = child->isWidgetType() ? ClassOf(child) : nullptr;
        if (info && info->Create && !child->objectName().isEmpty())
            names.insert(child->objectName());
    }
    return names;
}

// Checks every child's class and name before anything is created: a name
// may stand once, and not for a child the window already has.
void CheckChildren(const QWidget *window, const TStoredObject &root)
{
    const QSet<QString> existing = StoredChildNames(window);
    QSet<QString> names;
    for (const TStoredObject &child : root.Children) {
        const TClassInfo *info = FindClass(child.ClassName);
        if (!info || !info->Create)
            Fail(child.Line, QStringLiteral("unknown class %1").arg(child.ClassName));
        if (!child.Children.empty())
            Fail(child.Children.front().Line, QStringLiteral("%1 cannot hold other objects").arg(child.Name));
        if (names.contains(child.Name) || child.Name == root.Name)
            Fail(child.Line, QStringLiteral("a second object named %1").arg(child.Name));
        if (existing.contains(child.Name))
            Fail(child.Line, QStringLiteral("the window already has an object named %1").arg(child.Name));
        names.insert(child.Name);
    }
}

// Creates the children and assigns their properties; on failure deletes
// every child it created.
std::vector<QWidget *> ReadChildren(const QPointer<QWidget> &window, const TStoredObject &root, TReadContext &context)
{
    std::vector<QPointer<QWidget>> created;
    try {
        for (const TStoredObject &child : root.Children) {
            const TClassInfo *info = FindClass(child.ClassName);
            QWidget *component = info->Create(window);
            created.push_back(component);
            component->setObjectName(child.Name);
            if (auto *control = qobject_cast<TWinControl *>(component))
                control->BeginLoading();
            AssignProperties(component, *info, child.Properties, context, window);
        }
    } catch (...) {
        for (const QPointer<QWidget> &component : created)
            delete component.data();
        throw;
    }
    std::vector<QWidget *> children;
    for (const QPointer<QWidget> &component : created) {
        if (component)
            children.push_back(component);
    }
    return children;
}
} // namespace

void ReadComponent(QWidget *window, const QByteArray &text, const QDir &folder, const TReadLimits &limits)
{
    const TStoredObject root = ParseDescription(text);
    const QString windowClass = StoredClassName(window->metaObject());
    if (root.ClassName != windowClass)
        Fail(root.Line, QStringLiteral("the description is of %1, not of %2").arg(root.ClassName, windowClass));
    const TClassInfo *rootInfo = ClassOf(window);
    if (!rootInfo)
        Fail(root.Line, QStringLiteral("unknown class %1").arg(windowClass));
    CheckChildren(window, root);

    TReadContext context;
    context.Owner = window;
    context.Folder = folder;
    context.Limits = limits;

    // A read that fails leaves the window as it was, when it is still there:
    // a handler bound by the description may have destroyed it.
    const QPointer<QWidget> guard = window;
    const std::function<void()> snapshot = rootInfo->Snapshot ? rootInfo->Snapshot(window) : [] {};
    const auto restore = [&guard, &snapshot] {
        if (guard)
            snapshot();
    };
    std::vector<QWidget *> children;
    try {
        AssignProperties(window, *rootInfo, root.Properties, context, guard);
        children = ReadChildren(guard, root, context);
    } catch (...) {
        restore();
        throw;
    }
    if (window->objectName().isEmpty())
        window->setObjectName(root.Name);
    // Handlers run from here on may destroy any of them, or the window.
    std::vector<QPointer<QWidget>> loaded(children.begin(), children.end());
    for (const QPointer<QWidget> &component : loaded) {
        if (auto *control = qobject_cast<TWinControl *>(component.data()))
            control->Loaded();
        if (!component || !guard)
            continue;
        if (const TClassInfo *info = ClassOf(component); info && info->Loaded)
            info->Loaded(component);
    }
}

namespace {
TStoredObject Store(QWidget *component, const TClassInfo &info, const QString &name)
{
    TStoredObject object;
    object.ClassName = StoredClassName(component->metaObject());
    object.Name = name;
    for (const TPropertyInfo &property : info.Properties) {
        if (!property.Write)
            continue;
        if (std::optional<TStoredValue> value = property.Write(component))
            object.Properties.push_back({property.Name, *value, 0});
    }
    return object;
}

QString ClassNameOf(const QObject *object)
{
    return StoredClassName(object->metaObject());
}
} // namespace

QByteArray WriteComponent(QWidget *window)
{
    const TClassInfo *rootInfo = ClassOf(window);
    if (!rootInfo)
        throw EWriteError(QStringLiteral("%1 cannot be stored").arg(ClassNameOf(window)));
    // A window without a name is stored under its class name without the T.
    const QString rootName = window->objectName().isEmpty() ? ClassNameOf(window).mid(1) : window->objectName();
    if (!IsIdentifier(rootName))
        throw EWriteError(QStringLiteral("The window cannot be stored: '%1' is not a name").arg(rootName));
    TStoredObject root = Store(window, *rootInfo, rootName);
    QSet<QString> names{rootName};
    for (QObject *child : window->children()) {
        auto *component = qobject_cast<QWidget *>(child);
        const TClassInfo *info = component ? ClassOf(component) : nullptr;
        if (!info || !info->Create)
            continue;
        const QString name = component->objectName();
        if (name.isEmpty())
            throw EWriteError(QStringLiteral("A %1 of the window has no name").arg(ClassNameOf(component)));
        if (!IsIdentifier(name))
            throw EWriteError(
                QStringLiteral("%1 cannot be stored: '%2' is not a name").arg(ClassNameOf(component), name));
        if (names.contains(name))
            throw EWriteError(QStringLiteral("Two objects of the window are named %1").arg(name));
        names.insert(name);
        root.Children.push_back(Store(component, *info, name));
    }
    return FormatDescription(root);
}

} // namespace Tessamar
