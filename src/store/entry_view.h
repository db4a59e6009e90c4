#pragma once

#include <QStringList>

namespace gm {

/// What a long text or a stored value shows until something is written in it.
inline const QString blankText = QStringLiteral("...");

/// What creation and deletion need of the view that shows one kind of entry.
class EntryView
{
public:
    virtual ~EntryView() = default;

    /// The lines that a new entry's file starts with.
    virtual QStringList newFileLines() const { return {}; }
    /// Shows the entry just created as the open one.
    virtual void showNew(const QString &name, const QString &file) = 0;
    /// The name of the entry shown.
    virtual QString title() const = 0;
    virtual void hide() = 0;
};

} // namespace gm
