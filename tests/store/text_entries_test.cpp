/*
 * Checks how the entries made of texts are kept: one line of the file for each value, with line
 * breaks inside a value written as "~". The tests edit through the dialogs or put files in place
 * beforehand, then compare the file's bytes with the texts on screen. They also cover files with
 * too few or too many lines, very long runs without a blank, and saves that fail.
 */
#include "support/app_rig.h"
#include "support/file_size_limit.h"

#include <QTextOption>

namespace gm::test {
namespace {

class TextEntries : public AppTest
{
protected:
    /// The edit buttons of the view on screen, from the top.
    QStringList editButtons() const
    {
        QStringList names;
        for (QQuickItem *button : controls())
            names << accessibleName(button);
        // Keeps the names that contain "Edit " and so drops the other buttons, such as "Back".
        return names.filter("Edit ");
    }
};

TEST_F(TextEntries, EachEditButtonStoresItsOwnLineAtOnce)
{
    // `firstValue` is the index of the first value among the texts of the view, and `values` is
    // the number of lines in the file. A note has one value, at text 3.
    const struct
    {
        QString tile, newButton, folder, view;
        int firstValue, values;
    } kinds[] = {
        {"Events", "New event", "Events", "canvasEvent", 9, 4},
        {"Locations", "New location", "Locations", "canvasLocation", 9, 4},
        {"Player help", "New help text", "Help", "canvasHelp", 9, 4},
        {"My Rules", "New rule", "Rules", "canvasRules", 11, 4},
        {"Notes", "New note", "Notes", "canvasNotes", 3, 1},
    };
    startInCampaign();
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.folder.toStdString());
        const QString file = "Saga/" + kind.folder + "/Entry.data";
        tap(kind.tile);
        name(kind.newButton, "Entry");
        // A new entry's file is empty until Back writes "..." for each value left alone.
        EXPECT_EQ(data.read(file), "");
        tap("Back");
        EXPECT_EQ(data.read(file), QByteArray("...\n").repeated(kind.values));

        tap("Entry");
        const QStringList buttons = editButtons();
        ASSERT_EQ(buttons.size(), kind.values);
        QByteArray expected;
        for (const QString &button : buttons) {
            // The label in the text shows which line each button wrote. The line break is stored
            // as "~", and a typed "~" is stored as it is, so on reopening both come back as line
            // breaks.
            edit(button, button + "\n<i>ñ</i>\u00A0~");
            expected += button.toUtf8() + "~<i>\xC3\xB1</i>\xC2\xA0~\n";
        }
        // Read before Back is tapped, so the edits alone must have saved the file.
        EXPECT_EQ(data.read(file), expected);

        tap("Back");
        tap("Entry");
        for (int i = 0; i < kind.values; ++i)
            EXPECT_EQ(panel(kind.view).text(kind.firstValue + i),
                      buttons[i] + "\n<i>ñ</i>\u00A0\n");
        tap("Back");
        tap("Back");
    }
}

TEST_F(TextEntries, AShortOrLongFileOpensAndAMissingOneDoesNot)
{
    // Carriage returns are not part of the names, or the rows could not be tapped by them.
    data.write("Saga/Events.data", "Long\r\nShort\r\nMissing\r\n");
    data.write("Saga/Events/Long.data",
               "\xEF\xBB\xBF"
               "1\r\n2\r\n3\r\n4\r\n5\r\n");
    data.write("Saga/Events/Short.data", "only");
    startInCampaign();
    tap("Events");
    for (const QString event : {"Long", "Short"}) {
        tap(event);
        tap("Back");
    }
    // Back writes the file even without an edit: the byte order mark, the carriage returns and the
    // fifth line go.
    EXPECT_EQ(data.read("Saga/Events/Long.data"), "1\n2\n3\n4\n");
    // One line was there, so three empty ones are added to make four.
    EXPECT_EQ(data.read("Saga/Events/Short.data"), "only\n\n\n\n");

    tap("Missing");
    EXPECT_EQ(shown(), QStringList{"canvasIndice"});
}

TEST_F(TextEntries, ALongRunWithNoBlankIsKeptFromWrappingAtWordsAndStoredUnchanged)
{
    // Each rocket takes two UTF-16 units, so the run from the "x" on has 1 + 1200 + 2000 = 3201
    // units, and no-break spaces do not end it.
    const QString text = "Some words x" + QString("🚀").repeated(600) + QString(2000, u'\u00A0');
    data.write("Saga/Notes.data", "Run\n");
    data.write("Saga/Notes/Run.data", text.toUtf8());
    startInCampaign();
    tap("Notes");
    tap("Run");
    const QString drawn = panel("canvasNotes").shownTextItems()[3]->property("text").toString();
    // Zero-width spaces cut the drawn text into pieces. No cut may fall inside a surrogate pair,
    // and without the cuts the text must be the stored one.
    for (const QString &piece : drawn.split(u'\u200B'))
        EXPECT_TRUE(piece.size() < 1000 && piece.isValidUtf16());
    EXPECT_EQ(QString(drawn).remove(u'\u200B'), text);

    tap("Edit Text");
    const auto wrapMode = [this] { return control("Text")->property("wrapMode").toInt(); };
    EXPECT_EQ(wrapMode(), QTextOption::WrapAnywhere);
    tap("Done");
    EXPECT_EQ(data.lines("Saga/Notes/Run.data"), QStringList{text});

    tap("Edit Text");
    // This is 1000 characters long too, but with a blank after every word, so wrapping at words
    // comes back: the run counts, not the length.
    type(QString("word ").repeated(200));
    EXPECT_EQ(wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(TextEntries, AFailedSaveSaysSoAndKeepsTheViewItsEditsAndTheOldFile)
{
    startInCampaign();
    tap("Notes");
    name("New note", "Plan");
    edit("Edit Text", "old");
    {
        // "old" and its line feed take 4 bytes and fit; the new text takes 25 and does not.
        const FileSizeLimit fullDisk(5);
        edit("Edit Text", "a text that does not fit");
        EXPECT_EQ(takeMessage(), "Could not save");
        tap("Back");
        EXPECT_EQ(takeMessage(), "Could not save");
    }
    EXPECT_EQ(shown(), QStringList{"canvasNotes"});
    EXPECT_EQ(data.read("Saga/Notes/Plan.data"), "old\n");

    // With the limit lifted, Back saves the edit that the view has kept, and nothing has to be
    // typed again.
    tap("Back");
    EXPECT_EQ(data.read("Saga/Notes/Plan.data"), "a text that does not fit\n");
}

} // namespace
} // namespace gm::test
