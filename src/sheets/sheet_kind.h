#pragma once

#include <QList>
#include <QString>

namespace gm {

/// What the three sheets remember between handlers.
struct SheetState
{
    /// The open sheet's name, which its rolls print first.
    QString nombreFicha;
    /// The page shown, from 0.
    int numFicha = 0;
    /// The text that a sheet's edit dialog writes back to.
    int numEditFicha = 0;
    /// Whether each sheet is unlocked. A lock belongs to the screen, not to an entry.
    bool edPlayer = false, edDrone = false, edStar = false;
};

/// One page of a sheet. In the file come its inputs in order, then its `storedTexts`.
struct SheetPage
{
    const char *name = nullptr;
    QList<int> storedTexts = {};
    /// The dialog in which the stored texts are edited.
    const char *editDialog = nullptr;
};

/// Everything that differs between the three sheets.
struct SheetKind
{
    const char *frame = nullptr;
    QList<SheetPage> pages;
    bool SheetState::*unlocked = nullptr;
    bool savesOnLeaving = false;
};

const SheetKind &characterKind();
const SheetKind &droneKind();
const SheetKind &starshipKind();

} // namespace gm
