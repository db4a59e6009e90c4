#pragma once

#include "catalogue/buckets.h"
#include "store/campaign_store.h"

#include <functional>

namespace gm {

/// One sheet per member of a group. Repeats are named "Ghoul", "Ghoul 2", "Ghoul 3".
QList<CreatureFile> sheetsFromGroup(const Creatures &group);

/// One sheet per six card labels. Repeats are named "Ghoul", "Ghoul2", "Ghoul3", passing over the
/// names that `isOnDisk`.
QList<CreatureFile> sheetsFromCards(const QStringList &labels,
                                    const std::function<bool(const QString &)> &isOnDisk);

} // namespace gm
