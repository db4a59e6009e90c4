/*
 * Computes cell widths from the scene's width and hands them to grids found by item name.
 * sizeGrids() builds a Grids for each name; size() writes the leading widths to the first
 * positions and then repeats a group up to the end of the list, while sizeMenu() handles the three
 * menus apart. A position without a grid is logged by at() and comes back as null, which the
 * callers skip.
 */
#include "layout/grid_sizing.h"

#include "ui/cell_grid.h"

namespace gm {
namespace {

using Widths = QList<float>;

/// From this width on the sheets' menus keep the cell size that the scene gives them.
constexpr int wideScene = 900;

/// The grids at and under one named item, the item's own first.
class Grids
{
public:
    Grids(const Scene &scene, const char *name)
        : m_name(name)
        , m_grids(gridList(scene.item(name)))
    {
    }

    CellGrid *at(qsizetype position) const
    {
        if (position >= m_grids.size())
            qWarning("%s has no grid at position %lld", m_name, qlonglong(position));
        return m_grids.value(position);
    }

    void setWidths(qsizetype first, const Widths &widths) const
    {
        for (qsizetype i = 0; i < widths.size(); ++i) {
            if (CellGrid *grid = at(first + i))
                grid->setCellWidth(widths[i]);
        }
    }

    /// Gives the first grids the widths `leading`, and all from `firstGroup` on those of `group`.
    void size(const Widths &leading, qsizetype firstGroup = 0, const Widths &group = {}) const
    {
        setWidths(0, leading);
        // Moves on by a whole group: with 11 grids, a first group at 1 and five widths, groups
        // start at 1 and 6. A group cut short by the end of the list still runs through its
        // widths, so at() logs the absent grids. Without the isEmpty() test an empty group would
        // step by 0 and never finish.
        for (qsizetype i = firstGroup; !group.isEmpty() && i < m_grids.size(); i += group.size())
            setWidths(i, group);
    }

private:
    const char *m_name;
    QList<CellGrid *> m_grids;
};

void sizeMenu(const Grids &menu, int sceneWidth, float gaps)
{
    CellGrid *grid = menu.at(0);
    if (!grid)
        return;
    const bool isWide = sceneWidth >= wideScene;
    if (!isWide) {
        grid->setCellWidth(100);
        grid->setCellHeight(100);
    }
    // With 5 gaps, a width of 1200 gives (1200 - 900) / 5 = 60 and a width of 800 gives (800 -
    // 600) / 5 = 40.
    grid->setColumnSpacing((float(sceneWidth) - (isWide ? 900.0F : 600.0F)) / gaps);
}

} // namespace

void sizeGrids(const Scene &scene, int sceneWidth)
{
    const auto w = float(sceneWidth);
    const auto grids = [&](const char *name) { return Grids(scene, name); };

    const Widths attack{w, (w - 30) / 4, (w - 80) / 9, (w - 30) / 4, (w - 30) / 4};
    const Widths spell{w, w / 4 - 20, w / 4 - 20};
    const Widths weapon{w - 80, (w - 80) / 2, (w - 80) / 2 / 5};

    grids("canvasGrid").size({w / 2 - 40});
    grids("caracteristicas").size({w / 6 - 10});
    grids("vida").size({w / 2 - 60});
    for (const char *list :
         {"gridInicio", "gridIndice", "gridIndiceEncuentros", "gridInfoBasicaPlayer"})
        grids(list).size({w - 80});
    grids("gridSalvacion").size({w / 5 - 80});
    grids("gridPlayerAtaqueC").size({w}, 1, attack);
    grids("gridPlayerSpellC").size({w}, 1, spell);
    grids("gridDronePrincipal").size({w, (w - 120) / 2, (w - 50) / 6, (w - 60) / 5});
    grids("gridDroneAtaque").size({}, 1, attack);
    // The parentheses make five copies of w / 12; braces would make a list of the two numbers.
    grids("gridStarshipAtaques").size(Widths(5, w / 12), 5, weapon);
    sizeMenu(grids("gridMenuStarship"), sceneWidth, 5);
    sizeMenu(grids("gridMenuPlayer"), sceneWidth, 6);
    sizeMenu(grids("gridMenuDrone"), sceneWidth, 5);
}

} // namespace gm
