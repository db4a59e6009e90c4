#pragma once

#include "store/campaign_store.h"
#include "store/section_index.h"
#include "ui/show_message.h"

namespace gm {

/// What every screen that works on the open campaign's entries is handed.
struct EntryContext
{
    const Scene &scene;
    CampaignStore &store;
    SectionIndex &index;
    ShowMessage showMessage;

    /// Stores the open entry, and says so when that fails.
    bool save(const QStringList &lines) const
    {
        const bool saved = store.writeOpenEntry(lines);
        if (!saved)
            showMessage(messages::couldNotSave);
        return saved;
    }

    /// As `save`, but an entry that can have no file may be left as long as it is still `blank`.
    bool saveToLeave(const QStringList &lines, const QStringList &blank) const
    {
        return (!store.openEntryHasFile() && lines == blank) || save(lines);
    }
};

} // namespace gm
