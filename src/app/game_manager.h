/*
 * Gives the scene a single object to talk to. Almost every handler passes its call straight to one
 * feature, so the behaviour is found in that feature and this class keeps no state beyond the
 * services and the features. Handlers are also looked up by name at run time, by the scene and by
 * the relays on the rows, so renaming one or changing its parameters breaks its callers without an
 * error from the C++ compiler.
 */
#pragma once

#include "app/features.h"

#include <QObject>

#include <memory>

namespace gm {

/// The controller: it owns the features, and has one handler for everything the scene can ask for.
/// An `x` is a section number or a position on the handler's own page; a `nom` is a row's label.
/// A few, such as `guardarEvent`, have no button: they name a step that their feature takes itself.
class GameManager : public QObject
{
    Q_OBJECT

public:
    // Only stores the services. The features need the loaded scene, so `m` stays null until
    // start(), and a handler called earlier would go through a null pointer.
    explicit GameManager(Services services);

    /// Runs once, when the scene has loaded. No handler may be called before.
    void start(QQuickItem *sceneRoot);

    // Start-up, messages and quitting
    Q_INVOKABLE void inicializarGrid();
    // Concerns the encounter calculator and not an encounter's roster: it loads the catalogue the
    // calculator works with. start() runs it once.
    Q_INVOKABLE void inicializarEnemigos() { m->calculator.loadCatalogue(); }
    // Locks the character, drone and starship sheets, so that each starts out read-only.
    Q_INVOKABLE void inicializarInput();
    // Uses the same box that the features reach through showMessage, so cerrarMensaje() closes a
    // message from either source.
    Q_INVOKABLE void mostrarMensaje(const QString &cad) { m->messageBox.show(cad); }
    Q_INVOKABLE void cerrarMensaje() { m->messageBox.hide(); }
    // Ends nothing by itself: it only emits the signal, and the program quits if a receiver acts
    // on it.
    Q_INVOKABLE void salir() { emit quitRequested(); }

    // Campaigns
    Q_INVOKABLE void inicializar() { m->campaigns.showRows(); }
    // Only asks for the name. crearCampanna() then creates the campaign, or cerrarCrearCampanna()
    // gives up, and the other creation dialogs below follow the same three steps.
    Q_INVOKABLE void abrirCrearCampanna() { m->campaigns.askName(); }
    Q_INVOKABLE void cerrarCrearCampanna() { m->campaigns.cancelName(); }
    Q_INVOKABLE void crearCampanna() { m->campaigns.create(); }
    // `cam` is the label of the pressed row, sent by botones::abrirCampannas().
    Q_INVOKABLE void abrirCampanna(const QString &cam) { m->campaigns.open(cam); }
    Q_INVOKABLE void cerrarCampanna() { m->campaigns.close(); }
    // Deletes nothing yet: eliminarCampanna() does so for the open campaign, and
    // cerrarEliminarCampanna() backs out.
    Q_INVOKABLE void abrirEliminarCampanna() { m->campaigns.askToDelete(); }
    Q_INVOKABLE void cerrarEliminarCampanna() { m->campaigns.cancelDelete(); }
    Q_INVOKABLE void eliminarCampanna() { m->campaigns.deleteOpen(); }

    // The section index and new entries
    Q_INVOKABLE void abrirIndice(int x) { m->sectionIndex.open(x); }
    Q_INVOKABLE void cerrarIndice() { m->sectionIndex.close(); }
    // Leads to hide(), where cerrarIndice() leads to close(), so a caller has to choose the one it
    // means.
    Q_INVOKABLE void cerrarIndice2() { m->sectionIndex.hide(); }
    // One dialog serves all kinds of entry. No kind is passed here, because EntryCreation has its
    // own map from kinds to views.
    Q_INVOKABLE void abrirCrearGenerico() { m->creation.askName(); }
    Q_INVOKABLE void cerrarCrearGenerico() { m->creation.cancel(); }
    Q_INVOKABLE void crearGenerico() { m->creation.create(); }

    // Deleting the entry in view
    Q_INVOKABLE void eliminarPlayer() { m->character.deleteShown(); }
    // Kind and view have to belong together. Five kinds share the type TextEntryView, so the
    // compiler would accept the rules' view with NoteKind. The character's handler names no kind,
    // since one sheet shows both players and NPCs.
    Q_INVOKABLE void eliminarDrone() { deleteShown(DroneKind, m->drone); }
    Q_INVOKABLE void eliminarStarship() { deleteShown(StarshipKind, m->starship); }
    Q_INVOKABLE void eliminarEncounter() { deleteShown(EncounterKind, m->roster); }
    Q_INVOKABLE void eliminarEvent() { deleteShown(EventKind, m->events); }
    Q_INVOKABLE void eliminarLocation() { deleteShown(LocationKind, m->locations); }
    Q_INVOKABLE void eliminarHelp() { deleteShown(HelpKind, m->help); }
    Q_INVOKABLE void eliminarRule() { deleteShown(RuleKind, m->rules); }
    Q_INVOKABLE void eliminarNote() { deleteShown(NoteKind, m->notes); }

    // Events
    Q_INVOKABLE void abrirEvent(const QString &nom) { m->events.open(nom); }
    Q_INVOKABLE void guardarEvent() { m->events.save(); }
    Q_INVOKABLE void cerrarEvent() { m->events.close(); }
    // `x` says which text of the page goes into the editor, and cerrarEditarEvento() ends that
    // edit.
    Q_INVOKABLE void editarEvent(int x) { m->events.edit(x); }
    Q_INVOKABLE void cerrarEditarEvento() { m->events.closeEdit(); }

    // Locations
    Q_INVOKABLE void abrirLocation(const QString &nom) { m->locations.open(nom); }
    // Locations, help, rules and notes repeat the handlers for events on TextEntryViews of their
    // own, so a change to that class reaches all five groups.
    Q_INVOKABLE void guardarLocation() { m->locations.save(); }
    Q_INVOKABLE void cerrarLocation() { m->locations.close(); }
    Q_INVOKABLE void editarLocation(int x) { m->locations.edit(x); }
    Q_INVOKABLE void cerrarEditarLocation() { m->locations.closeEdit(); }

    // Help for the players
    Q_INVOKABLE void abrirHelp(const QString &nom) { m->help.open(nom); }
    Q_INVOKABLE void guardarHelp() { m->help.save(); }
    Q_INVOKABLE void cerrarHelp() { m->help.close(); }
    Q_INVOKABLE void editarHelp(int x) { m->help.edit(x); }
    Q_INVOKABLE void cerrarEditarHelp() { m->help.closeEdit(); }

    // House rules
    Q_INVOKABLE void abrirRule(const QString &nom) { m->rules.open(nom); }
    Q_INVOKABLE void guardarRule() { m->rules.save(); }
    Q_INVOKABLE void cerrarRule() { m->rules.close(); }
    Q_INVOKABLE void editarRule(int x) { m->rules.edit(x); }
    Q_INVOKABLE void cerrarEditarRule() { m->rules.closeEdit(); }

    // Notes
    Q_INVOKABLE void abrirNotes(const QString &nom) { m->notes.open(nom); }
    Q_INVOKABLE void guardarNotes() { m->notes.save(); }
    Q_INVOKABLE void cerrarNotes() { m->notes.close(); }
    Q_INVOKABLE void editarNotes(int x) { m->notes.edit(x); }
    Q_INVOKABLE void cerrarEditarNotes() { m->notes.closeEdit(); }

    // The character sheet
    Q_INVOKABLE void abrirPlayer(const QString &nom) { m->character.openEntry(PlayerKind, nom); }
    // Opens the same sheet object as abrirPlayer(). Only the kind tells the two sorts of entry
    // apart.
    Q_INVOKABLE void abrirNPC(const QString &nom) { m->character.openEntry(NPCKind, nom); }
    Q_INVOKABLE void guardarFicha() { m->character.save(); }
    // Turns to the next page of the sheet, and cambioFichaAtras() goes back.
    Q_INVOKABLE void cambioFichaDelante() { m->character.forward(); }
    Q_INVOKABLE void cambioFichaAtras() { m->character.back(); }
    // `x` is a text's position on the first page, such as character::longText1. The edit has to be
    // closed for the same page, as cerrarEditarFicha() does.
    Q_INVOKABLE void abrirEditarFicha(int x) { m->character.editText(firstPage, x); }
    Q_INVOKABLE void cerrarEditarFicha() { m->character.closeEdit(firstPage); }
    // Opens no editor: it switches the sheet between locked and unlocked, starting from the locked
    // state that start() sets.
    Q_INVOKABLE void editarPlayer() { m->character.toggleLock(); }
    // Updates the modifier at one position. The sheet has them all renewed through the callback
    // that Features gives it.
    Q_INVOKABLE void fichaCambioCaracteristica(int x) { m->characterRolls.updateModifier(x); }
    Q_INVOKABLE void fichaLanzarCaracteristica(int x) { m->characterRolls.rollCheck(x); }
    Q_INVOKABLE void fichaLanzarSalvacion(int x) { m->characterRolls.rollSave(x); }
    Q_INVOKABLE void fichaLanzarAtaque(int x) { m->characterRolls.rollAttack(x); }

    // The drone sheet
    Q_INVOKABLE void abrirDrone(const QString &nom) { m->drone.openEntry(DroneKind, nom); }
    // The drone's handlers mirror those of the character, with a SheetView and a StatRolls of its
    // own. The SheetState behind them is shared, so the two sheets are not fully independent.
    Q_INVOKABLE void guardarFichaDrone() { m->drone.save(); }
    Q_INVOKABLE void cambioDroneDelante() { m->drone.forward(); }
    Q_INVOKABLE void cambioDroneAtras() { m->drone.back(); }
    Q_INVOKABLE void abrirEditarDrone(int x) { m->drone.editText(firstPage, x); }
    Q_INVOKABLE void cerrarEditarDrone() { m->drone.closeEdit(firstPage); }
    Q_INVOKABLE void editarDrone() { m->drone.toggleLock(); }
    Q_INVOKABLE void droneCambioCaracteristica(int x) { m->droneRolls.updateModifier(x); }
    Q_INVOKABLE void lanzarCaracteristicasDrone(int x) { m->droneRolls.rollCheck(x); }
    Q_INVOKABLE void droneLanzarSalvacion(int x) { m->droneRolls.rollSave(x); }
    Q_INVOKABLE void droneLanzarAtaque(int x) { m->droneRolls.rollAttack(x); }

    // The starship sheet
    Q_INVOKABLE void abrirStarship(const QString &nom) { m->starship.openEntry(StarshipKind, nom); }
    Q_INVOKABLE void guardarFichaStarship() { m->starship.save(); }
    Q_INVOKABLE void cambioStarshipDelante() { m->starship.forward(); }
    Q_INVOKABLE void cambioStarshipAtras() { m->starship.back(); }
    // The starship has texts to edit on two pages, so each page has its own pair of handlers. Both
    // halves of a pair must name the same page: the ones ending in 1 use firstPage, those ending
    // in 2 use secondPage.
    Q_INVOKABLE void abrirEditarStarship1(int x) { m->starship.editText(firstPage, x); }
    Q_INVOKABLE void cerrarEditaStarship1() { m->starship.closeEdit(firstPage); }
    Q_INVOKABLE void abrirEditarStarship2(int x) { m->starship.editText(secondPage, x); }
    Q_INVOKABLE void cerrarEditaStarship2() { m->starship.closeEdit(secondPage); }
    Q_INVOKABLE void editarStarship() { m->starship.toggleLock(); }
    // Has StarshipCombat update its totals on request. The sheet itself reaches them by another
    // way, the renewTotals() callback set up in Features.
    Q_INVOKABLE void calcularAtaqueStarShip() { m->starshipCombat.updateTotals(); }
    Q_INVOKABLE void lanzarGunneryCheck() { m->starshipCombat.rollGunnery(); }
    Q_INVOKABLE void lanzarAtaqueStarship(int x) { m->starshipCombat.rollWeapon(x); }

    // Dice and the roll history
    Q_INVOKABLE void abrirDados() { m->dice.show(); }
    Q_INVOKABLE void cerrarDados() { m->dice.hide(); }
    // Takes no argument, because the numbers of dice come from the inputs on the dice screen,
    // which must be filled in first.
    Q_INVOKABLE void lanzarDados() { m->dice.roll(); }
    // Adds a line without bringing the history into view, which is left to abrirDadosHistorial().
    Q_INVOKABLE void annadirHistorialDados(const QString &cad) { m->rollHistory.append(cad); }
    Q_INVOKABLE void abrirDadosHistorial() { m->rollHistory.show(); }
    Q_INVOKABLE void cerrarDadosHistorial() { m->rollHistory.hide(); }

    // The encounter calculator and its results
    Q_INVOKABLE void abrirEncounterCalculator() { m->calculator.open(); }
    Q_INVOKABLE void cerrarEncounterCalculator() { m->calculator.close(); }
    Q_INVOKABLE void annadirPlayerEncounter() { m->calculator.addPlayerRow(); }
    Q_INVOKABLE void calcularEncuentros() { m->calculator.calculate(); }
    // Runs the very same calculation as calcularEncuentros(). The outcome can still differ, since
    // the calculator is given a random source.
    Q_INVOKABLE void reloadEncounters() { m->calculator.calculate(); }
    // Hides the results and leaves the calculator alone, so calcularEncuentros() can be called
    // again straight away.
    Q_INVOKABLE void cerrarResultadosencounter() { m->results.hide(); }
    // Results can be stored in two ways, each with its own steps to ask, cancel and store. The
    // handlers ending in EC store cards, and those without it store a group.
    Q_INVOKABLE void abrirAnnadirEcuentro() { m->groupStoring.askGroupName(); }
    Q_INVOKABLE void cerrarAnnadirEncuentro() { m->groupStoring.cancelGroup(); }
    Q_INVOKABLE void annadirEncuentro() { m->groupStoring.storeGroup(); }
    // `nom` is no label here but the object name of the item that holds the cards, as
    // botones::annadirEnceuntro() sends it.
    Q_INVOKABLE void abrirAnnadirEncuentroEC(const QString &nom)
    {
        m->groupStoring.askCardsName(nom);
    }
    Q_INVOKABLE void cerrarAnnadirEncuentroEC() { m->groupStoring.cancelCards(); }
    Q_INVOKABLE void annadirEncuentroEC() { m->groupStoring.storeCards(); }

    // An encounter's roster
    Q_INVOKABLE void abrirEncuentro(const QString &nom) { m->roster.open(nom); }
    Q_INVOKABLE void cerrarListaEncuentros() { m->roster.close(); }
    // Leads to hide() and not to close(), the same difference as between the two handlers that
    // leave the index.
    Q_INVOKABLE void cerrarListaEncuentros2() { m->roster.hide(); }
    Q_INVOKABLE void abrirNuevoEnemigo() { m->roster.askCreatureName(); }
    Q_INVOKABLE void cerrarNuevoEnemigo() { m->roster.cancelCreature(); }
    Q_INVOKABLE void crearEnemigoEncuentro() { m->roster.createCreature(); }
    // The roster is built with the character sheet, and that sheet has a callback that reopens the
    // roster, so the way leads there and back.
    Q_INVOKABLE void abrirEnemigo(const QString &nom) { m->roster.openCreature(nom); }

    // Importing a character
    Q_INVOKABLE void abrirImport() { m->importDialog.open(); }
    Q_INVOKABLE void cerrarImport() { m->importDialog.close(); }
    // By now start() has already had the dialog make its temporary folder.
    Q_INVOKABLE void importPlayer() { m->importDialog.start(); }

signals:
    void quitRequested();

private:
    // Counted from 0, and passed as they are to editText() and closeEdit().
    enum Page { firstPage, secondPage };

    // Takes the base class EntryView, so that text views, sheets and the roster can all be deleted
    // through one function.
    void deleteShown(EntryKind kind, EntryView &view);

    // Kept from the constructor until start(), when the features are built from it.
    Services m_services;
    // Null until start() has run. The handlers use it without a test.
    std::unique_ptr<Features> m;
};

} // namespace gm
