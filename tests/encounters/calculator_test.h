#pragma once

#include "support/app_rig.h"

namespace gm::test {

class CalculatorTest : public AppTest
{
protected:
    /// Opens the calculator on a budget of 1,200 that admits every pattern.
    void openWithAParty()
    {
        tap("Encounter calculator");
        fill("Players", "4");
        fill("Party level", "4");
        fill("Max. enemies*", "8");
        choose("Difficulty", "Average");
    }

    /// Nine of the catalogue's first creature, for that budget.
    void drawNineElementals()
    {
        random.script({9, 0});
        tap("Calculate");
    }

    QStringList summary() const
    {
        const Panel results = panel("canvasResultadosEncuentros");
        return {results.text(0), results.text(1), results.text(2), results.text(3)};
    }

    /// One label of every card.
    QStringList cardLabels(int label) const
    {
        QStringList labels;
        for (QQuickItem *card : item("contenedorEnemigos")->childItems())
            labels << Panel(card).text(label);
        return labels;
    }

    QStringList cardNames() const { return cardLabels(0); }
};

} // namespace gm::test
