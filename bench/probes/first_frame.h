#pragma once

#include <QFile>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>

namespace gm::bench {

/// Once the first frame is swapped, prints the process's memory figures and ends it on the spot.
inline void reportFirstFrame(const QQuickWindow &window)
{
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
        // getrusage() would give the parent's peak, which a process inherits.
        QFile status("/proc/self/status");
        if (status.open(QIODevice::ReadOnly))
            std::puts(status.readAll().constData());
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    });
}

} // namespace gm::bench
