#pragma once

#include <QLockFile>

namespace gm {

/// Keeps the data folder to one copy of the program for as long as it lives. Each copy writes its
/// lists whole from memory, so a second one would drop the first one's entries.
///
/// The lock file lies beside the folder, since almost any name inside could be a campaign's.
class DataFolderLock
{
public:
    /// Makes the folder if it is missing.
    explicit DataFolderLock(const QString &dataRoot);

    /// False too where no lock can be made at all, which must not keep the program from starting.
    bool isHeldElsewhere() const { return m_isHeldElsewhere; }

private:
    QLockFile m_lock;
    bool m_isHeldElsewhere = false;
};

} // namespace gm
