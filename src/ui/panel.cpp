/*
 * Sorts an item tree into lists of texts, inputs, drop-downs, toggles and buttons once, at
 * construction, and then serves lookups by position in those lists. Values are read and written as
 * Qt properties by name. A position outside a list gives a null element, which the two helpers for
 * reading and writing turn into a warning. The item pointers are plain and not owned, so a panel
 * must not be used after its items are gone.
 */
#include "ui/panel.h"

#include "platform/numbers.h"

#include <QQuickItem>
#include <QQuickTextDocument>
#include <QSignalMapper>
#include <QTextDocument>

namespace gm {
namespace {

// A position that the scene does not have is a programming error: it is logged, which fails any
// test that meets it, and touches nothing.

QVariant read(const QObject *element, const char *property)
{
    if (!element)
        qWarning("No element at that position to read \"%s\" from", property);
    // An invalid QVariant converts to an empty string, 0 or false, and that is what callers get
    // for a missing position.
    return element ? element->property(property) : QVariant();
}

void write(QObject *element, const char *property, const QVariant &value)
{
    // setProperty also returns false for a property that the class does not declare or a value
    // that it cannot convert, so those are logged too.
    if (!element || !element->setProperty(property, value))
        qWarning("No element at that position to write \"%s\" to", property);
}

void reveal(QQuickItem *element)
{
    // The nearest flickable ancestor does the scrolling; without one, nothing happens.
    QQuickItem *page = element->parentItem();
    while (page && !page->inherits("QQuickFlickable"))
        page = page->parentItem();
    if (page)
        QMetaObject::invokeMethod(page, "reveal", Q_ARG(QQuickItem *, element));
}

} // namespace

Panel::Panel(QQuickItem *item)
    : m_item(item)
{
    collect(item);
}

void Panel::collect(QQuickItem *item)
{
    if (item->inherits("QQuickText")) {
        if (!item->property("isIcon").toBool())
            m_texts.append({item, item->property("wholeText").isValid() ? "wholeText" : "text"});
        return;
    }
    if (item->inherits("QQuickTextField") || item->inherits("QQuickTextArea")) {
        m_inputs.append(item);
        // A label, a field and a label thus take texts 0, 1 and 2, and 3. The return keeps the
        // field's inner items, such as the one that draws its hint, from being counted as labels.
        m_texts.append({{item, "placeholderText"}, {item}});
        return;
    }
    // A check box is an abstract button as well, so it has to be tested first to land among the
    // toggles. None of these branches returns, so a label inside a button still counts as a text.
    if (item->inherits("QQuickComboBox"))
        m_dropdowns.append(item);
    else if (item->inherits("QQuickCheckBox"))
        m_toggles.append(item);
    else if (item->inherits("QQuickAbstractButton"))
        m_buttons.append(item);

    for (QQuickItem *child : item->childItems())
        collect(child);
}

void Panel::setShown(bool shown) const
{
    m_item->setVisible(shown);
}

bool Panel::isShown() const
{
    // Qt reports the effective visibility: this is false under a hidden ancestor, even after
    // show().
    return m_item->isVisible();
}

void Panel::setState(const char *property, const QVariant &value) const
{
    write(m_item, property, value);
}

void Panel::call(const char *function) const
{
    QMetaObject::invokeMethod(m_item, function);
}

QString Panel::text(int position) const
{
    const Text element = m_texts.value(position);
    return read(element.item, element.property).toString();
}

void Panel::setText(int position, const QString &text) const
{
    const Text element = m_texts.value(position);
    write(element.item, element.property, text);
}

QList<QQuickItem *> Panel::shownTextItems() const
{
    QList<QQuickItem *> items;
    // A shown input comes up twice, once for its hint and once for its content.
    for (const Text &element : m_texts) {
        if (element.item->isVisible())
            items << element.item;
    }
    return items;
}

QStringList Panel::shownTexts() const
{
    QStringList texts;
    for (const Text &element : m_texts) {
        if (element.item->isVisible())
            texts << read(element.item, element.property).toString();
    }
    return texts;
}

QString Panel::input(int position) const
{
    const QQuickItem *field = m_inputs.value(position);
    // An editor's own `text` turns every no-break space into a plain one.
    if (const auto *editor =
            field ? field->property("textDocument").value<QQuickTextDocument *>() : nullptr) {
        // The raw text keeps no-break spaces but parts paragraphs with U+2029 and lines with
        // U+2028, so both are turned back into newlines.
        return editor->textDocument()
            ->toRawText()
            .replace(QChar::ParagraphSeparator, '\n')
            .replace(QChar::LineSeparator, '\n');
    }
    return read(field, "text").toString();
}

std::optional<QList<int>> Panel::numbers(int first, int count) const
{
    // Subtracting keeps a large count from overflowing `first + count`. With 5 inputs, 3 of them
    // from position 3 on are refused, as 3 > 2.
    if (!hasInput(first) || count > inputCount() - first)
        return std::nullopt;
    QList<int> values;
    for (int position = first; position < first + count; ++position) {
        const std::optional<int> value = parseNumberField(input(position));
        if (!value)
            return std::nullopt;
        values << *value;
    }
    return values;
}

std::optional<QList<int>> Panel::numbersOrReveal(int first, int count) const
{
    // Stops at the last input, so a count that reaches too far logs no warning here; `numbers`
    // then returns nothing for it.
    for (int position = first; hasInput(position) && position - first < count; ++position) {
        if (!parseNumberField(input(position))) {
            reveal(m_inputs[position]);
            break;
        }
    }
    return numbers(first, count);
}

void Panel::setInput(int position, const QString &text) const
{
    write(m_inputs.value(position), "text", text);
}

void Panel::clearInputs() const
{
    for (QQuickItem *input : m_inputs)
        write(input, "text", QString());
}

void Panel::setInputsEditable(bool editable) const
{
    for (QQuickItem *input : m_inputs)
        write(input, "readOnly", !editable);
}

void Panel::watchInputs(const std::function<void()> &changed) const
{
    // The fields' classes are private to Qt, so their signal can only be reached by name.
    auto *mapper = new QSignalMapper(m_item);
    for (QQuickItem *input : m_inputs) {
        mapper->setMapping(input, input);
        QObject::connect(input, SIGNAL(textChanged()), mapper, SLOT(map()));
    }
    // The callback takes no argument, so it is not told which input changed. Each call makes a
    // mapper of its own that lives as long as the item, so a second callback runs beside the
    // first.
    QObject::connect(mapper, &QSignalMapper::mappedObject, m_item, changed);
}

int Panel::selectedIndex(int dropdown) const
{
    // A missing drop-down reads as 0, which is also the index of a first option.
    return read(m_dropdowns.value(dropdown), "currentIndex").toInt();
}

QString Panel::selectedText(int dropdown) const
{
    return read(m_dropdowns.value(dropdown), "currentText").toString();
}

void Panel::select(int dropdown, int index) const
{
    write(m_dropdowns.value(dropdown), "currentIndex", index);
}

void Panel::setOptions(int dropdown, const QStringList &options) const
{
    write(m_dropdowns.value(dropdown), "model", options);
}

bool Panel::isToggleOn(int position) const
{
    return read(m_toggles.value(position), "checked").toBool();
}

void Panel::setPicture(int button, const QString &glyph) const
{
    write(m_buttons.value(button), "glyph", glyph);
}

} // namespace gm
