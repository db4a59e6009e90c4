#pragma once

#include "dice/roll_history.h"

namespace gm {

/// The starship's attack page: its three totals, the gunnery check and the weapons' damage.
class StarshipCombat
{
public:
    StarshipCombat(const Scene &scene, RandomSource &random, RollHistory &history);

    /// A total stays as it is while one of its own bonuses is no integer.
    void updateTotals();
    /// Works out the totals afresh for a sheet just loaded.
    void renewTotals();

    void rollGunnery();
    void rollWeapon(int diceField);

private:
    RandomSource &m_random;
    RollHistory &m_history;
    Panel m_page;
};

} // namespace gm
