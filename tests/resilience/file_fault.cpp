// The checked inline versions of the file functions would clash with those below.
#undef _FORTIFY_SOURCE

#include "resilience/file_fault.h"

#include <climits>
#include <csignal>
#include <cstdarg>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gm::test {
namespace {

// The fault that is pending on this thread. operationsLeft keeps falling after the strike, so a
// plan strikes once: from 3 it goes 2, 1, 0 (strike), -1.
struct Plan
{
    std::string folder;
    int operationsLeft;
    FileFault::Effect effect;
    bool hasUnsyncedData = false;
};

/// Null on Qt's own threads, which are left alone.
thread_local Plan *plan = nullptr;

/// Counts an operation if it is under the folder, and tells whether it is to fail.
bool fails(const char *path)
{
    // The order of the tests matters: a path outside the folder must not use up an operation.
    if (!plan || !std::string_view(path).starts_with(plan->folder) || --plan->operationsLeft != 0)
        return false;
    // SIGKILL cannot be caught, so no destructor runs and no buffer is flushed, and the real
    // operation never starts.
    if (plan->effect == FileFault::Kills)
        raise(SIGKILL);
    errno = EIO;
    return true;
}

// Finds the path of an open file through its link in /proc. readlink() adds no terminator, hence
// the zeroed array and the byte kept back.
bool fails(int file)
{
    char path[PATH_MAX] = {};
    return plan
        && readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path, sizeof path - 1) > 0
        && fails(path);
}

/// What a failed sync was to put on the disk is lost.
int syncOrLose(int file)
{
    // The flag is cleared by a successful sync too, so a later failed sync with no write in
    // between leaves the file as it is. The real sync is never called: written data outlives a
    // killed process anyway.
    const bool failed = fails(file);
    if (std::exchange(plan->hasUnsyncedData, false) && failed && ftruncate(file, 0) != 0)
        std::abort();
    return failed ? -1 : 0;
}

} // namespace

FileFault::FileFault(const QString &folder, int operation, Effect effect)
{
    // The plan belongs to the calling thread, so the code under test must run on that one.
    plan = new Plan{folder.toStdString(), operation, effect};
}

FileFault::~FileFault()
{
    delete std::exchange(plan, nullptr);
}

bool FileFault::hasStruck() const
{
    return plan->operationsLeft <= 0;
}

} // namespace gm::test

using gm::test::fails;
using gm::test::plan;
using gm::test::syncOrLose;

// RTLD_NEXT finds the definition after this program's own. A plain call would come straight back
// here.
#define REAL(function) reinterpret_cast<decltype(&(function))>(dlsym(RTLD_NEXT, #function))

extern "C" {

int open64(const char *path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    // O_TMPFILE shares bits with O_DIRECTORY, so the whole mask is compared. The mode may be read
    // only if the caller passed one.
    const bool creates = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = creates ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return fails(path) ? -1 : REAL(open64)(path, flags, mode);
}

ssize_t read(int file, void *bytes, size_t size)
{
    return fails(file) ? -1 : REAL(read)(file, bytes, size);
}

ssize_t write(int file, const void *bytes, size_t size)
{
    if (fails(file))
        return -1;
    if (plan)
        plan->hasUnsyncedData = true;
    return REAL(write)(file, bytes, size);
}

int fsync(int file)
{
    return plan ? syncOrLose(file) : REAL(fsync)(file);
}

int fdatasync(int file)
{
    return plan ? syncOrLose(file) : REAL(fdatasync)(file);
}

int fchmod(int file, mode_t mode) noexcept
{
    return fails(file) ? -1 : REAL(fchmod)(file, mode);
}

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) noexcept
{
    // The target decides, since the source may be a /proc link to an unnamed file.
    return fails(to) ? -1 : REAL(linkat)(fromFolder, from, toFolder, to, flags);
}

int rename(const char *from, const char *to) noexcept
{
    return fails(to) ? -1 : REAL(rename)(from, to);
}

int unlink(const char *path) noexcept
{
    return fails(path) ? -1 : REAL(unlink)(path);
}

int mkdir(const char *path, mode_t mode) noexcept
{
    return fails(path) ? -1 : REAL(mkdir)(path, mode);
}

int rmdir(const char *path) noexcept
{
    return fails(path) ? -1 : REAL(rmdir)(path);
}

DIR *opendir(const char *path)
{
    return fails(path) ? nullptr : REAL(opendir)(path);
}

int access(const char *path, int mode) noexcept
{
    return fails(path) ? -1 : REAL(access)(path, mode);
}

int lstat(const char *path, struct stat *status) noexcept
{
    return fails(path) ? -1 : REAL(lstat)(path, status);
}

int statx(int at, const char *path, int flags, unsigned mask, struct statx *status) noexcept
{
    // An empty path means that the descriptor itself is asked about.
    return (*path ? fails(path) : fails(at)) ? -1 : REAL(statx)(at, path, flags, mask, status);
}

} // extern "C"
