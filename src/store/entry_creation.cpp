/*
 * Asks for a name and creates an entry of the kind that the section index currently holds. On
 * success the dialog and the index make way for the kind's view; on refusal the dialog stays open
 * with the typed name.
 */
#include "store/entry_creation.h"

namespace gm {
namespace {

constexpr int titleText = 0;

} // namespace

EntryCreation::EntryCreation(const EntryContext &context, Views views)
    : m_context(context)
    , m_views(std::move(views))
    , m_dialog(context.scene.item("canvasCrearGenerico"))
{
}

void EntryCreation::askName()
{
    if (const KindInfo *info = kindInfo(m_context.index.verSeccion()))
        m_dialog.setText(titleText, info->dialogTitle);
    m_dialog.showWith({});
}

void EntryCreation::create()
{
    const KindInfo *info = kindInfo(m_context.index.verSeccion());
    if (!info)
        return;

    const QString name = m_dialog.value();
    // `views` must hold a view for each kind that can be created, since `[]` adds a null pointer
    // for a missing key.
    EntryView &view = *m_views[info->kind];
    const Creation outcome = m_context.store.createEntry(info->kind, name, view.newFileLines());
    if (outcome != Creation::Created) {
        m_context.showMessage(refusalMessage(
            outcome,
            info->kind == PlayerKind ? messages::duplicatePlayer : messages::duplicateNameMessage));
        return;
    }
    m_dialog.hide();
    m_context.index.hide();
    view.showNew(name, m_context.store.entryFile(info->kind, name));
}

} // namespace gm
