#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QQuickItem;

namespace gm {

/// A screen, page, dialog or row, with its elements by position in depth-first child order, shown
/// or hidden. A label is one text; an input is one input and two texts (hint, content); an icon
/// is nothing. The elements are those that the item held when the Panel was made.
///
/// A label that shows its text in another form declares `wholeText`, which is then read and set.
class Panel
{
public:
    explicit Panel(QQuickItem *item);

    QQuickItem *item() const { return m_item; }

    void show() const { setShown(true); }
    void hide() const { setShown(false); }
    void setShown(bool shown) const;
    bool isShown() const;

    /// Sets a property that the panel's QML declares, to tell it what to look like.
    void setState(const char *property, const QVariant &value) const;
    /// Calls a function that the panel's QML declares.
    void call(const char *function) const;

    int textCount() const { return int(m_texts.size()); }
    bool hasText(int position) const { return position >= 0 && position < textCount(); }
    QString text(int position) const;
    void setText(int position, const QString &text) const;
    /// The items behind the texts that are shown.
    QList<QQuickItem *> shownTextItems() const;
    QStringList shownTexts() const;

    int inputCount() const { return int(m_inputs.size()); }
    bool hasInput(int position) const { return position >= 0 && position < inputCount(); }
    QString input(int position) const;
    /// `count` inputs from `first` on, each read by `parseNumberField`. Nothing when one of them
    /// holds no integer or is not there.
    std::optional<QList<int>> numbers(int first, int count) const;
    /// As `numbers`, for a tap that would otherwise do nothing for no reason in sight: the first
    /// input that holds no integer is scrolled into view.
    std::optional<QList<int>> numbersOrReveal(int first, int count) const;
    QQuickItem *inputItem(int position) const { return m_inputs.value(position); }
    void setInput(int position, const QString &text) const;
    void clearInputs() const;
    void setInputsEditable(bool editable) const;
    /// Calls `changed` whenever the text of an input changes, typed or set.
    void watchInputs(const std::function<void()> &changed) const;

    int dropdownCount() const { return int(m_dropdowns.size()); }
    int selectedIndex(int dropdown) const;
    QString selectedText(int dropdown) const;
    void select(int dropdown, int index) const;
    void setOptions(int dropdown, const QStringList &options) const;

    bool isToggleOn(int position) const;
    void setPicture(int button, const QString &glyph) const;

private:
    struct Text
    {
        QQuickItem *item = nullptr;
        const char *property = "text";
    };

    void collect(QQuickItem *item);

    QQuickItem *m_item;
    QList<Text> m_texts;
    QList<QQuickItem *> m_inputs;
    QList<QQuickItem *> m_dropdowns;
    QList<QQuickItem *> m_toggles;
    QList<QQuickItem *> m_buttons;
};

} // namespace gm
