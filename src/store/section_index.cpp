/*
 * Fills the index screen with one section's entries, taken from the store each time it opens.
 * `hide` keeps the section number, so `reopen` can return to it with the current names, while
 * `close` resets it to 0.
 */
#include "store/section_index.h"

#include "store/entry_view.h"

namespace gm {
namespace {

constexpr int titleText = 0;

} // namespace

SectionIndex::SectionIndex(const Scene &scene, const CampaignStore &store)
    : m_scene(scene)
    , m_store(store)
    , m_screen(scene.item("canvasIndice"))
    , m_menu(scene.item("canvasMenu"))
    , m_rows(scene.item("contenedorIndice"), scene.item("gridIndice"))
{
}

void SectionIndex::open(int section)
{
    m_verSeccion = section;
    m_menu.hide();
    m_screen.show();
    // For a number that is no kind the screen still shows, with its title and rows unchanged.
    if (const KindInfo *info = kindInfo(section)) {
        m_screen.setText(titleText, info->indexTitle);
        m_screen.setState("section", section);
        m_rows.showLabels(m_scene.rowTemplate(info->rowTemplate), info->rowNamePrefix,
                          m_store.entries(info->kind));
    }
}

void SectionIndex::close()
{
    hide();
    m_verSeccion = 0;
    m_screen.setText(titleText, blankText);
    m_menu.show();
}

void SectionIndex::hide()
{
    m_rows.clear();
    m_screen.hide();
}

} // namespace gm
