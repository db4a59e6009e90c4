/*
 * Shows and edits entries that consist of a few texts, with one line of the file for each text.
 * `open` and `showNew` both end in `show`, which names the entry's file to the store; later saves
 * write to that file. Saving reads the texts back from the screen, so an edit has to reach the
 * view before it can be stored.
 */
#include "store/text_entry_view.h"

#include "store/tilde_line.h"

#include <algorithm>

namespace gm {

struct TextEntryKind
{
    EntryKind kind = {};
    const char *view = nullptr;
    const char *dialog = nullptr;
    /// The stored texts, in the order of the file's lines.
    QList<int> valueTexts;
};

namespace {

constexpr int titleText = 0;

const TextEntryKind &textEntryKind(EntryKind kind)
{
    // Static, because each view keeps a reference to its row in `m_kind`.
    static const TextEntryKind kinds[] = {
        {EventKind, "canvasEvent", "canvasEditarEvent", {9, 10, 11, 12}},
        {LocationKind, "canvasLocation", "canvasEditarLocation", {9, 10, 11, 12}},
        {HelpKind, "canvasHelp", "canvasEditarHelp", {9, 10, 11, 12}},
        {RuleKind, "canvasRules", "canvasEditarRules", {11, 12, 13, 14}},
        {NoteKind, "canvasNotes", "canvasEditarNotes", {3}},
    };
    // `kind` must be one of the five above; for another, `find` gives the end of the table, where
    // there is no row.
    return *std::ranges::find(kinds, kind, &TextEntryKind::kind);
}

} // namespace

TextEntryView::TextEntryView(const EntryContext &context, EntryKind kind)
    : m_context(context)
    , m_kind(textEntryKind(kind))
    , m_view(context.scene.item(m_kind.view))
    , m_dialog(context.scene.item(m_kind.dialog))
{
}

void TextEntryView::open(const QString &name)
{
    const QString file = m_context.store.entryFile(m_kind.kind, name);
    // When the file cannot be read nothing happens, and the index stays in view.
    if (const std::optional<QStringList> stored = readEntry(file, blankLines())) {
        m_context.index.hide();
        show(name, file, *stored);
    }
}

void TextEntryView::save()
{
    m_context.save(lines());
}

void TextEntryView::close()
{
    // A failed save keeps the view open, so the edits on screen are not lost.
    if (!m_context.saveToLeave(lines(), blankLines()))
        return;
    hide();
    m_context.index.reopen();
}

void TextEntryView::edit(int position)
{
    if (!m_view.hasText(position))
        return;
    // `closeEdit` writes the dialog's value back to this position.
    m_numEdit = position;
    m_dialog.showWith(m_view.text(position));
}

void TextEntryView::closeEdit()
{
    m_dialog.hide();
    m_view.setText(m_numEdit, m_dialog.value());
    save();
}

void TextEntryView::showNew(const QString &name, const QString &file)
{
    // The new file has no lines yet, so the view starts from the blanks, which are stored when it
    // closes.
    show(name, file, blankLines());
}

QString TextEntryView::title() const
{
    return m_view.text(titleText);
}

QStringList TextEntryView::lines() const
{
    QStringList lines;
    for (const int position : m_kind.valueTexts)
        lines << encodeTildeLine(m_view.text(position));
    return lines;
}

QStringList TextEntryView::blankLines() const
{
    return QStringList(m_kind.valueTexts.size(), blankText);
}

void TextEntryView::show(const QString &name, const QString &file, const QStringList &lines)
{
    m_context.store.setOpenEntry(file);
    m_view.setText(titleText, name);
    for (qsizetype i = 0; i < m_kind.valueTexts.size(); ++i)
        m_view.setText(m_kind.valueTexts[i], decodeTildeLine(lines.value(i)));
    m_view.call("scrollToTop");
    m_view.show();
}

} // namespace gm
