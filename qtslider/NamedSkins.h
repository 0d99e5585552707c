#pragma once
// Skins named by a path (a folder or a resource path), as the skinPath
// properties of the controls name them: each read once and shared by every
// control that names it.

#include "SliderSkin.h"

#include <QString>

#include <optional>

namespace Tessamar {

// The skin of the path, read now or before (a few dozen paths are kept);
// an empty skin, with the reason in `error`, for a path that gives none.
SliderSkin namedSkin(const QString &path, QString &error);

// A control's skin named by a path: the skin, or none with the reason in
// `error` and a warning naming the control.
std::optional<SliderSkin> skinNamedFor(const char *control, const QString &path, QString &error);

} // namespace Tessamar

// A face's skinPath and skinError properties, defined once: the face keeps
// `d->skinPath` and `d->skinError`, and takes the named skin by setSkin.
#define TESSAMAR_SKIN_PATH_PROPERTIES(Face)                                                                            \
    QString Face::skinPath() const                                                                                     \
    {                                                                                                                  \
        return d->skinPath;                                                                                            \
    }                                                                                                                  \
    void Face::setSkinPath(const QString &path)                                                                        \
    {                                                                                                                  \
        d->skinPath = path;                                                                                            \
        if (const std::optional<SliderSkin> named = skinNamedFor(#Face, path, d->skinError))                           \
            setSkin(*named);                                                                                           \
    }                                                                                                                  \
    QString Face::skinError() const                                                                                    \
    {                                                                                                                  \
        return d->skinError;                                                                                           \
    }
