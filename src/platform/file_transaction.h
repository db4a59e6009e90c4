#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace gm {

/// Several writes that stand or fall together: unless `commit` is called, the destructor removes
/// what they made and puts back what they replaced.
class FileTransaction
{
    Q_DISABLE_COPY_MOVE(FileTransaction)

public:
    FileTransaction() = default;
    ~FileTransaction();

    /// Makes the folder unless it is there. Its parent must exist.
    [[nodiscard]] bool makeFolder(const QString &path);
    [[nodiscard]] bool writeLines(const QString &path, const QStringList &lines);

    void commit() { m_undo.clear(); }

private:
    std::vector<std::function<bool()>> m_undo;
};

} // namespace gm
