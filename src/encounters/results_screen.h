#pragma once

#include "catalogue/buckets.h"
#include "encounters/experience.h"
#include "ui/row_list.h"
#include "ui/scene.h"

namespace gm {

/// The last group drawn. Its cards, the four summary labels and `resultados` change only together.
class ResultsScreen
{
public:
    explicit ResultsScreen(const Scene &scene);

    const Creatures &resultados() const { return m_resultados; }

    void show(const Challenge &challenge, const Creatures &group);
    void hide() { m_screen.hide(); }

private:
    void addCard(const EnemyEntry &creature, qsizetype index);

    Panel m_screen;
    RowList m_cards;
    QQmlComponent *m_cardTemplate;
    Creatures m_resultados;
};

} // namespace gm
