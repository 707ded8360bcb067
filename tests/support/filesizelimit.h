#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

// Runs `body` with the process's file-size limit at `bytes`, as a full disk
// would stop a write, and SIGXFSZ ignored so the write fails instead; gives
// what `body` gives.
template <class Body>
auto underFileSizeLimit(rlim_t bytes, Body body)
{
    struct Restore {
        rlimit saved{};
        void (*previous)(int) = nullptr;
        ~Restore()
        {
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, previous);
        }
    } restore;
    getrlimit(RLIMIT_FSIZE, &restore.saved);
    restore.previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = restore.saved;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
    return body();
}

} // namespace testsupport
