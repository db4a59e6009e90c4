#pragma once

#include "catalogue/buckets.h"
#include "catalogue/filter_options.h"

#include <optional>

namespace gm {

/// The source books that can be switched on, in the order of their toggles.
constexpr std::array<QUtf8StringView, 12> sourceCodes{"AA",  "AA2", "AA3", "AA4", "PW",  "DS",
                                                      "AIT", "SS",  "DF",  "AS",  "TTC", "TDA"};

/// Which creatures a group may be drawn from.
struct CreatureFilter
{
    std::array<bool, sourceCodes.size()> sources{};
    /// The value chosen for each of the `filterColumns`; nothing admits every value.
    std::array<std::optional<QString>, filterColumns.size()> values{};

    /// Whether a book that is switched on has this code.
    bool comprobarPertenencias(QUtf8StringView cad) const;
    /// Whether the creature's book is on and it has every chosen value, whatever the case.
    bool comprobarResultadoParcial(const EnemyEntry &cad) const;

    Buckets filteredBuckets(const Buckets &buckets) const;
};

} // namespace gm
