/*
 * Switches between the start screen and the campaign menu and turns the store's outcomes into
 * messages. The rows come from the store's list in memory, so `load` has to run before `showRows`
 * has any names from disk to show. A new campaign is opened at once through `open`, and a deleted
 * one is left through `close`, which lists the rows again.
 */
#include "store/campaign_screens.h"

namespace gm {
namespace {

constexpr int menuTitleText = 0;

} // namespace

CampaignScreens::CampaignScreens(const Scene &scene, CampaignStore &store, ShowMessage showMessage)
    : m_store(store)
    , m_showMessage(std::move(showMessage))
    , m_start(scene.item("canvasInicio"))
    , m_menu(scene.item("canvasMenu"))
    , m_nameDialog(scene.item("canvasCrearCampanna"))
    , m_confirmation(scene.item("canvasEliminarCampanna"))
    , m_rows(scene.item("contenedorCampannas"), scene.item("gridInicio"))
    , m_rowTemplate(scene.rowTemplate("botonCampanna"))
{
}

void CampaignScreens::load()
{
    if (!m_store.loadCampaigns())
        m_showMessage(messages::couldNotReadCampaigns);
}

void CampaignScreens::showRows()
{
    m_rows.showLabels(m_rowTemplate, "Cam", m_store.listaCampannas());
}

void CampaignScreens::create()
{
    const QString name = m_nameDialog.value();
    if (const Creation outcome = m_store.createCampaign(name); outcome != Creation::Created) {
        m_showMessage(refusalMessage(outcome, messages::duplicateCampaign));
        return;
    }
    // A folder that was taken over may still fail to open; it is listed all the same.
    m_nameDialog.hide();
    showRows();
    open(name);
}

void CampaignScreens::open(const QString &name)
{
    if (!m_store.openCampaign(name)) {
        m_showMessage(messages::couldNotOpenCampaign);
        return;
    }
    // `close` fills the rows again from the store, so a deleted campaign is gone from them.
    m_rows.clear();
    m_start.hide();
    m_menu.setText(menuTitleText, name);
    m_menu.show();
}

void CampaignScreens::close()
{
    showRows();
    m_menu.hide();
    m_start.show();
}

void CampaignScreens::deleteOpen()
{
    const Deletion outcome = m_store.deleteOpenCampaign();
    m_confirmation.hide();
    if (outcome != Deletion::Failed)
        close();
    // `FilesRemain` passes both tests: the name is off the list, so the menu closes, and the
    // message still appears.
    if (outcome != Deletion::Deleted)
        m_showMessage(messages::couldNotDelete);
}

} // namespace gm
