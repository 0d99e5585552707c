/*
 * Builds a window's children from a stored text and turns a live window back into such text.
 * Reading runs in passes: parse, check the children, assign the window's own properties, create
 * and fill each child, then end the loading state of the panels. A TReadContext carries the owner,
 * the folder and the current property to the property readers. Writing uses the same class
 * registry, asking each registered property for its value.
 */
#include "FormReader.h"

#include "CustomPanel.h"

#include <QMetaObject>
#include <QSet>
#include <QWidget>

#include <memory>

const TClassInfo *ClassOf(const QObject *object)
{
    // The most derived class comes first, so an unregistered subclass gets the entry of its
    // nearest registered ancestor.
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (const TClassInfo *info = FindClass(QString::fromLatin1(meta->className())))
            return info;
    }
    return nullptr;
}

namespace {
[[noreturn]] void Fail(int line, const QString &what)
{
    throw EReadError(QStringLiteral("Line %1: %2").arg(line).arg(what));
}

void AssignProperties(QObject *object, const TClassInfo &info, const std::vector<TStoredProperty> &properties,
                      TReadContext &context)
{
    for (const TStoredProperty &property : properties) {
        context.Property = &property;
        const TPropertyInfo *known = info.Find(property.Name);
        // A property without a reader counts as unknown. context.Fail must not return, as known is
        // dereferenced right after it.
        if (!known || !known->Read)
            context.Fail(QStringLiteral("%1 has no such property").arg(info.Name));
        known->Read(object, property.Value, context);
    }
    context.Property = nullptr;
}
} // namespace

void ReadComponent(QWidget *window, const QByteArray &text, const QDir &folder)
{
    const TStoredObject root = ParseDescription(text);
    const QString windowClass = QString::fromLatin1(window->metaObject()->className());
    if (root.ClassName != windowClass)
        Fail(root.Line, QStringLiteral("the description is of %1, not of %2").arg(root.ClassName, windowClass));
    const TClassInfo *rootInfo = ClassOf(window);
    if (!rootInfo)
        Fail(root.Line, QStringLiteral("unknown class %1").arg(windowClass));

    TReadContext context;
    context.Owner = window;
    context.Folder = folder;

    // Check every child's class and name before anything is created.
    QSet<QString> names;
    for (const TStoredObject &child : root.Children) {
        const TClassInfo *info = FindClass(child.ClassName);
        if (!info || !info->Create)
            Fail(child.Line, QStringLiteral("unknown class %1").arg(child.ClassName));
        if (!child.Children.empty())
            Fail(child.Children.front().Line, QStringLiteral("%1 cannot hold other objects").arg(child.Name));
        if (names.contains(child.Name) || child.Name == root.Name)
            Fail(child.Line, QStringLiteral("a second object named %1").arg(child.Name));
        names.insert(child.Name);
    }

    if (window->objectName().isEmpty())
        window->setObjectName(root.Name);
    // Done outside the try block: when a child fails later, the children are deleted but the
    // window keeps these values.
    AssignProperties(window, *rootInfo, root.Properties, context);
    std::vector<QWidget *> created;
    try {
        for (const TStoredObject &child : root.Children) {
            const TClassInfo *info = FindClass(child.ClassName);
            QWidget *component = info->Create(window);
            // Recorded before the name and properties are set, so a throw from there on still
            // deletes this child.
            created.push_back(component);
            component->setObjectName(child.Name);
            // Marked before its properties arrive; the mark is ended only in the last loop, when
            // all children exist and have their values.
            if (auto *panel = qobject_cast<TCustomPanel *>(component))
                panel->BeginLoading();
            AssignProperties(component, *info, child.Properties, context);
        }
    } catch (...) {
        for (QWidget *component : created)
            delete component;
        throw;
    }
    for (QWidget *component : created) {
        if (auto *panel = qobject_cast<TCustomPanel *>(component))
            panel->Loaded();
    }
}

namespace {
TStoredObject Store(QWidget *component, const TClassInfo &info)
{
    TStoredObject object;
    object.ClassName = QString::fromLatin1(component->metaObject()->className());
    object.Name = component->objectName();
    // An unnamed object is stored under its class name without the first letter: TPanel becomes
    // Panel.
    if (object.Name.isEmpty())
        object.Name = object.ClassName.mid(1);
    for (const TPropertyInfo &property : info.Properties) {
        if (!property.Write)
            continue;
        // An empty optional keeps the property out of the text.
        if (std::optional<TStoredValue> value = property.Write(component))
            object.Properties.push_back({property.Name, *value, 0});
    }
    return object;
}
} // namespace

QByteArray WriteComponent(QWidget *window)
{
    const TClassInfo *rootInfo = ClassOf(window);
    if (!rootInfo)
        throw EReadError(QStringLiteral("%1 cannot be stored").arg(QString::fromLatin1(window->metaObject()->className())));
    TStoredObject root = Store(window, *rootInfo);
    for (QObject *child : window->children()) {
        auto *component = qobject_cast<QWidget *>(child);
        const TClassInfo *info = component ? ClassOf(component) : nullptr;
        // Stores only named direct children whose class has a Create function, since ReadComponent
        // makes children through it.
        if (info && info->Create && !component->objectName().isEmpty())
            root.Children.push_back(Store(component, *info));
    }
    return FormatDescription(root);
}
