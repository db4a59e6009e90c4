#pragma once

#include "catalogue/enemy_entry.h"

#include <QList>

#include <array>

namespace gm {

/// The challenge ratings that have a bucket of their own, in bucket order.
constexpr std::array<QUtf8StringView, 22> crLadder{"1/3", "1/2", "1",  "2",  "3",  "4",  "5",  "6",
                                                   "7",   "8",   "9",  "10", "11", "12", "13", "14",
                                                   "15",  "16",  "17", "18", "19", "20"};

/// The bucket of every rating that is not on the ladder.
constexpr int otherCrBucket = crLadder.size();

using Creatures = QList<const EnemyEntry *>;
using Buckets = std::array<Creatures, otherCrBucket + 1>;

/// Sorts the rows into buckets by their exact `cr` text, keeping table order.
Buckets makeBuckets(std::span<const EnemyEntry> rows);

} // namespace gm
