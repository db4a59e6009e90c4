#pragma once

#include "support/data_folder.h"

namespace gm::test {

/// The files and folders that the lists lead to, from the campaigns down to the creatures: all that
/// a user can reach. One that is listed but not there holds "<missing>".
DataFolder::Snapshot listedFiles(const DataFolder::Snapshot &disk);

/// The paths that are in only one of the two, or hold other bytes.
QStringList differences(const DataFolder::Snapshot &a, const DataFolder::Snapshot &b);

} // namespace gm::test
