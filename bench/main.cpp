/*
 * Runs the registered benchmarks inside one GUI application and hands their results to FigureTable
 * in place of the library's console output.
 */
#include "figure_table.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    const QGuiApplication gui(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);

    gm::bench::FigureTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
}
