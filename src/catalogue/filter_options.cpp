/*
 * Builds the option texts of one filter from the values that the creatures have in its column.
 */
#include "catalogue/filter_options.h"

#include "platform/compare_text.h"

namespace gm {

QStringList filterOptions(std::span<const EnemyEntry> rows, const FilterColumn &filter)
{
    QStringList options;
    for (const EnemyEntry &row : rows)
        options << (row.*filter.column).toString();
    options.removeDuplicates();
    sortTexts(options);
    // Added after the sort, so that it stays at position 0.
    options.prepend(filter.anyOption);
    return options;
}

} // namespace gm
