#pragma once

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace testsupport {

// The ordinary user that a test running as the superuser takes for the
// parts that need an ordinary user's permissions, or another user's files.
constexpr uid_t kNobody = 65534;

// Makes the process nobody, in nobody's group alone: the superuser's own
// groups would otherwise stay with it, and let it into the superuser's
// group-writable folders.
inline bool becomeNobody()
{
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

} // namespace testsupport
