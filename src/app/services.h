#pragma once

#include "platform/random_source.h"

#include <QString>

namespace gm {

/// What the application takes from the world outside, so that tests can stand in for it.
struct Services
{
    QString dataRoot;
    RandomSource &random;
};

} // namespace gm
