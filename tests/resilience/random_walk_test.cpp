/*
 * Drives the app with random taps, keys and texts until it has been on every screen and made every
 * kind of deletion, checking after each step that there is a way on and that the lists match the
 * disk. One seeded generator makes all the choices, so a seed repeats its walk. Each step mostly
 * uses a control that has been used little in its place, which pushes the walk towards new ground.
 * Goals are struck off as they are reached, and the last steps are kept for the report of a
 * failure.
 */
#include "resilience/listed_files.h"
#include "support/app_rig.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include <unistd.h>

namespace gm::test {
namespace {

// clang-format off
const QStringList awkwardTexts = {
    "", " ", ".", "..", "...", "../x", "a/b", "a\\b", "A", "a", "A.data", ".data", "Temp",
    "Campanna.data", "Back", "R&D <b>x", " Ñandú 🚀 ", "e\u0301", "\u202Eשלום", "\uFEFFmark",
    "one\ntwo", "one\r\ntwo\r", "one\u2028two", "\t", "~", "a~~b~", "%1 %s", "*?[#+]", ":/",
    QString("a") + QChar() + "b", QString(241, 'x'), QString(242, 'x'), QString(100, u'語'),
    QString("long text ").repeated(300),
};
const QStringList awkwardNumbers = {
    "", "0", "-1", "-", "+3", " 7 ", "1.5", "1e3", "٣", "20", "30", "1000", "1001", "2147483647",
    "-2147483648", "2147483648",
};
const QKeyCombination keys[] = {
    Qt::Key_Escape, Qt::Key_Back, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab,
    Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down, Qt::Key_End, Qt::Key_Backspace, Qt::Key_A, Qt::Key_7,
    Qt::CTRL | Qt::Key_V, Qt::CTRL | Qt::Key_Z,
};
// clang-format on

const QSize windowSizes[] = {{270, 480}, {240, 520}, {300, 400}};
/// How often a choice is made, against 1 for the rest, so that the walk gets to the deep screens.
const QHash<QString, double> frequencies = {
    {"Back", 0.4},           {"Cancel", 0.3}, {"Close", 0.3},    {"Delete campaign", 0.3},
    {"Hold to delete", 0.4}, {"Quit", 0.3},   {"Difficulty", 3}, {"Calculate", 3},
};

// A variable that is set but holds no number gives 0, not the fallback.
int setting(const char *variable, int fallback)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

// Accepts null, because the window may have no focus object.
bool isField(const QObject *item)
{
    return item && (item->inherits("QQuickTextField") || item->inherits("QQuickTextArea"));
}

bool isRow(const QQuickItem *control)
{
    return control->property("relay").isValid();
}

/// Controls of which a screen has many count as one choice, or they would crowd out its buttons.
QString choiceOf(QQuickItem *control)
{
    const QString name = AppRig::accessibleName(control);
    // Fields and rows are sorted out before names are looked at: an entry can itself be called
    // "Back", one of the awkward texts, and must still count as a row.
    if (isField(control))
        return "field";
    if (isRow(control))
        return "row";
    // Comes before the test for filters, so that a control with a frequency of its own is not lost
    // among them.
    if (frequencies.contains(name))
        return name;
    if (control->inherits("QQuickComboBox") || control->property("checkable").toBool())
        return "filter";
    return control->parentItem()->parentItem()->inherits("QQuickListView") ? "option" : name;
}

/// GM_WALK_STEPS and GM_WALK_SEED in the environment give a longer walk, or another one.
class RandomWalk : public AppTest
{
protected:
    void restart()
    {
        note("start");
        start(pick(windowSizes));
        m_hasQuit = false;
        // Connected after start(), so that it is the manager now running that reports the quit.
        QObject::connect(&gameManager(), &GameManager::quitRequested, [this] { m_hasQuit = true; });
    }

    /// Every screen and dialog, and the deletion of a campaign and of each kind of entry.
    void setGoals()
    {
        // Read from the scene, so a new screen becomes a goal by itself. Having a "canGoBack"
        // property is what marks a layer as one.
        for (const QQuickItem *layer : item(sceneRootName)->childItems()) {
            if (layer->property("canGoBack").isValid())
                goals << layer->objectName();
        }
        goals << "delete campaign";
        for (const KindInfo &info : allKinds())
            goals << QString("delete ") + info.folder;
    }

    void step()
    {
        // Out of 1000 rolls, 1 restarts, 3 escape to the start, 76 press a key, 30 tap at some
        // point and 890 use a control.
        const int roll = m_dice.bounded(1000);
        if (m_hasQuit || roll < 1)
            restart();
        else if (roll < 4)
            escapeToTheStart();
        else if (roll < 80)
            pressAnyKey();
        else if (roll < 110)
            tapAnywhere();
        else
            use(leastUsedControl());

        // Leaves only this function; the loop in the test notices the failure and ends the walk.
        ASSERT_FALSE(controls().isEmpty()) << "a dead end";
        goals.remove(top());
        expectRowsToMatchTheDisk();
    }

    void escapeToTheStart()
    {
        note("escape to the start");
        // The number of presses is fixed, so a screen that Escape cannot leave is reported instead
        // of looping for ever.
        for (int presses = 0; presses < 12; ++presses)
            press(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"canvasInicio"}) << "a dead end";
    }

    const int seed = setting("GM_WALK_SEED", 4);
    QSet<QString> goals;
    QStringList lastSteps;

private:
    // The choices must not be empty, as there would be no valid index to draw.
    template <typename Choices>
    std::ranges::range_value_t<Choices> pick(const Choices &choices)
    {
        return choices[m_dice.bounded(int(std::size(choices)))];
    }

    bool oneIn(int n) { return m_dice.bounded(n) == 0; }

    void note(const QString &what)
    {
        // Long texts are cut and old steps dropped, to keep the report of a failure readable.
        lastSteps << what.left(100);
        if (lastSteps.size() > 20)
            lastSteps.removeFirst();
    }

    /// Empty outside a section.
    QString sectionFolder() const
    {
        const KindInfo *info = kindInfo(item("canvasIndice")->property("section").toInt());
        return info ? info->folder : "";
    }

    QQuickItem *leastUsedControl()
    {
        // These two screens serve all kinds of entry. Counting their uses per section makes the
        // walk try them for each kind, not just for the first one it meets.
        const bool servesAllKinds = top() == "canvasIndice" || top() == "canvasCrearGenerico";
        const QString place = top() + (servesAllKinds ? sectionFolder() : "") + ": ";
        // A sorted map, because the loop below draws a number per choice: a hash could change the
        // order from run to run, and the seed would no longer repeat the walk.
        QMap<QString, QList<QQuickItem *>> choices;
        for (QQuickItem *control : controls())
            choices[choiceOf(control)] << control;

        QString chosen;
        double fewest = qInf();
        for (const QString &choice : choices.keys()) {
            // The random part is below 3, so the order varies but neglected choices catch up: 5
            // uses can win against 3, as 5.1 against 5.5, but never against 2.
            const double uses = m_uses[place + choice] + m_dice.bounded(3.0);
            if (uses < fewest)
                std::tie(chosen, fewest) = std::pair(choice, uses);
        }
        m_uses[place + chosen] += 1 / frequencies.value(chosen, 1);
        QQuickItem *control = pick(choices[chosen]);
        note(place + accessibleName(control));
        return control;
    }

    void use(QQuickItem *control)
    {
        const QString screen = top();
        if (control->inherits("QQuickDelayButton")) {
            goals.remove("delete " + sectionFolder());
            holdDelete();
            // A completed hold must lead back to the list, with no message on top.
            EXPECT_EQ(shown(), QStringList{"canvasIndice"});
        } else if (oneIn(25)) {
            note("  twice");
            scrollIntoView(control);
            const QPointF centre = control->mapToScene(control->boundingRect().center());
            // The first click may already change the screen, so the second can land on something
            // else. That is the point, and no particular outcome is expected.
            QTest::mouseDClick(&window(), Qt::LeftButton, {}, centre.toPoint());
            settle();
        } else if (isRow(control)) {
            tap(control);
            EXPECT_FALSE(shown().contains(screen)) << "a listed name did not open";
        } else {
            // Asked before the tap, which may replace the screen and the control with it.
            const bool wasField = isField(control);
            tap(control);
            if (screen == "canvasEliminarCampanna" && top() == "canvasInicio")
                goals.remove("delete campaign");
            // Types if a field was tapped or a new screen has put the focus in one. A field that
            // merely kept its focus is left alone.
            if (isField(window().focusObject()) && (wasField || top() != screen))
                typeAnything();
        }
    }

    void typeAnything()
    {
        const bool isNumeric = window().focusObject()->property("numeric").toBool();
        QString text = QString::number(1 + m_dice.bounded(12));
        // A numeric field gets an awkward value one time in 4, and one in 5 of those is a text:
        // 75% plain numbers from 1 to 12, 20% awkward numbers, 5% texts. Other fields get an
        // awkward text half the time.
        if (oneIn(isNumeric ? 4 : 2))
            text = pick(isNumeric && !oneIn(5) ? awkwardNumbers : awkwardTexts);
        note("  type " + text);
        type(text);
    }

    void pressAnyKey()
    {
        const QKeyCombination key = pick(keys);
        note(top() + ": key " + QKeySequence(key).toString());
        // Filled before each key, so that Ctrl+V pastes something awkward.
        QGuiApplication::clipboard()->setText(pick(awkwardTexts));
        press(key.key(), key.keyboardModifiers());
    }

    void tapAnywhere()
    {
        // The upper bound is excluded, so in a window 270 wide x runs from 1 to 269.
        const QPoint point{m_dice.bounded(1, window().width()),
                           m_dice.bounded(1, window().height())};
        note(top() + QString(": tap at %1, %2").arg(point.x()).arg(point.y()));
        QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
        settle();
    }

    // Compares the rows on the screen with the lines of their list, in the same order. Other
    // screens show no such list and are left out.
    void expectRowsToMatchTheDisk() const
    {
        const QString section = panel("canvasMenu").text(0) + '/' + sectionFolder();
        if (top() == "canvasInicio")
            EXPECT_EQ(rows("gridInicio"), data.lines("Campanna.data"));
        else if (top() == "canvasIndice")
            EXPECT_EQ(rows("gridIndice"), data.lines(section + ".data"));
        else if (top() == "canvasIndiceEncuentros")
            EXPECT_EQ(rows("gridIndiceEncuentros"),
                      data.lines(section + '/' + panel(top()).text(0) + ".data"));
        else
            return;
        DataFolder::Snapshot disk = data.snapshot();
        disk.erase("Temp/"); // The import's own folder.
        // Works in both directions: a file on no list is only in the first snapshot, and a listed
        // one that is gone is only in the second, as "<missing>".
        EXPECT_EQ(differences(disk, listedFiles(disk)), QStringList()) << "missing or unlisted";
    }

    QRandomGenerator m_dice{quint32(seed)};
    QHash<QString, int> m_uses;
    bool m_hasQuit = false;
};

TEST_F(RandomWalk, GetsEverywhereWithNoWarningNoDeadEndAndListsThatMatchTheDisk)
{
    restart();
    // Needs the scene that restart() has built.
    setGoals();
    // The walk goes on until it has been everywhere, so that a change of the scene needs no new
    // seed.
    const int fewestSteps = setting("GM_WALK_STEPS", 1000);
    const int mostSteps = std::max(fewestSteps, 20'000);
    int steps = 0;
    // The limit is worked out anew at each step. While goals remain it is 20,000 or more; once the
    // last is reached at step 1,400, say, the default limit of 1,000 ends the walk at once.
    for (; steps < (goals.isEmpty() ? fewestSteps : mostSteps) && !HasFailure(); ++steps) {
        alarm(60); // A step that hangs ends the program.
        step();
    }
    // Otherwise the alarm of the last step could still end the program during a later test.
    alarm(0);
    std::cout << "Seed " << seed << ", " << steps << " steps\n";
    ASSERT_FALSE(HasFailure()) << "The last steps:\n" << lastSteps.join('\n').toStdString();
    EXPECT_EQ(goals.values(), QStringList()) << "never reached";
}

} // namespace
} // namespace gm::test
