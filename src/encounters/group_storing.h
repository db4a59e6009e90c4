#pragma once

#include "encounters/calculator_screen.h"
#include "store/entry_context.h"
#include "ui/input_dialog.h"

namespace gm {

/// The two ways of keeping a drawn group as an encounter, each with its own name dialog.
class GroupStoring
{
public:
    GroupStoring(const EntryContext &context, CalculatorScreen &calculator, ResultsScreen &results);

    // From the group itself; the results stay on screen.
    void askGroupName() { m_groupDialog.showWith({}); }
    void cancelGroup() { m_groupDialog.hide(); }
    void storeGroup();

    // From the texts of the cards under the item named `cardHolder`; ends in the Encounters index.
    void askCardsName(const QString &cardHolder);
    void cancelCards() { m_cardsDialog.hide(); }
    void storeCards();

private:
    /// Creates the encounter that `dialog` names and hides the dialog, or says why not.
    bool store(const InputDialog &dialog, const QList<CreatureFile> &sheets);

    const EntryContext &m_context;
    CalculatorScreen &m_calculator;
    ResultsScreen &m_results;
    InputDialog m_groupDialog;
    InputDialog m_cardsDialog;
    QString m_nomEncuentro;
};

} // namespace gm
