#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/types.h>

// Files that the program writes for the user (the preference file, a
// printout to a file) are replaced whole or not at all, and only where a
// regular file stands or nothing does: a device or a named pipe of that
// name is neither opened for writing nor replaced.
namespace wholefile {

// Whether a regular file stands at `path` (a link followed). False with
// `why` empty when nothing does; false with `why` saying so when something
// else stands there or it cannot be looked at.
bool isRegularFile(const QString& path, QString& why);

// Opens `path` (O_RDONLY or O_RDWR, with O_NOFOLLOW when a link there is not
// to be followed) only when it is a regular file, without waiting on a named
// pipe that may stand there. A descriptor, or -1 with `why` saying why.
int openRegularFile(const QString& path, int access, QString& why);

// The name that the links on the way to `path` lead to, whether anything
// stands there or not; `path` itself when there is no link on the way. A
// link may stand for a folder of the path or for its last name, and a
// relative link is taken from its own folder. In a folder that every user
// may write to and whose sticky bit is set (a shared one, as /tmp) a link is
// followed only when it is the user's own or the folder owner's, as the
// system does with fs.protected_symlinks, wherever it stands in the path and
// in the names that links lead to: nothing is written through a link that
// another user put there. Nothing, with `why` saying why, for such a link
// and for links that lead on without end.
std::optional<QString> finalName(const QString& path, QString& why);

// The whole content of the open file `fd`, read from its start, or nothing
// with `why` saying why.
std::optional<QByteArray> readAll(int fd, QString& why);

// Writes all of `content` to the descriptor at its current offset, going on
// after a short write; false with `why` (the system's cause, such as "File
// too large") when a byte could not be written. `written`, when given, is
// told how many were.
bool writeAll(int fd, const QByteArray& content, QString& why, qsizetype* written = nullptr);

// Puts `content` in the place of the file at `path`. A link is followed as
// finalName() follows it: its target is replaced, the link stays; a link that
// another user put in a shared folder is left as it is, and so is its target,
// and the write fails. The content goes to a new file beside the target, is
// synced to the disk and checked whole, and only then takes the target's
// place (with the target's permissions, but never set-user-ID or
// set-group-ID), so a write that fails (a full disk, a file-size limit)
// leaves the old file byte for byte, or no file where there was none, and
// nothing beside it. Where the folder takes no new file, or the file may be
// written but not replaced (another user's in a shared folder), an existing
// file is written over in place: room for the new content is made first, and
// the old content is put back when the write fails all the same; it loses
// set-user-ID and set-group-ID too. Something that is not a regular file is
// left as it is and the write fails. False with `why` saying why.
bool replace(const QString& path, const QByteArray& content, QString& why);

// Seams for tests, to fail a write or a sync part-way: the calls the writer
// makes, the system's own unless a test puts others in their place.
namespace testing {
extern ssize_t (*write)(int fd, const void* buffer, size_t size);
extern int (*fsync)(int fd);
} // namespace testing

} // namespace wholefile
