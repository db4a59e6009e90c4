pragma Singleton

import QtQuick

// How the ten sections of a campaign look, by the section numbers that the handlers take.
QtObject {
    enum Kind { None, Player, Npc, Encounter, Event, Location, Help, Rule, Note, Drone, Starship }

    readonly property list<string> glyphs: [
        "", Icons.player, Icons.npc, Icons.encounter, Icons.event, Icons.location, Icons.help,
        Icons.rule, Icons.note, Icons.drone, Icons.starship
    ]
    readonly property list<string> menuNames: [
        "", qsTr("Players"), qsTr("NPCs"), qsTr("Encounters"), qsTr("Events"), qsTr("Locations"),
        qsTr("Player help"), qsTr("My Rules"), qsTr("Notes"), qsTr("Drones"), qsTr("Starships")
    ]
    readonly property list<string> entryNames: [
        "", qsTr("player"), qsTr("NPC"), qsTr("encounter"), qsTr("event"), qsTr("location"),
        qsTr("help text"), qsTr("rule"), qsTr("note"), qsTr("drone"), qsTr("starship")
    ]
}
