#pragma once

#include "store/entry_context.h"
#include "store/entry_view.h"
#include "ui/input_dialog.h"

namespace gm {

struct TextEntryKind;

/// The view and edit dialog of events, locations, help texts, rules or notes. The texts on screen
/// are the working copy, stored whenever the dialog or the view closes.
class TextEntryView final : public EntryView
{
public:
    TextEntryView(const EntryContext &context, EntryKind kind);

    void open(const QString &name);
    /// On failure the old file stays, and so does the view with its edits.
    void save();
    void close();
    void edit(int position);
    void closeEdit();

    void showNew(const QString &name, const QString &file) override;
    QString title() const override;
    void hide() override { m_view.hide(); }

private:
    QStringList lines() const;
    QStringList blankLines() const;
    void show(const QString &name, const QString &file, const QStringList &lines);

    const EntryContext &m_context;
    const TextEntryKind &m_kind;
    Panel m_view;
    InputDialog m_dialog;
    /// The position of the text under edit.
    int m_numEdit = 0;
};

} // namespace gm
