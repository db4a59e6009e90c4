/*
 * Creates rows from QML components and remembers them, so that they can be removed together.
 * Filling the list with labels clears it, appends one row per label and then sets the height; a
 * single append leaves the height alone.
 */
#include "ui/row_list.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace gm {

RowList::RowList(QQuickItem *container, QQuickItem *parent)
    : m_container(container)
    , m_parent(parent)
{
}

Panel RowList::append(QQmlComponent *rowTemplate, const QString &name)
{
    auto *row =
        qobject_cast<QQuickItem *>(rowTemplate->beginCreate(rowTemplate->creationContext()));
    row->setObjectName(name);
    // Set before completeCreate, so the row has its name and parents when its
    // Component.onCompleted runs.
    row->setParent(m_parent);
    row->setParentItem(m_parent);
    rowTemplate->completeCreate();
    m_rows << row;
    return Panel(row);
}

void RowList::showLabels(QQmlComponent *rowTemplate, const QString &rowNamePrefix,
                         const QStringList &labels)
{
    clear();
    for (qsizetype i = 0; i < labels.size(); ++i)
        append(rowTemplate, rowNamePrefix + QString::number(i)).setText(rowLabelText, labels[i]);
    setHeight(qreal(labels.size()) * listRowHeight);
}

void RowList::clear()
{
    for (QQuickItem *row : std::exchange(m_rows, {})) {
        // Detaching takes the row off the screen at once, while its deletion waits for the event
        // loop.
        row->setParentItem(nullptr);
        row->deleteLater();
    }
}

qreal RowList::height() const
{
    return m_container->height();
}

void RowList::setHeight(qreal height)
{
    m_container->setHeight(height);
}

} // namespace gm
