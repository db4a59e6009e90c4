#pragma once

#include <QValidator>

namespace gm {

/// Keeps a field to one line, since its text is one line of a file: a pasted break becomes a
/// blank. A numeric field takes any text too, but only an integer (or nothing) is acceptable.
class LineValidator : public QValidator
{
    Q_OBJECT
    Q_PROPERTY(bool numeric MEMBER m_numeric NOTIFY changed)

public:
    using QValidator::QValidator;

    State validate(QString &text, int &cursor) const override;

private:
    bool m_numeric = false;
};

} // namespace gm
