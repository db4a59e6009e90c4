#pragma once

#include "store/store_messages.h"

namespace gm {

enum class Creation { Created, InvalidName, Duplicate, Failed };

enum class Deletion {
    Deleted,
    /// The name is off its list, but not all of its files could be removed.
    FilesRemain,
    /// Nothing changed.
    Failed,
};

/// What to tell the user about a creation that did not happen.
constexpr const char *refusalMessage(Creation outcome,
                                     const char *duplicate = messages::duplicateNameMessage)
{
    if (outcome == Creation::InvalidName)
        return messages::invalidName;
    return outcome == Creation::Duplicate ? duplicate : messages::couldNotSave;
}

} // namespace gm
