#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Files that the program writes for the user (the preference file, a
// printout to a file) are replaced whole or not at all, and only where a
// regular file stands or nothing does: a device or a named pipe of that
// name is neither opened for writing nor replaced.
namespace wholefile {

// Whether a regular file stands at `path` (a link followed). False with
// `why` empty when nothing does; false with `why` saying so when something
// else stands there or it cannot be looked at.
bool isRegularFile(const QString& path, QString& why);

// Opens `path` (O_RDONLY or O_RDWR) only when it is a regular file, without
// waiting on a named pipe that may stand there. A descriptor, or -1 with
// `why` saying why.
int openRegularFile(const QString& path, int access, QString& why);

// The content of the regular file at `path`, or nothing when there is no
// file there (`why` empty) or it cannot be read or is no regular file
// (`why` says why). A named pipe or a device is not opened.
std::optional<QByteArray> read(const QString& path, QString& why);

// Writes all of `content` to the descriptor at its current offset, going on
// after a short write; false with `why` (the system's cause, such as "File
// too large") when a byte could not be written. `written`, when given, is
// told how many were.
bool writeAll(int fd, const QByteArray& content, QString& why, qsizetype* written = nullptr);

// Puts `content` in the place of the file at `path`. A link is followed: its
// target is replaced, the link stays. The content goes to a new file beside
// the target, is synced to the disk and checked whole, and only then takes
// the target's place (with the target's permissions), so a write that fails
// (a full disk, a file-size limit) leaves the old file byte for byte, or no
// file where there was none, and nothing beside it. Where the folder takes
// no new file, an existing file is written over in place: room for the new
// content is made first, and the old content is put back when the write
// fails all the same. Something that is not a regular file is left as it is
// and the write fails. False with `why` saying why.
bool replace(const QString& path, const QByteArray& content, QString& why);

} // namespace wholefile
