/*
 * Times a probe program from its start as a child process to its first output, which it prints
 * when its first frame has been swapped. The same output holds the peak memory, which becomes the
 * MiB counter.
 */
#include "app/scene_size.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace gm::bench {
namespace {

/// A fresh process, from its spawning to its first frame.
void start(benchmark::State &state, const char *probe)
{
    const QTemporaryDir data;
    // The child inherits this variable, so it starts on an empty data folder and not on the user's
    // own.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const QSize window = initialWindowSize(*QGuiApplication::primaryScreen());

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    for ([[maybe_unused]] auto iteration : state) {
        process.start(QCoreApplication::applicationDirPath() + '/' + probe,
                      {QString::number(window.width()), QString::number(window.height())});
        process.waitForReadyRead();
    }
    process.waitForFinished();

    const auto peak = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(process.readAll());
    // Also reached if the probe could not start or the wait ran out, since there is then no output
    // to match.
    if (!peak.hasMatch())
        qFatal("%s drew no frame", probe);
    // The kernel's kB are 1024 bytes, so 204800 kB become 200 MiB.
    state.counters["MiB"] = peak.captured(1).toDouble() / 1024;
}

BENCHMARK_CAPTURE(start, bare, "bare-probe")->Iterations(1);
BENCHMARK_CAPTURE(start, app, "app-probe")->Iterations(1);

} // namespace
} // namespace gm::bench
