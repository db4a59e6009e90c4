/*
 * Saves a drawn group as an encounter, either from the creatures themselves or from the texts on
 * their cards. Both ways build a list of sheets and meet in store(), which derives the roster from
 * them and creates the entry under the name in the dialog. The card way spans two calls:
 * askCardsName keeps the name of the card holder, and storeCards looks it up later.
 */
#include "encounters/group_storing.h"

#include "encounters/generated_sheets.h"

#include <QFileInfo>

namespace gm {

GroupStoring::GroupStoring(const EntryContext &context, CalculatorScreen &calculator,
                           ResultsScreen &results)
    : m_context(context)
    , m_calculator(calculator)
    , m_results(results)
    , m_groupDialog(context.scene.item("canvasEncuentroNombre2"))
    , m_cardsDialog(context.scene.item("canvasEncuentroNombre"))
{
}

void GroupStoring::storeGroup()
{
    if (store(m_groupDialog, sheetsFromGroup(m_results.resultados())))
        m_context.showMessage("Successfully added");
}

void GroupStoring::askCardsName(const QString &cardHolder)
{
    m_nomEncuentro = cardHolder;
    m_cardsDialog.showWith({});
}

void GroupStoring::storeCards()
{
    QQuickItem *cardHolder = findItem(m_context.scene.root(), m_nomEncuentro);
    if (!cardHolder) {
        m_context.showMessage(messages::couldNotSave);
        return;
    }
    // The lookup goes to the encounter named in the dialog at that moment, which is also the name
    // that store() uses. The dialog is hidden only after both have read it.
    const auto isOnDisk = [this](const QString &creature) {
        return QFileInfo::exists(m_context.store.creatureSheet(m_cardsDialog.value(), creature));
    };
    // After a refusal the dialog, the results and the calculator all stay, so another name can be
    // tried.
    if (!store(m_cardsDialog, sheetsFromCards(Panel(cardHolder).shownTexts(), isOnDisk)))
        return;
    m_results.hide();
    m_calculator.hide();
    m_context.index.open(EncounterKind);
}

bool GroupStoring::store(const InputDialog &dialog, const QList<CreatureFile> &sheets)
{
    // The roster is taken from the sheets, so its names and their order match the files by
    // construction.
    QStringList roster;
    for (const CreatureFile &sheet : sheets)
        roster << sheet.name;
    const Creation outcome =
        m_context.store.createEntry(EncounterKind, dialog.value(), roster, sheets);
    if (outcome == Creation::Created)
        dialog.hide();
    else
        m_context.showMessage(refusalMessage(outcome));
    return outcome == Creation::Created;
}

} // namespace gm
