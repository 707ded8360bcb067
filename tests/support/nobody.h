#pragma once

#include <sys/types.h>

namespace testsupport {

// The ordinary user that a test running as the superuser takes for the
// parts that need an ordinary user's permissions, or another user's files.
constexpr uid_t kNobody = 65534;

} // namespace testsupport
