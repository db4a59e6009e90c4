#pragma once

#include <QtGlobal>

#include <sys/resource.h>

namespace gm::test {

/// While it lives, no file can grow beyond `bytes`: a full disk that stops root as well.
class FileSizeLimit
{
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit m_previous{};
};

} // namespace gm::test
