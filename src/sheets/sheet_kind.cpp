/*
 * Describes the three sheets as constants, built on the first call and handed out by reference.
 * The order of the pages, and of the texts within a page, fixes the order of the lines in a
 * sheet's file; changing it would load existing files into other fields.
 */
#include "sheets/sheet_kind.h"

#include "sheets/character_layout.h"

#include <numeric>

namespace gm {
namespace {

QList<int> consecutive(int first, int count)
{
    QList<int> positions(count);
    std::iota(positions.begin(), positions.end(), first);
    return positions;
}

} // namespace

const SheetKind &characterKind()
{
    // `unlocked` names a member, not a value: the view applies it to its own SheetState, which
    // gives each kind a separate lock.
    static const SheetKind kind{
        .frame = "canvasFicha",
        .pages = {{"canvasFicha1", {character::longText1, character::longText2}, "canvasFichaEdit"},
                  {"canvasFicha2"},
                  {"canvasFicha3"}},
        .unlocked = &SheetState::edPlayer,
        .savesOnLeaving = false,
    };
    return kind;
}

const SheetKind &droneKind()
{
    static const SheetKind kind{
        .frame = "canvasDrone",
        .pages = {{"canvasDroneBasico",
                   {character::longText1, character::longText2},
                   "canvasDroneEdit"},
                  {"canvasDroneAtaque"}},
        .unlocked = &SheetState::edDrone,
        .savesOnLeaving = true,
    };
    return kind;
}

const SheetKind &starshipKind()
{
    // Texts 26 to 38 here and 28 to 41 on the second page; each takes one line of the file.
    static const QList<int> starshipValueLabels1 = consecutive(26, 13);
    static const QList<int> starshipValueLabels2 = consecutive(28, 14);
    static const SheetKind kind{
        .frame = "canvasStarship",
        .pages = {{"canvasStarshipBasico", starshipValueLabels1, "canvasStarshipEdit"},
                  {"canvasStarshipBasico2", starshipValueLabels2, "canvasStarshipEdit2"},
                  {"canvasStarshipAtaque"}},
        .unlocked = &SheetState::edStar,
        .savesOnLeaving = true,
    };
    return kind;
}

} // namespace gm
