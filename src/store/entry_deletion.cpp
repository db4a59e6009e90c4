/*
 * Deletes the entry named by the view's title; for `FilesRemain` it both returns to the index and
 * shows the message.
 */
#include "store/entry_deletion.h"

namespace gm {

void deleteShownEntry(const EntryContext &context, EntryKind kind, EntryView &view)
{
    const Deletion outcome = context.store.deleteEntry(kind, view.title());
    if (outcome != Deletion::Failed) {
        view.hide();
        context.index.reopen();
    }
    if (outcome != Deletion::Deleted)
        context.showMessage(messages::couldNotDelete);
}

} // namespace gm
