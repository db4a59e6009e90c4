#pragma once

#include "encounters/creature_filter.h"
#include "encounters/results_screen.h"
#include "platform/random_source.h"
#include "ui/show_message.h"

namespace gm {

/// The encounter calculator: the party, the difficulty and the filters that a group is drawn for.
class CalculatorScreen
{
public:
    CalculatorScreen(const Scene &scene, ResultsScreen &results, RandomSource &random,
                     ShowMessage showMessage);

    /// Fills the buckets and the filters' options from the catalogue.
    void loadCatalogue();

    /// Opens with empty fields and nothing chosen; the books stay as they were.
    void open();
    void close();
    void hide() { m_screen.hide(); }

    void addPlayerRow();
    /// Draws a group and shows it. A refused calculation leaves the last group as it was.
    void calculate();

private:
    CreatureFilter filter() const;

    ResultsScreen &m_results;
    RandomSource &m_random;
    ShowMessage m_showMessage;
    Panel m_screen;
    Panel m_menu;
    RowList m_playerRows;
    QQmlComponent *m_playerRowTemplate;
    Buckets m_listaEnemies;
    /// The local y of the next player-level row.
    float m_iniPlayerLevel = -180;
};

} // namespace gm
