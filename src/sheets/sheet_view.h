#pragma once

#include "sheets/sheet_kind.h"
#include "store/entry_context.h"
#include "store/entry_view.h"
#include "ui/input_dialog.h"

namespace gm {

/// A sheet's frame and pages: loading, saving, paging, the edit lock and the text dialogs.
class SheetView : public EntryView
{
    Q_DISABLE_COPY_MOVE(SheetView)

public:
    /// `loaded` runs once the fields hold another entry, to renew what is computed from them.
    SheetView(const EntryContext &context, SheetState &state, const SheetKind &kind,
              std::function<void()> loaded);

    /// Opens an entry in place of the section index.
    void openEntry(EntryKind kind, const QString &name);
    /// False, with nothing changed, for a file that is missing or ends before its stored texts.
    bool open(const QString &name, const QString &file);
    void save();

    void forward();
    /// The previous page; from the first, the way out.
    void back();

    void setUnlocked(bool unlocked);
    void toggleLock() { setUnlocked(!(m_state.*m_kind.unlocked)); }

    void editText(int page, int position);
    /// The text reaches the file with the next save.
    void closeEdit(int page);

    QStringList newFileLines() const override { return blankLines(); }
    void showNew(const QString &name, const QString &file) override;
    QString title() const override;
    void hide() override { m_frame.hide(); }

protected:
    const EntryContext &context() const { return m_context; }
    virtual void show(const QString &name, const QString &file, const QStringList &lines);
    /// Shows what the sheet was opened from.
    virtual void leave() { m_context.index.reopen(); }

private:
    /// Where one line of the file is on screen.
    struct Field
    {
        qsizetype page;
        int position;
        bool isText;
    };

    QStringList lines() const;
    QStringList blankLines() const;
    InputDialog editDialog(int page) const;
    void showPage(int page);
    void setUnsaved(bool unsaved) { m_frame.setState("unsaved", unsaved); }

    const EntryContext &m_context;
    SheetState &m_state;
    const SheetKind &m_kind;
    std::function<void()> m_loaded;
    Panel m_frame;
    QList<Panel> m_pages;
    QList<Field> m_fields;
    /// A file must reach its last stored text.
    qsizetype m_fewestLines = 0;
};

} // namespace gm
