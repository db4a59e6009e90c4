#pragma once

#include <benchmark/benchmark.h>

#include <map>

namespace gm::bench {

/// Prints each figure as the ratio of two medians of one run, with the two beside it.
class FigureTable final : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context & /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    /// By benchmark, then by unit.
    std::map<std::string, std::map<std::string, double>> m_medians;
};

} // namespace gm::bench
