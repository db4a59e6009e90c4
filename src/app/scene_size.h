#pragma once

#include <QObject>
#include <QSize>

class QScreen;

namespace gm {

/// The scene's size in its own units, fixed at start-up: the window's size in device pixels, or the
/// same shape 1080 wide where the window is too narrow for the grids.
class SceneSize : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)

public:
    explicit SceneSize(QSize devicePixels);

    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }

private:
    QSize m_size;
};

/// All of a phone's or tablet's screen; on a desktop, the shape of a phone that fits the display.
QSize initialWindowSize(const QScreen &screen);

} // namespace gm
