#pragma once

#include "ui/panel.h"

namespace gm {

/// A dialog whose first input holds what it asks for: a name, a code or a text under edit.
class InputDialog : public Panel
{
public:
    using Panel::Panel;

    QString value() const { return input(valueInput); }

    void showWith(const QString &value) const
    {
        setInput(valueInput, value);
        show();
    }

private:
    static constexpr int valueInput = 0;
};

} // namespace gm
