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

// How many links a walk follows, as many as the system follows in a path:
// more are taken for links that lead on without end. A name that keeps
// changing while it is walked to and opened is given up after as many
// tries.
inline constexpr int kLinksAtMost = 40;

// Why reach() found no place: a folder on the way is not there (the last
// name too, where the path writes it as a folder's, "notes/"), a link is
// refused, or anything else.
enum class NoPlace { Failed, Absent, LinkRefused };

// A name in a folder that is held open: where a write lands, whatever
// happens to the names on the way to the folder meanwhile.
class Place {
public:
    Place() = default;
    Place(Place&& other) noexcept;
    Place& operator=(Place&& other) noexcept;
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place();

    // The folder, open for looking up names in it (O_PATH).
    int folder() const { return m_folder; }
    // The name in it: a single name, with no slash.
    const QByteArray& name() const { return m_name; }
    // The folder as the way to it named it, for messages.
    QString folderPath() const;

private:
    friend std::optional<Place> reach(const QString& path, QString& why, bool makeFolders, NoPlace* noPlace);
    int m_folder = -1;
    QByteArray m_folderText;
    QByteArray m_name;
};

// Walks `path` once, a name at a time, opening each folder on the way
// without following a link: where a link stands (for a folder of the path,
// or for its last name) it is judged and then followed from where it stands,
// a relative one from its own folder. In a shared folder (sticky, and others
// than its owner may write to it: every user, as in /tmp, or its group) a
// link is followed only when it is the user's own or the folder owner's,
// wherever it stands and in the names that links lead to: nothing is read or
// written through a link that another user put there. At most 40 links are
// followed, as the system follows in a path; the path may be longer than the
// system's limit for one.
// A name is resolved as the system resolves it: a name with a slash after
// it, at the end of the path or of a link that the last name leads to,
// names a folder ("it is a folder" where nothing is there, "Not a
// directory" where a file is), and a folder that is not there stops the walk
// even where ".." would lead out of it again.
// The place where the last name stands, or would stand; nothing, with `why`
// saying why, for a link that is not followed, links that lead on without
// end, or a folder on the way that is not there (made, with `makeFolders`,
// where it can be and the path goes on into it to a file's name).
// `noPlace`, when given, tells those cases apart.
std::optional<Place> reach(
    const QString& path, QString& why, bool makeFolders = false, NoPlace* noPlace = nullptr);

// Ends `why`, the cause of a write that was refused, by saying that what
// was refused was left as it is.
QString& leftAsItIs(QString& why);

// Opens the regular file at `path` for reading, reached as reach() reaches
// it and opened in the folder reached without following a link there: so
// that what a write there would refuse is not read either (a link that
// another user made in a shared folder; in a shared folder, another user's
// file, or a file with other names besides, which is not written in place;
// anything but a regular file, which is looked at before it is opened; a
// link to the root folder is a folder). A descriptor, with `place` the
// file's place; -1 with `why` empty when there is no file, nor a folder on
// the way to it; -1 with `why` saying why otherwise (a folder on the way
// that may not be searched, say). A name that a link or nothing takes the
// place of between the walk and the open is walked again, kLinksAtMost
// times at most.
int openToRead(const QString& path, std::optional<Place>& place, QString& why);

// Opens `name` in the folder `folder` (a descriptor, or AT_FDCWD) with
// `access` (O_RDONLY or O_RDWR, with O_NOFOLLOW when a link there is not to
// be followed) only when it is a regular file, without waiting on a named
// pipe that may stand there. A descriptor, or -1 with `why` saying why.
int openRegularFile(int folder, const QByteArray& name, int access, QString& why);

// The content of the open file `fd`, read from its start: all of it, or its
// first `limit` bytes when given; or nothing with `why` saying why.
std::optional<QByteArray> readAll(int fd, QString& why, std::optional<qint64> limit = std::nullopt);

// Writes all of `content` to the descriptor at its current offset, going on
// after a short write; false with `why` (the system's cause, such as "File
// too large") when a byte could not be written. `written`, when given, is
// told how many were.
bool writeAll(int fd, const QByteArray& content, QString& why, qsizetype* written = nullptr);

// Puts `content` in the place of the file at `path`, reached as reach()
// reaches it: a link is followed, its target is replaced and the link stays;
// a link that another user put in a shared folder is left as it is, and so
// is its target, and the write fails. Everything then happens in the folder
// reached: the content goes to a new file beside the target, is synced to
// the disk and checked whole, and only then takes the target's place (with
// the target's permissions, but never set-user-ID or set-group-ID), so a
// write that fails (a full disk, a file-size limit) leaves the old file byte
// for byte, or no file where there was none, and nothing beside it. Where
// the folder takes no new file, or the file may be written but not replaced
// (the file of a shared folder's owner), an existing file is written over in
// place: room for the new content is made first, and the old content is put
// back when the write fails all the same; it loses set-user-ID and
// set-group-ID too. In a shared folder, a file with more than one name (a
// hard link, which another user may have made there to a file elsewhere) is
// not written in place. Another user's file in a shared folder, unless it is
// the folder owner's, is neither replaced nor written, as the system's
// fs.protected_regular has it; nor is something that is not a regular file.
// False with `why` saying why.
bool replace(const QString& path, const QByteArray& content, QString& why);
bool replace(const Place& place, const QByteArray& content, QString& why);

// Whether new content may take `place`: nothing stands there, or a regular
// file that replace() would replace or write in place. False with `why`
// saying why what stands there is left as it is (a folder, a device, another
// user's file in a shared folder).
bool mayWrite(const Place& place, QString& why);

// Seams for tests, to fail a write or a sync part-way, or to change what
// stands at a name just before the writer opens it: the calls the writer
// makes, the system's own unless a test puts others in their place. `openat`
// is the open of a file that is there (openRegularFile()).
namespace testing {
extern ssize_t (*write)(int fd, const void* buffer, size_t size);
extern int (*fsync)(int fd);
extern int (*openat)(int folder, const char* name, int flags);
} // namespace testing

} // namespace wholefile
