#pragma once

#include "store/campaign_store.h"
#include "ui/row_list.h"
#include "ui/scene.h"

namespace gm {

/// The screen that lists one section's entries. It remembers the section while an entry's view
/// replaces it, which is how that view finds its way back.
class SectionIndex
{
public:
    SectionIndex(const Scene &scene, const CampaignStore &store);

    /// The current `EntryKind`, or 0 for none.
    int verSeccion() const { return m_verSeccion; }

    void open(int section);
    void reopen() { open(m_verSeccion); }
    /// Leaves the section for the campaign menu.
    void close();
    /// Makes way for an entry's view.
    void hide();

private:
    const Scene &m_scene;
    const CampaignStore &m_store;
    Panel m_screen;
    Panel m_menu;
    RowList m_rows;
    int m_verSeccion = 0;
};

} // namespace gm
