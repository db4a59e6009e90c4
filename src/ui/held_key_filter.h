#pragma once

#include <QObject>

class QQuickWindow;

namespace gm {

/// Makes a key that presses, confirms or goes back act once, however long it is held. Its repeats
/// would otherwise go on to act on whatever the first press brought up. A key that types repeats.
class HeldKeyFilter : public QObject
{
public:
    explicit HeldKeyFilter(QQuickWindow &window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool mayRepeat(int key) const;

    QQuickWindow &m_window;
};

} // namespace gm
