#pragma once

#include "nobody.h"

#include <QByteArray>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// A piece of a test run in a child process: with other rights than the
// test's own (the superuser passes every permission check, so ordinary
// users' cases run as the user nobody), or where a fault would hang the test
// (the child is ended by SIGALRM after 20 s).

struct Child {
    pid_t pid = -1;
    int output = -1;
};

// What the child said back, and whether it ended normally and in time.
struct ChildResult {
    bool finished = false;
    QByteArray said;
};

// Starts `body` (which returns what the child says back) in a child process.
// With a `start` pipe, the child waits until its writing end is closed, so
// that several children can be let go at the same moment.
template <class Body>
Child startChild(Body body, bool asNobody, const int* start = nullptr)
{
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        alarm(20);
        if (asNobody && geteuid() == 0 && !becomeNobody())
            _exit(77);
        if (start) {
            close(start[1]);
            char c;
            while (read(start[0], &c, 1) > 0) {
            }
        }
        const QByteArray said = body();
        for (qsizetype done = 0; done < said.size();) {
            const ssize_t n = write(ends[1], said.constData() + done, size_t(said.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        _exit(0);
    }
    close(ends[1]);
    return {pid, ends[0]};
}

inline ChildResult finish(const Child& child)
{
    ChildResult result;
    char buffer[4096];
    for (ssize_t n; (n = read(child.output, buffer, sizeof buffer)) > 0;)
        result.said.append(buffer, n);
    close(child.output);
    int status = 0;
    waitpid(child.pid, &status, 0);
    result.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

template <class Body>
ChildResult inChild(Body body, bool asNobody = false)
{
    return finish(startChild(body, asNobody));
}

} // namespace testsupport
