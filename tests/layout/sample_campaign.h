#pragma once

#include "support/data_folder.h"

namespace gm::test {

/// 200 characters.
QString veryLongName();

/// Writes "The Ashen Relay", a campaign in mid-play, and lists a few others beside it.
void writeSampleCampaign(const DataFolder &data);

} // namespace gm::test
