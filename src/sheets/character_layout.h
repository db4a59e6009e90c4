#pragma once

/// Positions on the first page of the character and drone sheets. The page's inputs are the first
/// lines of the sheet's file, so an input's position is also its line, counted from 0.
namespace gm::character {

enum Input {
    sheetNameField,
    levelField,
    classField,
    themeField,
    sizeField,
    raceField,
    speedField,
    staminaField,
    hitPointsField,
    initiativeField,
    sourceField,
    strengthField,
    dexterityField,
    constitutionField,
    intelligenceField,
    wisdomField,
    charismaField,
    fortField,
    refField,
    willField,
    energyArmourField,
    kineticArmourField,
    inputCount,
};

constexpr int longText1 = 74;
constexpr int longText2 = 77;

/// The text that shows the modifier of the ability score in input `scoreField`.
constexpr int abilityModifierLabel(int scoreField)
{
    return 36 + 4 * (scoreField - strengthField);
}

// The lines of a character's file that follow the first page's inputs.
constexpr int longText1Line = inputCount;
constexpr int longText2Line = longText1Line + 1;
constexpr int firstAttackLine = longText2Line + 1;
constexpr int attackLineCount = 8 * 8;
constexpr int spellLineCount = 16 * 4;
constexpr int lineCount = firstAttackLine + attackLineCount + spellLineCount;

} // namespace gm::character
