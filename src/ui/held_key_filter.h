#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QQuickWindow;

namespace gm {

/// Makes a key that presses, confirms or goes back act once, however long it is held. Its repeats
/// would otherwise go on to act on whatever the first press brought up. A key that types repeats.
///
/// A repeat is a release and a press at one instant, and on X11 Qt now and then marks neither. Such
/// a release cannot be told from the last one, so a button acts on it, and the rest of the
/// hold is stopped.
class HeldKeyFilter : public QObject
{
public:
    explicit HeldKeyFilter(QQuickWindow &window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Hold
    {
        /// What had the focus when the key went down.
        QPointer<QObject> target;
        quint64 releasedAt = 0;
        /// The last that the scene saw of the key was a release.
        bool isLetGo = false;
    };

    bool mayRepeat(const QKeyEvent &key, const Hold &hold) const;

    QQuickWindow &m_window;
    /// The latest of each key.
    QHash<int, Hold> m_holds;
};

} // namespace gm
