/*
 * Shows the creatures of one encounter and leads to their sheets and back. The encounter's name
 * and creature list are kept while a sheet covers the roster: the name finds the sheet files and
 * lets reopen() read the roster again. show() is the one place that replaces both together, and
 * createCreature extends the list once the store has accepted the new creature.
 */
#include "encounters/roster.h"

#include "store/names.h"

namespace gm {
namespace {

constexpr int rosterTitle = 0;

} // namespace

Roster::Roster(const EntryContext &context, CharacterSheet &sheet)
    : m_context(context)
    , m_sheet(sheet)
    , m_view(context.scene.item("canvasIndiceEncuentros"))
    , m_dialog(context.scene.item("canvasAnnadirEnemigo"))
    , m_rows(context.scene.item("contenedorIndiceEncuentros"),
             context.scene.item("gridIndiceEncuentros"))
{
}

bool Roster::open(const QString &name)
{
    // The file is read before anything on screen or in the members is touched, so a failed read
    // leaves the earlier roster in place.
    const QString directorioAux = m_context.store.entryFile(EncounterKind, name);
    const std::optional<QStringList> creatures = readEntry(directorioAux);
    if (creatures)
        show(name, *creatures);
    return creatures.has_value();
}

void Roster::reopen()
{
    // With the sheet gone there must be something on screen, whatever became of the roster.
    if (!open(m_nombreEncuentro))
        m_context.index.reopen();
}

void Roster::close()
{
    hide();
    m_context.index.reopen();
}

void Roster::createCreature()
{
    const QString name = m_dialog.value();
    if (!isCreatureName(name)) {
        m_context.showMessage(messages::invalidName);
        return;
    }
    // The comparison is exact and case-sensitive. A name already listed ends here without a
    // message, and the dialog stays open.
    if (m_listaEncuentros2.contains(name))
        return;

    // The longer list is a copy until the store has accepted it, so a failed save leaves the list
    // in memory as it was.
    const QStringList roster = m_listaEncuentros2 + QStringList{name};
    if (!m_context.store.addCreature(m_nombreEncuentro, {name, m_sheet.newFileLines()}, roster)) {
        m_context.showMessage(messages::couldNotSave);
        return;
    }
    m_listaEncuentros2 = roster;
    m_dialog.hide();
    hide();
    m_sheet.showNew(name, m_context.store.creatureSheet(m_nombreEncuentro, name));
}

void Roster::openCreature(const QString &name)
{
    // The roster gives way only to a sheet that did open, otherwise the screen would be left
    // empty.
    if (m_sheet.open(name, m_context.store.creatureSheet(m_nombreEncuentro, name)))
        hide();
}

// A new encounter starts with no creatures. The path goes unused because open() derives it from
// the name.
void Roster::showNew(const QString &name, const QString & /*file*/)
{
    show(name, {});
}

QString Roster::title() const
{
    return m_view.text(rosterTitle);
}

void Roster::hide()
{
    // Only the rows go. The name and the list stay, because reopen() and the sheet paths still
    // need them.
    m_rows.clear();
    m_view.hide();
}

void Roster::show(const QString &name, const QStringList &creatures)
{
    m_nombreEncuentro = name;
    m_listaEncuentros2 = creatures;
    m_context.index.hide();
    m_view.setText(rosterTitle, name);
    m_view.show();
    m_rows.showLabels(m_context.scene.rowTemplate("botonEncuentros2"), "Enemy", creatures);
}

} // namespace gm
