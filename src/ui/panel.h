#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

class QQuickItem;

namespace gm {

/// A screen, page, dialog or row, with its elements by position in depth-first child order, shown
/// or hidden. A label is one text; an input is one input and two texts (hint, content); an icon
/// is nothing. The elements are those that the item held when the Panel was made.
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
    QQuickItem *inputItem(int position) const { return m_inputs.value(position); }
    void setInput(int position, const QString &text) const;
    void clearInputs() const;
    void setInputsEditable(bool editable) const;

    int dropdownCount() const { return int(m_dropdowns.size()); }
    int selectedIndex(int dropdown) const;
    QString selectedText(int dropdown) const;
    void select(int dropdown, int index) const;
    void setOptions(int dropdown, const QStringList &options) const;

    bool isToggleOn(int position) const;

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
};

} // namespace gm
