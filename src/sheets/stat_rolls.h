#pragma once

#include "dice/roll_history.h"
#include "sheets/sheet_kind.h"

namespace gm {

/// The modifiers, checks, saving throws and attacks of the character or the drone sheet. A field
/// that holds no integer ends a roll in silence, since the field marks itself.
class StatRolls
{
public:
    StatRolls(const Scene &scene, const SheetKind &kind, const SheetState &state,
              RandomSource &random, RollHistory &history);

    void updateModifier(int scoreField);
    /// Works out every modifier afresh for a sheet just loaded.
    void renewModifiers();

    void rollCheck(int modifierLabel);
    void rollSave(int saveField);
    void rollAttack(int bonusField);

private:
    QString prefix() const { return m_state.nombreFicha + ": "; }
    /// Without a label there is no such roll, and only the prefix is recorded.
    void announceCheck(const QString &label, int bonus, int d20);

    const SheetState &m_state;
    RandomSource &m_random;
    RollHistory &m_history;
    Panel m_stats;
    Panel m_attacks;
};

} // namespace gm
