#pragma once

#include <QString>

namespace gm::test {

/// While it lives, one operation on the files under a folder goes wrong.
///
/// The test program defines the C library's file functions itself, so Qt and the standard library
/// call them in place of the real ones, and the code under test needs no seam.
class FileFault
{
    Q_DISABLE_COPY_MOVE(FileFault)

public:
    enum Effect {
        Fails,
        /// The process is killed just before the operation.
        Kills,
    };

    /// `operation` counts from 1.
    FileFault(const QString &folder, int operation, Effect effect);
    ~FileFault();

    /// False while there have been fewer operations than that.
    bool hasStruck() const;
};

} // namespace gm::test
