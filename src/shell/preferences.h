#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <QStringList>

// The settings that all windows share and that the preference file carries
// from one run to the next. Lengths are in the unit in force.
struct AppSettings {
    double arkinvasenmargi = 0;
    double arkinoikeamargi = 0;
    double arkintopmargi = 0;
    double arkinbottommargi = 0;
    bool mitattuumina = false; // true: inches
    std::int64_t ikkunantop = 0;
    std::int64_t ikkunanleft = 0;
    // element 0: the sheet series, element 1: the size within it
    std::array<std::int64_t, 2> arkinkokoindeksi{0, 0};
    bool muistaPagePanelArvot = false;
    std::int64_t puoltennimet = 0;
    std::int64_t aikkunaleft = 0;
    std::int64_t aikkunatop = 0;

    bool operator==(const AppSettings&) const = default;
};

namespace preferencefile {

// The file's name in the user's configuration folder.
inline constexpr const char* kFileName = "PlexivaPref";

// "1" for true, "0" for false.
QString totuusarvonumerona(bool value);

// The two lines a main window adds to the file: the model page it shows
// ("taittovalinta") and its per-model values as one text ("sivukohtaiset").
struct WindowLines {
    std::int64_t taittovalinta = 0;
    QString sivukohtaiset;
};

// The file's text: the identification line and the nine setting lines (with
// the window's two lines, when given, after "arkkivalinta"), then one line per
// entry of `extraLines` that is not empty (each "key\tvalues"). Lines are
// joined by LF with none after the last; UTF-8.
QByteArray write(const AppSettings& settings, const QStringList& extraLines,
    const std::optional<WindowLines>& window = std::nullopt);

// The value of a line: everything after the key and its tab, tabs included.
QString lineValue(const QString& line);

// The line that stores the custom sizes, or an empty text when there are none.
QString customSizesLine(const QString& customSizesText);

// Reads a file's text into `settings`. Lines with keys that the settings do
// not hold ("omatmitat", and any other) are handed whole to `otherLine`, in
// file order. CR and CR LF line ends read like LF.
void read(const QByteArray& content, AppSettings& settings,
    const std::function<void(const QString& key, const QString& line)>& otherLine = {});

// How long a save waits for another instance's save to end.
inline constexpr std::chrono::milliseconds kLockWait{5000};

// The largest preference file that is read, and so the largest that is
// written: far more than the settings take, even with thousands of custom
// sizes.
inline constexpr qint64 kLargestFile = 1024 * 1024;

// Replaces the file at `path` with `content` whole (shell/wholefile.h): a
// failed write (a full disk, a file-size limit) leaves the previous file byte
// for byte; a link is followed, but not one that another user put in a shared
// folder; where the folder allows no new file, or the file may be written but
// not replaced, an existing file is written over in place; another user's
// file in a shared folder is not written; only a regular file is replaced or
// written. The way to the file is walked once, and missing folders on it are
// made; everything else happens in the folder it reaches.
// The whole save holds a lock, so that instances quitting at the same moment
// write one after the other and an instance starting reads a whole file: a
// lock on "PlexivaPref.lock" beside the file (a link there is not followed),
// and one on the file itself. Only a running process holds them: a lock file
// that a crash or another user left behind is taken over. A lock that
// another process keeps for `lockWait` fails the save, and the message
// names that process and its user where the system tells them: "the file
// stayed locked by another process, reader (process 1234, user nobody), for
// 5 seconds" (the user's number where it has no name; control characters in
// the name that the process chose written as escapes, "\n").
// Content larger than kLargestFile, which the next start would not read, is
// not written, and what stands at `path` is left as it is.
// On failure returns false and says why.
bool save(const QString& path, const QByteArray& content, QString* error,
    std::chrono::milliseconds lockWait = kLockWait);

// The file's content, or nothing when there is no file at `path` or it
// cannot be read (then `error` says why). A folder on the way that is not
// there yet means no file; one that may not be searched is reported. The
// file is reached as the save reaches it (wholefile::openToRead()), so what
// the save would refuse is reported, not read: a link that another user made
// in a shared folder, at the file or for a folder on the way, and, in a
// shared folder, another user's file or a file with other names besides
// (hard links). Only a regular file is opened: a named pipe, a device or a
// folder of that name (a link to the root folder too) is reported, not read;
// so is a file larger than kLargestFile. A save that holds the file is
// waited for, up to `lockWait` (a lock shared with other readers, on the
// file itself: nothing is made beside it); a lock held longer is reported,
// with its holder and the holder's user as save() names them. A file that
// another one takes the place of each time it is opened is given up after
// 40 opens, and reported.
std::optional<QByteArray> load(const QString& path, QString* error,
    std::chrono::milliseconds lockWait = kLockWait);

// The message shown at the start when a preference file is there but could
// not be read: %1 the file, %2 the cause.
QString kAsetuksetLukematta(const QString& language = QString());

// The message shown when the settings of a run could not be saved: %1 the
// file, %2 the cause.
QString kAsetuksetTallentamatta(const QString& language = QString());

} // namespace preferencefile
