#pragma once

#include "sheets/sheet_view.h"

namespace gm {

/// The sheet of players, non-player characters and an encounter's creatures.
class CharacterSheet final : public SheetView
{
public:
    /// `returnToRoster` is the way out of a creature's sheet.
    CharacterSheet(const EntryContext &context, SheetState &state, std::function<void()> loaded,
                   std::function<void()> returnToRoster);

    /// Keeps an imported character's lines for the next new sheet. Whatever is on screen stays as
    /// it is; showing any sheet, new or stored, ends the wait.
    void setWaitingCharacter(const QStringList &lines) { m_waiting = lines; }

    /// Deletes a player or a non-player character. A creature goes only with its encounter.
    void deleteShown();

    QStringList newFileLines() const override;

private:
    void show(const QString &name, const QString &file, const QStringList &lines) override;
    void leave() override;

    std::function<void()> m_returnToRoster;
    std::optional<QStringList> m_waiting;
};

} // namespace gm
