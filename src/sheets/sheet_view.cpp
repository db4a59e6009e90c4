/*
 * Keeps one table that matches the lines of an entry's file with the inputs and texts on screen,
 * and runs both loading and saving through it. The constructor fills the table page by page,
 * inputs before stored texts; show() writes lines into those fields and lines() reads them back in
 * the same order. The shared SheetState holds the current page, the text being edited and the
 * lock. A changed input or dialog text sets the unsaved mark, which a successful save or a newly
 * shown entry clears.
 */
#include "sheets/sheet_view.h"

#include "store/tilde_line.h"

namespace gm {
namespace {

constexpr int sheetTitle = 0;

} // namespace

// Context, state and kind are kept by reference and must outlive the view.
SheetView::SheetView(const EntryContext &context, SheetState &state, const SheetKind &kind,
                     std::function<void()> loaded)
    : m_context(context)
    , m_state(state)
    , m_kind(kind)
    , m_loaded(std::move(loaded))
    , m_frame(context.scene.item(kind.frame))
{
    for (const SheetPage &page : kind.pages) {
        const qsizetype index = m_pages.size();
        m_pages << context.scene.panel(page.name);
        for (int position = 0; position < m_pages[index].inputCount(); ++position)
            m_fields.append({index, position, false});
        for (const int position : page.storedTexts) {
            m_fields.append({index, position, true});
            // Ends up one past the last stored text. A character sheet has 22 inputs and 2 texts
            // on its first page, so its file needs 24 lines; the inputs of later pages may be
            // absent.
            m_fewestLines = m_fields.size();
        }
    }
    m_frame.watchInputs([this] { setUnsaved(true); });
}

void SheetView::openEntry(EntryKind kind, const QString &name)
{
    if (open(name, m_context.store.entryFile(kind, name)))
        m_context.index.hide();
}

bool SheetView::open(const QString &name, const QString &file)
{
    const std::optional<QStringList> stored = readEntry(file, blankLines());
    if (!stored || stored->size() < m_fewestLines)
        return false;
    show(name, file, *stored);
    return true;
}

void SheetView::save()
{
    if (m_context.save(lines()))
        setUnsaved(false);
}

void SheetView::forward()
{
    if (m_state.numFicha + 1 < m_pages.size())
        showPage(m_state.numFicha + 1);
}

void SheetView::back()
{
    // Only the first page leads out. A kind that saves on leaving stays open when saveToLeave()
    // returns false; another kind leaves without saving.
    if (m_state.numFicha > 0) {
        showPage(m_state.numFicha - 1);
    } else if (!m_kind.savesOnLeaving || m_context.saveToLeave(lines(), blankLines())) {
        hide();
        leave();
    }
}

void SheetView::setUnlocked(bool unlocked)
{
    m_state.*m_kind.unlocked = unlocked;
    for (const Panel &page : std::as_const(m_pages))
        page.setInputsEditable(unlocked);
    m_frame.setState("unlocked", unlocked);
}

void SheetView::editText(int page, int position)
{
    if (!m_pages[page].hasText(position))
        return;
    m_state.numEditFicha = position;
    editDialog(page).showWith(m_pages[page].text(position));
}

void SheetView::closeEdit(int page)
{
    const InputDialog dialog = editDialog(page);
    // Compared before setText(), after which the two would be equal and the change would go
    // unmarked.
    if (dialog.value() != m_pages[page].text(m_state.numEditFicha))
        setUnsaved(true);
    m_pages[page].setText(m_state.numEditFicha, dialog.value());
    dialog.hide();
}

void SheetView::showNew(const QString &name, const QString &file)
{
    show(name, file, newFileLines());
}

QString SheetView::title() const
{
    return m_frame.text(sheetTitle);
}

void SheetView::show(const QString &name, const QString &file, const QStringList &lines)
{
    m_state.nombreFicha = name;
    m_context.store.setOpenEntry(file);
    m_frame.setText(sheetTitle, name);
    m_frame.setState("section", m_context.index.verSeccion());

    // value() gives an empty string past the end of a short file, which clears what the previous
    // entry left in that field.
    for (qsizetype line = 0; line < m_fields.size(); ++line) {
        const Field &field = m_fields[line];
        if (field.isText)
            m_pages[field.page].setText(field.position, decodeTildeLine(lines.value(line)));
        else
            m_pages[field.page].setInput(field.position, lines.value(line));
    }
    m_loaded();
    // Comes after the fields and the computed texts are filled, so that a mark set while filling
    // them does not remain.
    setUnsaved(false);

    for (const Panel &page : std::as_const(m_pages))
        page.call("scrollToTop");
    showPage(0);
    m_frame.show();
}

QStringList SheetView::lines() const
{
    QStringList lines;
    for (const Field &field : m_fields) {
        const Panel &page = m_pages[field.page];
        lines << (field.isText ? encodeTildeLine(page.text(field.position))
                               : page.input(field.position));
    }
    return lines;
}

QStringList SheetView::blankLines() const
{
    QStringList lines;
    for (const Field &field : m_fields)
        lines << (field.isText ? blankText : QString());
    return lines;
}

InputDialog SheetView::editDialog(int page) const
{
    return InputDialog(m_context.scene.item(m_kind.pages[page].editDialog));
}

void SheetView::showPage(int page)
{
    m_state.numFicha = page;
    for (qsizetype i = 0; i < m_pages.size(); ++i)
        m_pages[i].setShown(i == page);
    m_frame.setState("page", page);
}

} // namespace gm
