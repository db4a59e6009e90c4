/*
 * Shows a drawn group as a summary and a column of cards. show() keeps the group for resultados(),
 * rewrites the four summary labels and rebuilds the cards from nothing. The group holds pointers
 * to catalogue entries, which therefore have to outlive it.
 */
#include "encounters/results_screen.h"

#include "encounters/group_generator.h"
#include "encounters/result_card.h"

namespace gm {
namespace {

// Label positions for setText, so the order counts. The card labels have an enum of their own in
// gm::card, which also has a crLabel.
enum SummaryLabel { aplLabel, crLabel, budgetLabel, totalLabel };

// The distance from the top of one card to the next. It sets both the card positions and the
// height of the list: four cards start at 0, 310, 620 and 930 in a height of 1240.
constexpr int cardPitch = 310;

} // namespace

ResultsScreen::ResultsScreen(const Scene &scene)
    : m_screen(scene.item("canvasResultadosEncuentros"))
    , m_cards(scene.item("contenedorEnemigos"), scene.item("contenedorEnemigos"))
    , m_cardTemplate(scene.rowTemplate("enemigo"))
{
}

void ResultsScreen::show(const Challenge &challenge, const Creatures &group)
{
    m_resultados = group;
    m_screen.setText(aplLabel, "APL: " + QString::number(challenge.apl));
    m_screen.setText(crLabel, "CR: " + QString::number(challenge.cr));
    m_screen.setText(budgetLabel, "XP: " + QString::number(challenge.budget));
    m_screen.setText(totalLabel, "Total XP:" + QString::number(totalExperience(group)));

    m_cards.clear();
    m_cards.setHeight(qreal(group.size()) * cardPitch);
    for (qsizetype j = 0; j < group.size(); ++j)
        addCard(*group[j], j);
    // The earlier group may have left the view scrolled down.
    m_screen.call("scrollToTop");
    m_screen.show();
}

void ResultsScreen::addCard(const EnemyEntry &creature, qsizetype index)
{
    const Panel row = m_cards.append(m_cardTemplate, "Encuentro" + QString::number(index));
    row.setState("y", index * cardPitch);
    // The label's text from the template serves as the caption, and the value goes behind it. This
    // works once per card, since a second call would append to the first value.
    const auto appendTo = [&](card::Label label, const QString &value) {
        row.setText(label, row.text(label) + value);
    };
    row.setText(card::nameLabel, creature.creatureName.toString());
    appendTo(card::crLabel, creature.cr.toString());
    appendTo(card::sizeLabel, creature.size.toString());
    // The line feed counts towards captionLength in result_card.h, so the two have to change
    // together.
    appendTo(card::typeLabel, '\n' + creature.type.toString());
    appendTo(card::sourceLabel,
             '\n' + creature.source.toString() + " - " + creature.page.toString());
}

} // namespace gm
