#pragma once

#include "store/campaign_store.h"
#include "ui/input_dialog.h"
#include "ui/row_list.h"
#include "ui/scene.h"
#include "ui/show_message.h"

namespace gm {

/// The start screen with its campaign rows, the campaign menu, and their two dialogs.
class CampaignScreens
{
public:
    CampaignScreens(const Scene &scene, CampaignStore &store, ShowMessage showMessage);

    /// Reads the campaign list at start-up.
    void load();
    void showRows();

    void askName() { m_nameDialog.showWith({}); }
    void cancelName() { m_nameDialog.hide(); }
    void create();

    void open(const QString &name);
    void close();

    void askToDelete() { m_confirmation.show(); }
    void cancelDelete() { m_confirmation.hide(); }
    void deleteOpen();

private:
    CampaignStore &m_store;
    ShowMessage m_showMessage;
    Panel m_start;
    Panel m_menu;
    InputDialog m_nameDialog;
    Panel m_confirmation;
    RowList m_rows;
    QQmlComponent *m_rowTemplate;
};

} // namespace gm
