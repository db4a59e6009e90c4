#pragma once

#include "store/entry_context.h"
#include "store/entry_view.h"

namespace gm {

/// Deletes the entry that `view` shows and returns to the section's index. When the entry cannot be
/// taken off its list, the view stays.
void deleteShownEntry(const EntryContext &context, EntryKind kind, EntryView &view);

} // namespace gm
