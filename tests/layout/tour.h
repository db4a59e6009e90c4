#pragma once

#include "support/app_rig.h"

#include <functional>

namespace gm::test {

/// Two phones, a tablet both ways up, and the window on a 1920 by 1080 desktop.
constexpr QSize tourWindows[] = {{720, 1280}, {1080, 1920}, {1600, 2560}, {2560, 1600}, {559, 994}};

/// "720x1280", for the names of tests and folders.
std::string windowName(const testing::TestParamInfo<QSize> &window);

/// Walks by taps through every screen, page and dialog, filled with the sample campaign, and calls
/// `visit` at each with a name for it.
void tour(AppRig &rig, QSize window, const std::function<void(const QString &)> &visit);

/// The scrolling area of the topmost screen or dialog; null when it has none.
QQuickItem *scrollingArea(const AppRig &rig);

} // namespace gm::test
