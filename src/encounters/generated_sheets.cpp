/*
 * Turns a drawn group, or the label texts of result cards, into character sheets ready to be
 * stored as files. Both ways fill a list of lines by field position and leave the other lines
 * empty. freeName then picks a file name that no earlier sheet of the same batch has.
 */
#include "encounters/generated_sheets.h"

#include "encounters/result_card.h"
#include "sheets/character_layout.h"

#include <algorithm>

namespace gm {
namespace {

using namespace character;

// Both end among the spells, which a reader then leaves empty.
constexpr int groupSheetLineCount = 148;
constexpr int cardSheetLineCount = 149;

/// The line of the sheet that each label of a card is stored on.
constexpr Input lineOfLabel[card::labelCount] = {sheetNameField, levelField, themeField,
                                                 sizeField,      raceField,  sourceField};

/// `name`, or else `name` + `separator` + the first number from 2 that is free.
QString freeName(const QString &name, const QString &separator, const QList<CreatureFile> &chosen,
                 const std::function<bool(const QString &)> &isOnDisk = nullptr)
{
    // The lambda below captures this by reference, so each test sees the latest candidate.
    QString candidate = name;
    const auto isTaken = [&] {
        return std::ranges::count(chosen, candidate, &CreatureFile::name) > 0
            || (isOnDisk && isOnDisk(candidate));
    };
    // The number is added to the original name, not to the last candidate: "Orc", "Orc 2", "Orc 3"
    // with a space as separator.
    for (int k = 2; isTaken(); ++k)
        candidate = name + separator + QString::number(k);
    return candidate;
}

} // namespace

QList<CreatureFile> sheetsFromGroup(const Creatures &group)
{
    QList<CreatureFile> sheets;
    for (const EnemyEntry *creature : group) {
        QStringList lines(groupSheetLineCount);
        lines[sheetNameField] = creature->creatureName.toString();
        lines[levelField] = creature->cr.toString();
        lines[sizeField] = creature->size.toString();
        lines[raceField] = creature->type.toString();
        lines[sourceField] = creature->source.toString() + ' ' + creature->page.toString();
        // Only the file name gets a number; the name line inside the sheet stays as in the
        // catalogue. Names on disk are not consulted here.
        sheets.append({freeName(lines[sheetNameField], " ", sheets), lines});
    }
    return sheets;
}

QList<CreatureFile> sheetsFromCards(const QStringList &labels,
                                    const std::function<bool(const QString &)> &isOnDisk)
{
    QList<CreatureFile> sheets;
    // The labels form one flat list with card::labelCount entries for each card; an incomplete run
    // at the end is ignored.
    for (qsizetype first = 0; first + card::labelCount <= labels.size();
         first += card::labelCount) {
        QStringList lines(cardSheetLineCount);
        // Cuts the caption off the front of each label, so that only the value is stored.
        for (int label = 0; label < card::labelCount; ++label)
            lines[lineOfLabel[label]] = labels[first + label].mid(card::captionLength[label]);
        // With "Orc" on disk, two cards named Orc become "Orc2" and "Orc3", since the first is
        // already in `sheets` when the second is named.
        sheets.append({freeName(lines[sheetNameField], "", sheets, isOnDisk), lines});
    }
    return sheets;
}

} // namespace gm
