/*
 * Keeps one median per benchmark and unit while the benchmarks run, then prints a table in which
 * one median is divided by another and ratios above their limit are marked. ReportRuns() fills
 * m_medians and Finalize() reads it once the runs are over. The names in the table must match the
 * registered function and case names letter for letter, such as roll/first, or the row is left
 * out.
 */
#include "figure_table.h"

#include <cstdio>

namespace gm::bench {
namespace {

struct Figure
{
    const char *title;
    const char *measured;
    const char *base;
    double limit;
    // Doubles as the key into the medians: "ms" finds the run's time, and another unit must be the
    // name of a counter, such as MiB.
    const char *unit = "ms";
};

constexpr Figure figures[] = {
    {"Start to first frame : bare window", "start/app", "start/bare", 2.5},
    {"Peak memory : bare window", "start/app", "start/bare", 1.6, "MiB"},
    {"First sheet opened : bare start", "openSheet/first", "start/bare", 0.5},
    {"Later sheet opened : bare start", "openSheet/later", "start/bare", 0.5},
    {"First calculation : bare start", "calculate/first", "start/bare", 0.5},
    {"Later calculation : bare start", "calculate/later", "start/bare", 0.5},
    {"Index of 4,000 : of 1,000", "openAndCloseIndex/4000", "openAndCloseIndex/1000", 5},
    {"Roll after 5,000 : first roll", "roll/after5000", "roll/first", 2},
    {"The same without the frame", "rollWithoutFrame/after5000", "rollWithoutFrame/first", 2},
    {"Unbroken million : blanks, long text", "text/unbroken", "text/blanks", 5},
    {"The same opened in the editor", "editor/unbroken", "editor/blanks", 5},
    {"The same pasted into the editor", "paste/unbroken", "paste/blanks", 5},
    {"The same in a locked field", "field/unbroken", "field/blanks", 5},
    {"The same in a message", "message/unbroken", "message/blanks", 5},
    {"The same in the history", "history/unbroken", "history/blanks", 5},
    {"The same in an unfolded title", "title/unbroken", "title/blanks", 5},
};

} // namespace

void FigureTable::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        // With repetitions only the median is kept, since the single runs and the other aggregates
        // would overwrite it. A benchmark that ran once has no aggregates, so its one run stands
        // as the median.
        if (run.aggregate_name != "median" && run.repetitions > 1)
            continue;
        auto &medians = m_medians[run.run_name.function_name];
        // The value is in the run's own time unit. It is milliseconds because main() makes that
        // the default and no benchmark here picks another.
        medians["ms"] = run.GetAdjustedRealTime();
        for (const auto &[unit, counter] : run.counters)
            medians[unit] = counter;
    }
}

void FigureTable::Finalize()
{
    std::printf("%-36s %6s %6s %9s %9s\n", "Figure", "Ratio", "Limit", "Measured", "Against");
    for (const Figure &figure : figures) {
        // A filter on the command line can leave out either side. Without this test operator[]
        // would insert an empty entry and the ratio would be of zeros.
        if (!m_medians.contains(figure.measured) || !m_medians.contains(figure.base))
            continue;
        const double measured = m_medians[figure.measured][figure.unit];
        const double base = m_medians[figure.base][figure.unit];
        // Only a ratio above the limit is marked: 500 ms against 200 ms gives 2.50, which still
        // passes a limit of 2.5.
        std::printf("%-36s %6.2f %6.1f %9.4g %9.4g %s%s\n", figure.title, measured / base,
                    figure.limit, measured, base, figure.unit,
                    measured / base > figure.limit ? "  over the limit" : "");
    }
}

} // namespace gm::bench
