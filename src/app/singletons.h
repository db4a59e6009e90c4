#pragma once

#include <QQmlEngine>

namespace gm {

/// Makes `object` the instance that this engine's scene sees under its class's name.
inline void provideSingleton(QQmlEngine &engine, QObject &object)
{
    QQmlEngine::setObjectOwnership(&object, QQmlEngine::CppOwnership);
    engine.setProperty(object.metaObject()->className(), QVariant::fromValue(&object));
}

template <typename T>
T *providedSingleton(const QQmlEngine &engine)
{
    return qobject_cast<T *>(
        engine.property(T::staticMetaObject.className()).template value<QObject *>());
}

} // namespace gm
