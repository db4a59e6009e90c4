/*
 * Extends the common sheet view with an import that waits for a new sheet, deletion, and a second
 * way out. The index's section decides the last two: players and non-player characters can be
 * deleted, while leaving an encounter's creature leads back to the roster.
 */
#include "sheets/character_sheet.h"

#include "store/entry_deletion.h"

namespace gm {

CharacterSheet::CharacterSheet(const EntryContext &context, SheetState &state,
                               std::function<void()> loaded, std::function<void()> returnToRoster)
    : SheetView(context, state, characterKind(), std::move(loaded))
    , m_returnToRoster(std::move(returnToRoster))
{
}

void CharacterSheet::deleteShown()
{
    const int section = context().index.verSeccion();
    if (section == PlayerKind || section == NPCKind)
        deleteShownEntry(context(), EntryKind(section), *this);
}

QStringList CharacterSheet::newFileLines() const
{
    // Reading leaves the import in place; show() ends it.
    return m_waiting.value_or(SheetView::newFileLines());
}

void CharacterSheet::show(const QString &name, const QString &file, const QStringList &lines)
{
    SheetView::show(name, file, lines);
    m_waiting.reset();
}

void CharacterSheet::leave()
{
    if (context().index.verSeccion() == EncounterKind)
        m_returnToRoster();
    else
        SheetView::leave();
}

} // namespace gm
