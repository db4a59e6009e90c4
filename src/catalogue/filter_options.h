#pragma once

#include "catalogue/enemy_entry.h"

#include <QStringList>

#include <array>

namespace gm {

/// A column that creatures can be filtered by.
struct FilterColumn
{
    QUtf8StringView EnemyEntry::*column;
    /// The first option, which admits every value.
    const char *anyOption;
};

constexpr std::array<FilterColumn, 4> filterColumns{{
    {&EnemyEntry::size, "Any Size"},
    {&EnemyEntry::type, "Any Criature Type"},
    {&EnemyEntry::environment, "Any Environment"},
    {&EnemyEntry::planet, "Any Planet"},
}};

/// The any-option, then the column's distinct texts in dictionary order.
QStringList filterOptions(std::span<const EnemyEntry> rows, const FilterColumn &filter);

} // namespace gm
