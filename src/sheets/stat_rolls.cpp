/*
 * Works out ability modifiers and rolls checks, saves and attacks from a sheet's first two pages.
 * A check reads the modifier text, not the score, so the texts must be renewed after a sheet is
 * loaded and updated after a score changes. Saves and attacks read their inputs directly. The
 * results go to the roll history.
 */
#include "sheets/stat_rolls.h"

#include "platform/numbers.h"
#include "sheets/character_layout.h"
#include "sheets/modificador.h"
#include "sheets/sheet_rolls.h"

#include <QMap>

namespace gm {
namespace {

using namespace character;

constexpr int statsPage = 0;
constexpr int attacksPage = 1;
constexpr int scoreWhenEmpty = 10;

/// An attack's inputs, counted from its bonus.
enum AttackRow {
    // One input lies between the name and the bonus and is not read: for a bonus in input 10 the
    // name is in input 8.
    attackName = -2,
    attackBonus = 0,
    damageDice,
    damageFaces,
    // The roll does not use the range, but it holds its place so that the critical dice and faces
    // stay 4 and 5 inputs after the bonus.
    attackRange,
    criticalDice,
    criticalFaces,
    attackNumberCount,
};

QString checkLabel(int modifierLabel)
{
    static const QMap<int, QString> labels{
        {abilityModifierLabel(strengthField), "Strong: "},
        {abilityModifierLabel(dexterityField), "Dexterity: "},
        {abilityModifierLabel(constitutionField), "Constitution: "},
        {abilityModifierLabel(intelligenceField), "Intelligence: "},
        {abilityModifierLabel(wisdomField), "Wisdom: "},
        {abilityModifierLabel(charismaField), "Charisma: "},
    };
    return labels.value(modifierLabel);
}

QString saveLabel(int saveField)
{
    static const QMap<int, QString> labels{
        {fortField, "Fort: "}, {refField, "Ref: "}, {willField, "Will: "}};
    return labels.value(saveField);
}

} // namespace

StatRolls::StatRolls(const Scene &scene, const SheetKind &kind, const SheetState &state,
                     RandomSource &random, RollHistory &history)
    : m_state(state)
    , m_random(random)
    , m_history(history)
    , m_stats(scene.item(kind.pages[statsPage].name))
    , m_attacks(scene.item(kind.pages[attacksPage].name))
{
}

void StatRolls::updateModifier(int scoreField)
{
    if (scoreField < strengthField || scoreField > charismaField)
        return;
    // An empty score counts as 10 and shows 0; a score of 15 shows 15 / 2 - 5 = 2. Text that is no
    // integer leaves the label as it was.
    if (const auto score = parseNumberField(m_stats.input(scoreField), scoreWhenEmpty))
        m_stats.setText(abilityModifierLabel(scoreField), QString::number(modificador(*score)));
}

void StatRolls::renewModifiers()
{
    for (int scoreField = strengthField; scoreField <= charismaField; ++scoreField) {
        // Replaces the previous sheet's modifier first, because updateModifier() writes nothing
        // for a score it cannot read.
        m_stats.setText(abilityModifierLabel(scoreField), unknownNumber);
        updateModifier(scoreField);
    }
}

void StatRolls::rollCheck(int modifierLabel)
{
    if (!m_stats.hasText(modifierLabel))
        return;
    // A label outlasts a score that is no longer an integer, and is then not the sheet's bonus.
    for (int scoreField = strengthField; scoreField <= charismaField; ++scoreField) {
        // Text 40 belongs to the score in input 12, since 36 + 4 * (12 - 11) = 40.
        if (abilityModifierLabel(scoreField) == modifierLabel
            && !m_stats.numbersOrReveal(scoreField, 1))
            return;
    }
    if (const std::optional<int> modifier = parseInteger(m_stats.text(modifierLabel)))
        announceCheck(checkLabel(modifierLabel), *modifier, rollD20(m_random));
}

void StatRolls::rollSave(int saveField)
{
    // Drawn before the bonus is read, so a save that stops for want of a number has still used one
    // draw.
    const int d20 = rollD20(m_random);
    if (const std::optional<QList<int>> bonus = m_stats.numbersOrReveal(saveField, 1))
        announceCheck(saveLabel(saveField), bonus->first(), d20);
}

void StatRolls::rollAttack(int bonusField)
{
    const std::optional<QList<int>> numbers =
        m_attacks.numbersOrReveal(bonusField, attackNumberCount);
    if (!numbers || !m_attacks.hasInput(bonusField + attackName))
        return;
    const Attack attack{
        .name = m_attacks.input(bonusField + attackName),
        .bonus = numbers->at(attackBonus),
        .damage = {numbers->at(damageDice), numbers->at(damageFaces)},
        .critical = {numbers->at(criticalDice), numbers->at(criticalFaces)},
    };
    m_history.announce(gm::rollAttack(prefix(), attack, m_random), RollHistory::EmptyLine);
}

void StatRolls::announceCheck(const QString &label, int bonus, int d20)
{
    // checkLabel() and saveLabel() give an empty label for a position they do not know; then the
    // prefix is announced alone, without the roll.
    m_history.announce(label.isEmpty() ? prefix() : checkText(prefix() + label, bonus, d20),
                       RollHistory::EmptyLine);
}

} // namespace gm
