/*
 * Turns the class, race and theme numbers of a sent character into names. Each table is indexed
 * directly by the sent number, and nameAt does the bounds check for all three. The array sizes are
 * deduced, so a name added at the end needs no other change here.
 */
#include "import/name_tables.h"

#include <array>
#include <span>

namespace gm {
namespace {

// A name's position is the number that senders write for it, so names are only ever appended.
// clang-format off
constexpr std::array classes{
    "--", "Envoy", "Mechanic", "Mystic", "Operative", "Solarian", "Soldier", "Technomancer",
    "Biohacker", "Vanguard", "Witchwarper",
};

// Position 8 is "Ysoki" and 9 is "Aasimar", where a second alphabetical run begins. Sorting the
// whole table would give existing numbers other names.
constexpr std::array races{
    "--", "Android", "Human", "Kasatha", "Lashunta (Da)", "Lashunta (Ko)", "Shirren", "Vesk",
    "Ysoki", "Aasimar", "Amrantah", "Anassanoi", "Astrazoan", "Bantrid", "Barathu", "Bear",
    "Bolida", "Borai", "Brakim", "Brenneri", "Cephalume", "Contemplative", "Copaxi", "Damai",
    "Dirindi", "Draelik", "Dragonkin", "Dromada", "Drow", "Dwarf", "Elebrian", "Elf", "Embri",
    "Endiffian", "Espraksa", "Ferran", "Fromian", "Ghibrani (Husk)", "Ghibrani (Membrane)",
    "Ghoran (Oakling)", "Ghoran (Sapling)", "Gnome (Bleachling)", "Gnome (Feychild)", "Goblin",
    "Gosclaw", "Gray", "Haan", "Half-Elf", "Halfling", "Half-Orc", "Hanakan", "Hobgoblin", "Hortus",
    "Ifrit", "Ijtikri", "Ikeshti", "Ilthisarian", "Imago", "Instar", "Izalguun", "Kalo", "Kanabo",
    "Kayal", "Khizar", "Kiirinta", "Kish", "Maraquoi", "Morlamaw", "Neskinti", "Nuar", "Orc",
    "Oread", "Osharu", "Pahtra", "Phentomite", "Quorlu", "Ramiyel", "Raxilite", "Reptoid ",
    "Ryphorian", "Sarcesian", "Sazaron", "Screedreep", "Scyphozoan", "Selamid", "Seprevoi",
    "Shakatla", "Shatori", "Shimreen", "Shobhad", "Skittermander", "Spathinae", "SRO", "Stellifera",
    "Strix", "Suli", "Svartalfar", "Sylph", "Telia", "Tiefling", "Trinir", "Trox", "Undine", "Urog",
    "Varculak", "Verthani", "Vilderaro", "Vlaka", "Witchwyrd", "Woioko (Deepborn)",
    "Woioko (Floatborn)", "Wrikreechee",
};

// "themeless" holds position 10 in the middle of the table, apart from the "--" at 0. Both are
// ordinary entries to the lookup.
constexpr std::array themes{
    "--", "Ace Pilot", "Bounty Hunter", "Icon", "Mercenary", "Outlaw", "Priest", "Scholar",
    "Spacefarer", "Xenoseeker", "themeless", "Athlete", "Battle medic", "Biotechnician",
    "Career Trooper", "Colonist", "Corporate Agent", "Cult Hunter", "Cultist", "Cyberborn",
    "Death-Touched", "Diplomat", "Dragonblood", "Dream Prophet", "Esper", "Gladiator", "Grifter",
    "Guard", "Law Officer", "Noble Scion", "Paranormal Investigator", "Roboticist", "Sensate",
    "Solar Disciple", "Space Pirate", "Starwalker", "Street Rat", "Tempered Pilgram", "Tinker",
    "Wild Warden", "Xenoarchaeologist ",
};
// clang-format on

QString nameAt(std::span<const char *const> table, int index)
{
    // std::ssize is signed, so the comparison with an int needs no conversion to unsigned. Of the
    // 11 classes, index 10 gives "Witchwarper", while 11 and -1 give an empty text.
    return index >= 0 && index < std::ssize(table) ? table[index] : "";
}

} // namespace

// A number outside the table is no failure for the caller: the import goes on with an empty class.
QString clasePersonaje(int index)
{
    return nameAt(classes, index);
}

// line_map.cpp stores this function and its two siblings as pointers in one table, so all three
// have to keep the same signature.
QString razaPersonaje(int index)
{
    return nameAt(races, index);
}

QString themePersonaje(int index)
{
    return nameAt(themes, index);
}

} // namespace gm
