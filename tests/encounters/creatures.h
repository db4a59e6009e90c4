/*
 * Builds a catalogue row from a name and a rating, with fixed text in the other twelve columns.
 */
#pragma once

#include "catalogue/enemy_entry.h"

namespace gm::test {

/// A made-up catalogue row.
constexpr EnemyEntry creature(QUtf8StringView name, QUtf8StringView cr = "1/2")
{
    return {name,      cr,    "expert", "-",    "N",    "large", "vermin",
            "subtype", "Sky", "Akiton", "warm", "pair", "AA2",   "3 54"};
}

} // namespace gm::test
