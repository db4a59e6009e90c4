/*
 * Compiles the creature table into the program and hands out a view of it.
 */
#include "catalogue/enemy_entry.h"

namespace gm {
namespace {

constexpr EnemyEntry rows[] = {
#include "catalogue/rows.inc"
};

} // namespace

std::span<const EnemyEntry> enemyCatalogue()
{
    return rows;
}

} // namespace gm
