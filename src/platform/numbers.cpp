#include "platform/numbers.h"

namespace gm {

std::optional<int> parseInteger(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt() stops reading at a NUL and calls the number before it good.
    return ok && !text.contains(QChar::Null) ? std::optional(value) : std::nullopt;
}

std::optional<int> parseNumberField(QStringView text, int whenEmpty)
{
    return text.isEmpty() ? whenEmpty : parseInteger(text);
}

} // namespace gm
