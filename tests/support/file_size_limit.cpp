/*
 * Lowers the process's own file size limit and puts the old one back on destruction.
 */
#include "support/file_size_limit.h"

#include <csignal>

namespace gm::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // By default this signal would end the process; ignored, the write just fails.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    // Keeps the hard limit, since raising it again takes privileges.
    const rlimit limit{bytes, m_previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_previous);
}

} // namespace gm::test
