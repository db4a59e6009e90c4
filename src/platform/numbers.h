#pragma once

#include <QString>

#include <optional>

namespace gm {

/// A signed 32-bit decimal integer, blanks around it allowed. Nothing for any other text.
std::optional<int> parseInteger(QStringView text);

/// As `parseInteger`, but the empty text gives `whenEmpty`.
std::optional<int> parseNumberField(QStringView text, int whenEmpty = 0);

} // namespace gm
