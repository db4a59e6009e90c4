/*
 * Finds the controller for a pressed row by climbing from the row's item to the scene's root and
 * looking among the root's direct children, then calls the handler by its name.
 */
#include "app/botones.h"

#include "app/game_manager.h"

#include <QQuickItem>

namespace gm {

void botones::sendLabel(const char *handler)
{
    send(handler, Panel(qobject_cast<QQuickItem *>(parent())).text(rowLabelText));
}

void botones::send(const char *handler, const QString &text)
{
    const auto *item = qobject_cast<QQuickItem *>(parent());
    while (item && item->objectName() != sceneRootName)
        item = item->parentItem();
    // Relies on GameManager::start(), which makes the controller a child of the root. If no root
    // or controller is found, the press has no effect.
    if (auto *manager =
            item ? item->findChild<GameManager *>({}, Qt::FindDirectChildrenOnly) : nullptr)
        QMetaObject::invokeMethod(manager, handler, Q_ARG(QString, text));
}

} // namespace gm
