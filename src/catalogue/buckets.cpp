#include "catalogue/buckets.h"

#include <algorithm>

namespace gm {

Buckets makeBuckets(std::span<const EnemyEntry> rows)
{
    Buckets buckets;
    // A rating that is not found ends up one past the ladder, which is `otherCrBucket`.
    for (const EnemyEntry &row : rows)
        buckets[std::find(crLadder.begin(), crLadder.end(), row.cr) - crLadder.begin()] << &row;
    return buckets;
}

} // namespace gm
