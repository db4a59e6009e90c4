#pragma once

#include <QString>

#include <optional>

namespace gm {

/// What a step of the import gives: its value, or the reason, for the log, why there is none.
template <typename Value>
struct Outcome
{
    std::optional<Value> value = {};
    QString failure = {};
};

} // namespace gm
