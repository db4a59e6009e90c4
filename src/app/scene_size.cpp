/*
 * Works out how large the window opens and how many units the scene inside it measures.
 */
#include "app/scene_size.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>

namespace gm {
namespace {

constexpr int narrowestScene = 720;
constexpr QSize phone(1080, 1920);
/// Leaves room for the window's frame.
constexpr qreal shareOfDesktop = 0.92;

} // namespace

// A 360 x 640 window is scaled by 1080 / 360 = 3 to 1080 x 1920; from 720 wide on, the size is
// kept.
SceneSize::SceneSize(QSize devicePixels)
    : m_size(devicePixels.width() >= narrowestScene
                 ? devicePixels
                 : devicePixels * (qreal(phone.width()) / devicePixels.width()))
{
}

QSize initialWindowSize(const QScreen &screen)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    if (hints->showIsMaximized() || hints->showIsFullScreen())
        return screen.availableSize();
    // A desktop area of 1920 x 1000 shrinks to 1766 x 920, which gives a window of 517 x 920.
    return phone.scaled(screen.availableSize() * shareOfDesktop, Qt::KeepAspectRatio);
}

} // namespace gm
