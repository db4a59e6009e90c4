/*
 * Flattens line breaks, then grades the text.
 */
#include "ui/line_validator.h"

#include "platform/numbers.h"

namespace gm {

QValidator::State LineValidator::validate(QString &text, int &cursor) const
{
    // Each CRLF before the cursor becomes one character shorter.
    cursor -= int(text.left(cursor).count("\r\n"));
    text.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    return !m_numeric || parseNumberField(text) ? Acceptable : Intermediate;
}

} // namespace gm
