/*
 * Checks the app's layout at each window size of the tour. One test walks the tour and at every
 * stop first checks sizes, names and fonts, then whether things overlap or lie out of reach. All
 * of this is measured against the scene root, which the test must store before it calls a check.
 * The other test opens one character's sheet and compares what its locked fields show with the
 * text they hold.
 */
#include "layout/sample_campaign.h"
#include "layout/tour.h"

#include <QFont>

namespace gm::test {
namespace {

/// Rounding, and the side bearings of glyphs.
constexpr qreal slack = 2;

/// Measures every stop of the tour, in scene units.
class Fit : public AppTest, public testing::WithParamInterface<QSize>
{
protected:
    // Maps into the root's coordinates, so that items with different parents can be compared.
    // Needs m_root to be set.
    QRectF placeOf(const QQuickItem *element) const
    {
        return element->mapRectToItem(m_root, {QPointF(), element->size()});
    }

    /// The screen's controls, and the labels that are no part of one.
    QList<QQuickItem *> elements() const
    {
        const QList<QQuickItem *> usable = controls();
        QList<QQuickItem *> all = usable;
        for (QQuickItem *text : panel(top()).shownTextItems()) {
            // A text whose centre lies on a control counts as that control's label and is left
            // out, as the control itself is already listed. A label that sticks out a little
            // therefore still belongs to it.
            const auto covers = [&](QQuickItem *control) {
                return placeOf(control).contains(placeOf(text).center());
            };
            if (text->isEnabled() && std::ranges::none_of(usable, covers))
                all << text;
        }
        return all;
    }

    void checkSizes() const
    {
        // Below 900 the sheets' menus have cells of 100.
        const qreal lowestTarget = m_root->width() < 900 ? 100 : 115;
        for (QQuickItem *control : controls()) {
            EXPECT_GE(control->height(), lowestTarget) << accessibleName(control).toStdString();
            EXPECT_FALSE(accessibleName(control).isEmpty()) << control->metaObject()->className();
        }
        for (const QQuickItem *text : panel(top()).shownTextItems()) {
            if (!text->inherits("QQuickText"))
                continue;
            SCOPED_TRACE(text->property("text").toString().left(40).toStdString());
            // The smallest font shrinks with the scene below a width of 1080: at 720 it is 30 *
            // 720 / 1080 = 20 pixels, while wider scenes still ask for 30.
            EXPECT_GE(text->property("font").value<QFont>().pixelSize(),
                      30 * std::min(1.0, m_root->width() / 1080));
            EXPECT_LE(text->property("contentWidth").toReal(), text->width() + slack);
            // A button's label stays on its button.
            for (const QQuickItem *up = text->parentItem(); up; up = up->parentItem()) {
                if (up->inherits("QQuickAbstractButton")) {
                    EXPECT_TRUE(
                        placeOf(up).adjusted(-slack, -slack, slack, slack).contains(placeOf(text)));
                }
            }
        }
    }

    // Tests each element twice: it must lie where it can be seen or scrolled to, and it must keep
    // clear of the controls it is not nested with.
    void checkPlaces() const
    {
        const QQuickItem *area = scrollingArea(*this);
        const auto scrolls = [&](const QQuickItem *element) {
            return area && area->isAncestorOf(element);
        };
        const QRectF reach = area ? scrollRange(area) : QRectF();
        // Starts at the top, so that a page without elements counts as blank from end to end.
        qreal lastEnd = reach.top();

        const QList<QQuickItem *> all = elements();
        for (QQuickItem *element : all) {
            SCOPED_TRACE((accessibleName(element) + element->property("text").toString())
                             .left(40)
                             .toStdString());
            // Shrinking by the slack lets neighbours overlap by up to 2 units. An element 4 units
            // wide or high, or less, has nothing left after that and is skipped.
            const QRectF inner = placeOf(element).adjusted(slack, slack, -slack, -slack);
            if (!inner.isValid())
                continue;
            EXPECT_TRUE((scrolls(element) ? reach : placeOf(m_root)).contains(inner));
            if (scrolls(element))
                lastEnd = std::max(lastEnd, inner.bottom());
            for (QQuickItem *other : controls()) {
                const bool isNested = other->isAncestorOf(element) || element->isAncestorOf(other);
                // Only two things that both scroll or both stand still are compared, because
                // scrolled content may pass under a fixed bar. Nested controls overlap by design.
                if (other != element && !isNested && scrolls(other) == scrolls(element)) {
                    EXPECT_FALSE(placeOf(other).intersects(inner))
                        << accessibleName(other).toStdString();
                }
            }
        }
        if (area && reach.height() > area->height() + slack) {
            EXPECT_LT(reach.bottom() - lastEnd, 120) << "the page ends in a long blank";
        }
    }

    /// All that scrolling can bring into view.
    QRectF scrollRange(const QQuickItem *area) const
    {
        const auto number = [area](const char *name) { return area->property(name).toReal(); };
        // At the top contentY equals minus the top margin, so nothing shifts: with a margin of 20,
        // 20 - 20 = 0. Scrolled to 300, the range begins 320 above the area.
        QRectF range = placeOf(area).translated(0, -number("contentY") - number("topMargin"));
        // Content shorter than the area still leaves the whole area in view, hence the larger of
        // the two.
        range.setHeight(
            std::max(area->height(),
                     number("topMargin") + number("contentHeight") + number("bottomMargin")));
        return range;
    }

    QQuickItem *m_root = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Tour, Fit, testing::ValuesIn(tourWindows), windowName);

TEST_P(Fit, NothingIsTooSmallOverlapsSticksOutOrLiesOutOfReach)
{
    tour(*this, GetParam(), [this](const QString &name) {
        SCOPED_TRACE(name.toStdString());
        // Looked up at every stop, because the tour starts the app more than once and a root from
        // an earlier start must not be used.
        m_root = item(sceneRootName);
        checkSizes();
        // An open drop-down is not part of the screen under it.
        if (m_root->isAncestorOf(controls().first()))
            checkPlaces();
    });
}

TEST_P(Fit, ALockedValueShowsWholeOrShowsThatItGoesOnAndATapReadsIt)
{
    // What can be read of a field: its own text if that fits, or else its label's unless cut short.
    const auto showsWhole = [](const QQuickItem *field) {
        // The first visible descendant with the field's own text decides; only without one does
        // the field's own width count.
        for (const QQuickItem *label : field->findChildren<QQuickItem *>()) {
            if (label->isVisible() && label->property("text") == field->property("text")) {
                return !label->property("truncated").toBool()
                    && label->property("contentWidth").toReal() <= field->width() + slack
                    && label->property("contentHeight").toReal() <= field->height() + slack;
            }
        }
        return field->property("contentWidth").toReal() <= field->width();
    };
    writeSampleCampaign(data);
    start(GetParam());
    for (const QString name : {"The Ashen Relay", "Players", "Kessa Vorn", "Next page"})
        tap(name);
    EXPECT_TRUE(showsWhole(control("Attack 2")));
    EXPECT_TRUE(showsWhole(control("Damage type", 1)));
    tap("Next page");
    EXPECT_TRUE(showsWhole(control("Spell 1")));
    EXPECT_TRUE(showsWhole(control("Effect")));

    // The second spell of the sample has an effect of several sentences, far more than the field
    // can show.
    QQuickItem *longer = control("Effect", 1);
    EXPECT_FALSE(showsWhole(longer));
    tap(longer);
    EXPECT_EQ(takeMessage(), longer->property("text").toString());
    // The same tap reads a locked field but puts the focus into an unlocked one.
    tap("Unlock");
    tap(longer);
    EXPECT_TRUE(longer->hasActiveFocus());
}

} // namespace
} // namespace gm::test
