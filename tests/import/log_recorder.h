/*
 * Hooks into Qt's message handler for as long as a recorder lives, keeps each line and passes it
 * on to the handler before it. The state is static since Qt takes a plain function, so recorders
 * must not overlap.
 */
#pragma once

#include <QStringList>

namespace gm::test {

/// Collects the debug log while it lives. Warnings still fail the test.
class LogRecorder
{
    Q_DISABLE_COPY_MOVE(LogRecorder)

public:
    LogRecorder() { s_previous = qInstallMessageHandler(record); }
    ~LogRecorder()
    {
        qInstallMessageHandler(s_previous);
        s_lines.clear();
    }

    QStringList lines() const { return s_lines; }
    bool has(const QString &text) const { return !s_lines.filter(text).isEmpty(); }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &line)
    {
        s_lines << line;
        s_previous(type, context, line);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
};

} // namespace gm::test
