#pragma once

#include <QQuickItem>

namespace gm {

/// Wrapping at words takes quadratic time on a run of characters with no blank, which a stored or
/// a received text may hold at any length. These keep such a run from it.
class LongRuns : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// For a label: `text` with an invisible place to break wherever a run has grown too long.
    Q_INVOKABLE static QString breakable(const QString &text);

    /// For an editor, to whose text nothing may be added: from now on it wraps anywhere for as long
    /// as it holds too long a run, and otherwise at words.
    Q_INVOKABLE static void guard(QQuickItem *editor);
};

} // namespace gm
