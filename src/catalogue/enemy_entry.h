#pragma once

#include <QString>

#include <span>

namespace gm {

/// One creature of the built-in catalogue.
struct EnemyEntry
{
    QUtf8StringView creatureName, cr, combatType, description, alignment, size, type, subtype,
        environment, planet, climate, organization, source, page;
};

/// The whole table, in table order.
std::span<const EnemyEntry> enemyCatalogue();

} // namespace gm
