/*
 * Decides, by three checks that build on each other, which names may become list lines and parts
 * of paths.
 */
#include "store/names.h"

#include <algorithm>

namespace gm {

bool isCreatureName(const QString &name)
{
    return std::ranges::none_of(
        name, [](QChar c) { return c == '/' || c == '\n' || c == '\r' || c.isNull(); });
}

bool isEntryName(const QString &name)
{
    // As a folder, "" or "." would mean the containing folder itself and ".." its parent.
    return isCreatureName(name) && !name.isEmpty() && name != "." && name != "..";
}

bool isCampaignName(const QString &name)
{
    return isEntryName(name) && name != campaignListName && name != importTempFolderName;
}

} // namespace gm
