#pragma once

#include "sheets/character_sheet.h"
#include "ui/row_list.h"

namespace gm {

/// An encounter's list of creatures, and the way into each one's sheet. It goes on naming the
/// encounter while such a sheet is shown.
class Roster final : public EntryView
{
public:
    Roster(const EntryContext &context, CharacterSheet &sheet);

    /// False, with nothing changed, when the roster's file cannot be read.
    bool open(const QString &name);
    /// The way back from a creature's sheet.
    void reopen();
    void close();

    /// The dialog offers the name typed last, which helps with "Guard 1", "Guard 2".
    void askCreatureName() { m_dialog.show(); }
    void cancelCreature() { m_dialog.hide(); }
    void createCreature();
    void openCreature(const QString &name);

    void showNew(const QString &name, const QString &file) override;
    QString title() const override;
    void hide() override;

private:
    void show(const QString &name, const QStringList &creatures);

    const EntryContext &m_context;
    CharacterSheet &m_sheet;
    Panel m_view;
    InputDialog m_dialog;
    RowList m_rows;
    QString m_nombreEncuentro;
    QStringList m_listaEncuentros2;
};

} // namespace gm
