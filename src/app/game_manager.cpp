/*
 * Holds the controller's start-up and the few steps that are more than a call passed on. start()
 * creates the features, and everything else here works through them.
 */
#include "app/game_manager.h"

#include "layout/grid_sizing.h"
#include "store/entry_deletion.h"

#include <QQuickItem>

namespace gm {

GameManager::GameManager(Services services)
    : m_services(std::move(services))
{
}

void GameManager::start(QQuickItem *sceneRoot)
{
    // The rows' relays find the controller on the scene's root.
    setParent(sceneRoot);
    m = std::make_unique<Features>(sceneRoot, m_services);

    // Loading comes before inicializar(), which shows the campaigns' rows.
    m->campaigns.load();
    inicializar();
    inicializarGrid();
    inicializarEnemigos();
    inicializarInput();
    m->importDialog.makeTempFolder();
}

void GameManager::inicializarGrid()
{
    sizeGrids(m->scene, qRound(m->scene.root()->width()));
}

void GameManager::inicializarInput()
{
    // The list's type is spelled out because it cannot be deduced: `character` is a
    // CharacterSheet, the other two are plain SheetViews.
    for (SheetView *sheet :
         std::initializer_list<SheetView *>{&m->character, &m->drone, &m->starship})
        sheet->setUnlocked(false);
}

void GameManager::deleteShown(EntryKind kind, EntryView &view)
{
    deleteShownEntry(m->context, kind, view);
}

} // namespace gm
