#pragma once

#include "ui/panel.h"

#include <QHash>

class QQmlComponent;

namespace gm {

constexpr auto sceneRootName = "CanvasPrincipal";

/// The loaded scene's fixed objects by name. Asking for one that is not there is a programming
/// error and ends the program at start-up.
class Scene
{
public:
    explicit Scene(QQuickItem *root);

    QQuickItem *root() const { return m_root; }
    QQuickItem *item(const QString &name) const;
    Panel panel(const QString &name) const { return Panel(item(name)); }
    QQmlComponent *rowTemplate(const char *name) const;

private:
    void collect(QQuickItem *item);

    QQuickItem *m_root;
    QHash<QString, QQuickItem *> m_items;
};

/// The first item of that name at or under `root`, rows included; null when there is none.
QQuickItem *findItem(QQuickItem *root, const QString &name);

} // namespace gm
