/*
 * Checks the grid cell widths and menu spacings that the app sets for a given scene width. The
 * expected numbers stand in tables, one row per width, and each row starts the app anew. The last
 * test damages a running scene on purpose and expects the sizing code to report it.
 */
#include "layout/grid_sizing.h"
#include "support/app_rig.h"
#include "ui/cell_grid.h"

#include <gtest/gtest-spi.h>

namespace gm::test {
namespace {

using Widths = QList<float>;

// Builds the expected list for a page that has some leading grids and then the same group again
// and again.
Widths repeated(const Widths &leading, const Widths &group, int count)
{
    Widths widths = leading;
    for (int i = 0; i < count; ++i)
        widths << group;
    return widths;
}

class Grids : public AppTest
{
protected:
    void expectWidths(const QString &name, const Widths &expected) const
    {
        const QList<CellGrid *> grids = gridList(item(name));
        // Must be an ASSERT: with a different count, the loop below would index past the end of
        // the expected list.
        ASSERT_EQ(grids.size(), expected.size()) << name.toStdString();
        for (qsizetype i = 0; i < grids.size(); ++i) {
            EXPECT_FLOAT_EQ(grids[i]->property("cellWidth").toFloat(), expected[i])
                << name.toStdString() << " at " << i;
        }
    }
};

TEST_F(Grids, CellWidthsFollowTheSceneWidth)
{
    const struct
    {
        int w;
        float menu, ability, vital, list, save;
        Widths attack, spell, drone;
        float ship;
        Widths weapon;
    } cases[] = {
        {720,
         320,
         110,
         300,
         640,
         64,
         {720, 172.5, 71.111115F, 172.5, 172.5},
         {720, 160, 160},
         {720, 300, 111.666664F, 132},
         60,
         {640, 320, 64}},
        {1080,
         500,
         170,
         480,
         1000,
         136,
         {1080, 262.5, 111.111115F, 262.5, 262.5},
         {1080, 250, 250},
         {1080, 480, 171.66667F, 204},
         90,
         {1000, 500, 100}},
    };
    for (const auto &c : cases) {
        start({c.w, 1280});
        expectWidths("canvasGrid", {c.menu});
        expectWidths("caracteristicas", {c.ability});
        expectWidths("vida", {c.vital});
        for (const auto *name :
             {"gridInicio", "gridIndice", "gridIndiceEncuentros", "gridInfoBasicaPlayer"})
            expectWidths(name, {c.list});
        expectWidths("gridSalvacion", {c.save});
        // One heading grid and eight attacks of five grids each make 41 widths; the spells below
        // make 1 + 16 * 3 = 49.
        expectWidths("gridPlayerAtaqueC", repeated({float(c.w)}, c.attack, 8));
        expectWidths("gridPlayerSpellC", repeated({float(c.w)}, c.spell, 16));
        expectWidths("gridDronePrincipal", c.drone);
        expectWidths("gridDroneAtaque", repeated({float(c.w)}, c.attack, 4));
        // The parentheses matter: Widths(5, c.ship) is five equal widths, while braces would make
        // a list of two numbers.
        expectWidths("gridStarshipAtaques", repeated(Widths(5, c.ship), c.weapon, 6));
    }
}

TEST_F(Grids, TheSheetMenusTurnNarrowBelow900)
{
    // 899 and 900 are the two sides of the switch. The spacing is what six buttons leave over,
    // shared by six for the player and by five for the others: at 899, 299 / 6 = 49.83 and 299 / 5
    // = 59.8.
    const struct
    {
        int w;
        QSizeF button;
        float playerSpacing, otherSpacing;
    } cases[] = {{720, {100, 100}, 20, 24},
                 {899, {100, 100}, 49.833332F, 59.8F},
                 {900, {150, 130}, 0, 0},
                 {1080, {150, 130}, 30, 36}};
    for (const auto &c : cases) {
        start({c.w, 1280});
        for (const QString name : {"gridMenuPlayer", "gridMenuDrone", "gridMenuStarship"}) {
            const QList<QQuickItem *> buttons = item(name)->childItems();
            EXPECT_EQ(buttons[0]->size(), c.button) << c.w;
            EXPECT_NEAR(buttons[1]->x() - buttons[0]->x() - buttons[0]->width(),
                        name == "gridMenuPlayer" ? c.playerSpacing : c.otherSpacing, 1e-4)
                << c.w;
        }
    }
}

TEST_F(Grids, AnIncompleteGroupIsReportedAndNothingIsReadOutOfRange)
{
    start();
    // Two more grids make 51, which is the heading, sixteen whole spells and a group that lacks
    // its third grid.
    const CellGrid stray(item("gridPlayerSpellC"));
    const CellGrid another(item("gridPlayerSpellC"));
    // Passes only if the call reports exactly one failure and its message contains this text.
    EXPECT_NONFATAL_FAILURE(sizeGrids(Scene(item(sceneRootName)), 1080),
                            "gridPlayerSpellC has no grid");
}

} // namespace
} // namespace gm::test
