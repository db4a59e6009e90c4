/*
 * Supplies the campaign that the layout tests open, written straight into the data folder as the
 * app's own files. Each text below is one file, with a bar for every line break, and
 * writeSampleCampaign puts it under each name of its section. The values mix very short, very long
 * and empty ones to strain the layout. The tests find entries by these names, so a name changed
 * here must change there too.
 */
#include "layout/sample_campaign.h"

namespace gm::test {
namespace {

/// A file from lines that are written here with "|" between them.
QByteArray file(QString lines)
{
    // Turns "a|b" into "a\nb\n", and two bars in a row into an empty line. A "~" stays as it is,
    // so a text of several lines still fills one line of the file.
    return (lines.replace('|', '\n') + '\n').toUtf8();
}

// Lines count by position, so an empty value keeps its bar. An attack takes eight lines and a
// spell four. Of the 33 bars in the middle, one ends the fourth attack and the other 32 are four
// empty attacks, which makes eight before the spells begin. The effect of "Chain surge" has to
// stay too long for its field, since a test relies on that.
const QString character =
    "Kessa Vorn|5|Operative|Ace Pilot|Medium|Human|40 ft|28 / 35|34 / 34|+6|Core|"
    "10|19|12|14|9|13|2|8|3|18|19|"
    "Flew blockade runs over Tarsus until the Combine took her ship.~Owes the wrong people "
    "12,000 credits.|"
    "Flight suit, grappler, two healing serums~Forged dock pass~A key that fits nothing, yet|"
    "Laser pistol|Fire|8|2|4|80|1|4|Static arc pistol with a folding stock|Electricity|8|1|6|50|2|"
    "100|Survival knife|Slashing|7|1|4||||Frag grenade|Piercing|3|2|6|20||"
    + QString(4 * 8 + 1, '|')
    + "Missiles of unerring force, greater|1|2|Two missiles deal 1d4+1 force damage each to any "
      "target in range, three as a full action|"
      "Chain surge|3|1, more after a long rest|A bolt deals 6d6 electricity to one target, then "
      "leaps to as many others as she has levels, none further than 30 ft from the last. Each of "
      "those takes half, or nothing on a Reflex save. Robots and drones that fail are stunned "
      "until the end of her next turn, and any lamp they carry burns out. In water or on a bare "
      "metal deck the bolt reaches twice as far and does not tell friend from foe, as Brakka can "
      "attest. It cannot leap through a closed door or a force field. Cast from a higher slot, it "
      "gains 2d6 and two more targets for each level, and she may spare one ally in its path.|"
      "Holographic double|1|3|An image that moves as she does|"
      "Jolt|0|At will|1d3 electricity by touch";

// The empty value among the abilities keeps its place between two bars. The last eight values are
// a single attack, in the same order as a character's.
const QString drone =
    "Sprocket|4|Hover|Tibb Anders|Tiny|Perception, Stealth|30 ft|Fly 30 ft|40 / 40|+3|Darkvision|"
    "6|17||6|8|6|0|7|1|15|16|Flight system, weapon mount, camera|Beeps when it lies.|"
    "Pulse caster|Shock|6|1|4|30|1|4";

// Each weapon at the end takes four lines. The first two leave their fourth empty; the third fills
// it with 10.
const QString starship =
    "48 / 55|Forward 10, port 10, starboard 10, aft 10|None|11|10|Good, turn 1|3|"
    "Halden Works Kestrel|Explorer|Medium|Pulse Green, 150|Medical supplies, one sealed crate|"
    "A patched courier with a famous name painted over.~The galley smells of coolant.|"
    "M10|Basic|Mk 3|Mk 3|Duonode|Medium range|Biometric locks|Cargo hold, escape pods|Common|"
    "Oru Tal|Kessa Vorn|Tibb Anders|Brakka|Sister Ymir|"
    "5|3|0||5|3|0|-1|5|4|2|1|-2|"
    "Light laser cannon|2|4||Coilgun|4|4||Heavy torpedo|5|8|10";

// Joined by "~", so the forty days are one long line of the file.
QString fortyLines()
{
    QStringList lines;
    for (int day = 1; day <= 40; ++day)
        lines << QString("Day %1: the relay repeats its signal, a little weaker than before.")
                     .arg(day);
    return lines.join('~');
}

} // namespace

QString veryLongName()
{
    // The phrase has 55 characters, so four of them give 220, enough to cut 200 from. It must stay
    // free of "/" and "|", because it serves both as a file name and as an entry in a list split
    // at bars.
    return QString("The long and disputed history of the treaty of Tarsus, ").repeated(4).left(200);
}

void writeSampleCampaign(const DataFolder &data)
{
    // Writes the list of names beside the folder and then one file per name, so list and files
    // cannot disagree. All names of a section get the same lines: every player's file holds Kessa
    // Vorn's sheet.
    const auto section = [&](const QString &folder, const QString &names, const QString &lines) {
        const QString path = "The Ashen Relay/" + folder;
        data.write(path + ".data", file(names));
        for (const QString &name : names.split('|'))
            data.write(path + '/' + name + ".data", file(lines));
    };
    // Only the first campaign gets files. The others are just names in the list, and the tour uses
    // "One-shots" to show empty sections.
    data.write("Campanna.data",
               file("The Ashen Relay|Salvage & Sorrow|One-shots|" + veryLongName()));
    section("Players", "Kessa Vorn|Brakka|Oru Tal|Sister Ymir|Tibb Anders", character);
    section("NPC", "Dockmaster Pell|The Broker", character);
    section("Drone", "Sprocket", drone);
    section("Starship", "Second Chance", starship);
    section("Encounters", "Ambush at dock 9", "Combine enforcer|Combine enforcer 2|Security robot");
    section("Events", "The relay goes dark",
            "Third night aboard the station|The comms spire, deck 41|Dockmaster Pell~A Combine "
            "agent in a technician's coat|Every screen shows the same eleven digits, then the "
            "power fails. Whoever reaches the spire first finds the door welded from inside.");
    section("Locations", "Tarsus Station",
            "High orbit over a dead world|A ring of nine docks round a hollow asteroid, always "
            "short of air and never of rumours.|Miners, smugglers, one tired judge|Dock 9 is "
            "not on any plan.");
    section("Help", "Fighting in zero gravity",
            "Movement|You drift until something stops you.|Pushing off a wall moves you at half "
            "speed in a straight line.|...");
    section("Rules", "Last stand",
            "At 0 hit points you may take one more action before you fall.|Dropping at once|Not "
            "twice in one fight|Brakka, dying, still pulls the airlock lever.");
    // Both notes hold the forty lines, so the one with the long name tests a long title and a long
    // page together.
    section("Notes", "Signal log|" + veryLongName(), fortyLines());
}

} // namespace gm::test
