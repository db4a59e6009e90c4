#include "dice/dice_screen.h"

#include <array>

namespace gm {
namespace {

/// The faces of the dice whose counts are the screen's first inputs.
constexpr std::array fixedFaces{2, 4, 6, 8, 12, 20, 50, 100};
/// The count input of each custom die; its faces are the next input.
constexpr std::array customCountInputs{8, 10};
constexpr int diceInputCount = 12;

} // namespace

DiceScreen::DiceScreen(const Scene &scene, RandomSource &random, RollHistory &history)
    : m_random(random)
    , m_history(history)
    , m_screen(scene.item("canvasDice"))
{
}

void DiceScreen::roll()
{
    const std::optional<QList<int>> numbers = m_screen.numbersOrReveal(0, diceInputCount);
    if (!numbers)
        return;

    QList<Dice> dice;
    for (const int faces : fixedFaces)
        dice.append({numbers->at(dice.size()), faces});
    for (const int input : customCountInputs)
        dice.append({numbers->at(input), numbers->at(input + 1)});
    m_history.announce(rollMix(dice, m_random), RollHistory::EmptyLine);
}

} // namespace gm
