/*
 * Indexes the item tree by object name once, at construction, so items added later are not found
 * by the scene's own lookup. The free search function walks the live tree instead and does find
 * them.
 */
#include "ui/scene.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace gm {

Scene::Scene(QQuickItem *root)
    : m_root(root)
{
    collect(root);
}

void Scene::collect(QQuickItem *item)
{
    // Of two items with one name, the later in depth-first order replaces the earlier.
    if (const QString name = item->objectName(); !name.isEmpty())
        m_items.insert(name, item);
    for (QQuickItem *child : item->childItems())
        collect(child);
}

QQuickItem *Scene::item(const QString &name) const
{
    QQuickItem *found = m_items.value(name);
    if (!found)
        qFatal("The scene has no item named %s", qPrintable(name));
    return found;
}

QQmlComponent *Scene::rowTemplate(const char *name) const
{
    auto *found = item("rowTemplates")->property(name).value<QQmlComponent *>();
    // Also null when the property exists but holds no component.
    if (!found)
        qFatal("The scene has no row template named %s", name);
    return found;
}

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace gm
