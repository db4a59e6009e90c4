#pragma once

#include "catalogue/buckets.h"
#include "platform/random_source.h"

#include <optional>

namespace gm {

/// Draws one of ten patterns of at most `maximum` creatures and fills it from the buckets that
/// match its shares of the budget. Some patterns then top up until the budget is reached, which
/// may exceed the maximum. Nothing, and no draw, when no such pattern can be filled.
std::optional<Creatures> drawGroup(const Buckets &buckets, int budget, int maximum,
                                   RandomSource &random);

int totalExperience(const Creatures &group);

} // namespace gm
