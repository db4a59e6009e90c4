/*
 * Narrows the creature buckets to the rows that pass every chosen column value and come from a
 * book that is switched on.
 */
#include "encounters/creature_filter.h"

namespace gm {

// The code must match exactly, case included. With no book switched on, no creature passes.
bool CreatureFilter::comprobarPertenencias(QUtf8StringView cad) const
{
    for (size_t k = 0; k < sourceCodes.size(); ++k) {
        if (sources[k] && sourceCodes[k] == cad)
            return true;
    }
    return false;
}

bool CreatureFilter::comprobarResultadoParcial(const EnemyEntry &cad) const
{
    for (size_t i = 0; i < filterColumns.size(); ++i) {
        const std::optional<QString> &value = values[i];
        if (value && value->toLower() != (cad.*filterColumns[i].column).toString().toLower())
            return false;
    }
    return comprobarPertenencias(cad.source);
}

Buckets CreatureFilter::filteredBuckets(const Buckets &buckets) const
{
    Buckets filtered = buckets;
    // Rows are removed but buckets never are, so a bucket's index still stands for the same
    // rating.
    for (Creatures &bucket : filtered)
        bucket.removeIf([this](const EnemyEntry *row) { return !comprobarResultadoParcial(*row); });
    return filtered;
}

} // namespace gm
