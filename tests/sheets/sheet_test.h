/*
 * Describes the four kinds of sheet as data and gives the sheet tests a shared fixture.
 * startWith() writes the entry files and their index before the application opens the campaign;
 * the other helpers then page, save, leave and roll through the controls on screen. The tests
 * compare files with blankLines() and numberedLines(), so the line counts below must match the
 * stored format.
 */
#pragma once

#include "support/app_rig.h"

namespace gm::test {

/// What the tests know of one kind of sheet.
struct Sheet
{
    QString tile, newButton, folder, frame;
    QStringList pages;
    /// The file's length, and the run of its lines that are edited in a dialog.
    int lineCount, firstTextLine, textCount;
    bool hasSaveButton;

    QStringList blankLines() const
    {
        // The lines start out as empty strings; only the dialog texts have a placeholder.
        QStringList lines(lineCount);
        std::fill_n(lines.begin() + firstTextLine, textCount, "...");
        return lines;
    }

    /// Every line a different number.
    QStringList numberedLines() const
    {
        QStringList lines;
        // Counts from 1, so the line at index 22 holds "23".
        for (int line = 1; line <= lineCount; ++line)
            lines << QString::number(line);
        return lines;
    }
};

// clang-format off
inline const Sheet playerSheet{"Players", "New player", "Players", "canvasFicha",
    {"canvasFicha1", "canvasFicha2", "canvasFicha3"}, 152, 22, 2, true};
inline const Sheet npcSheet{"NPCs", "New NPC", "NPC", "canvasFicha",
    {"canvasFicha1", "canvasFicha2", "canvasFicha3"}, 152, 22, 2, true};
inline const Sheet droneSheet{"Drones", "New drone", "Drone", "canvasDrone",
    {"canvasDroneBasico", "canvasDroneAtaque"}, 56, 22, 2, false};
inline const Sheet starshipSheet{"Starships", "New starship", "Starship", "canvasStarship",
    {"canvasStarshipBasico", "canvasStarshipBasico2", "canvasStarshipAtaque"}, 64, 0, 27, false};
// clang-format on

class SheetTest : public AppTest, public testing::WithParamInterface<Sheet>
{
public:
    static std::string folderName(const testing::TestParamInfo<Sheet> &info)
    {
        return info.param.folder.toStdString();
    }

protected:
    // Fixtures run by TEST_F have no parameter and must pass their sheet, because GetParam() may
    // not be called there. The member is a reference, so the sheet has to outlive the test.
    explicit SheetTest(const Sheet &tested = GetParam())
        : sheet(tested)
    {
    }

    const Sheet &sheet;

    QString file(const QString &entry) const
    {
        return "Saga/" + sheet.folder + '/' + entry + ".data";
    }

    /// Starts in the sheet's index, which lists these entries.
    void startWith(const std::map<QString, QStringList> &entries = {})
    {
        QString list;
        // The map is sorted by name, so the index lists the entries in that order, not in the
        // order written by the test.
        for (const auto &[entry, lines] : entries) {
            list += entry + '\n';
            data.write(file(entry), (lines.join('\n') + '\n').toUtf8());
        }
        data.write("Saga/" + sheet.folder + ".data", list.toUtf8());
        startInCampaign();
        tap(sheet.tile);
    }

    QStringList shownPages() const
    {
        QStringList pages = sheet.pages;
        pages.removeIf([this](const QString &page) { return !item(page)->isVisible(); });
        return pages;
    }

    void goToLastPage()
    {
        for (int page = 1; page < sheet.pages.size(); ++page)
            tap("Next page");
    }

    void leave()
    {
        // From the last of three pages it takes three taps. The page count bounds the loop, so a
        // refused Back cannot keep it going for ever.
        for (int page = 0; page < sheet.pages.size() && top() == sheet.frame; ++page)
            tap("Back");
    }

    void saveAndLeave()
    {
        if (sheet.hasSaveButton)
            tap("Save");
        leave();
    }

    QString roll(const QString &button, const QList<qint64> &shown)
    {
        random.script(shown);
        tap(button);
        return takeMessage();
    }

    /// Expects the dice drawn by the last roll to have had these faces.
    void expectDice(const QList<int> &faces) const
    {
        QList<ScriptedRandom::Range> ranges;
        // The upper end is one past the highest face: a die of 20 faces is the range {1, 22 - 1},
        // that is {1, 21}.
        for (const int count : faces)
            ranges.append({1, count + 1});
        EXPECT_EQ(random.draws(), ranges);
    }
};

} // namespace gm::test
