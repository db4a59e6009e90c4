#pragma once

#include "dice/roll_history.h"

namespace gm {

/// The screen that rolls any mix of eight fixed dice and two of the user's own size.
class DiceScreen
{
public:
    DiceScreen(const Scene &scene, RandomSource &random, RollHistory &history);

    void show() { m_screen.show(); }
    void hide() { m_screen.hide(); }
    void roll();

private:
    RandomSource &m_random;
    RollHistory &m_history;
    Panel m_screen;
};

} // namespace gm
