#pragma once

#include "ui/scene.h"

namespace gm {

/// Fits the scene's grids to its width, once. A scene that lacks one of the grids, or holds an
/// incomplete group of them, is a programming error: it is logged and the missing grid passed over.
void sizeGrids(const Scene &scene, int sceneWidth);

} // namespace gm
