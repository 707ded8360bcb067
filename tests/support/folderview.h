#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <sys/stat.h>
#include <unistd.h>

// What stands in a test's folder, made and looked at without the code under
// test.
namespace testsupport {

inline QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

inline bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// A link at `link` to `target` of the user `owner`, as that user would make it.
inline bool linkAs(const QString& target, const QString& link, uid_t owner)
{
    return ::symlink(native(target).constData(), native(link).constData()) == 0
        && (::geteuid() == owner || ::lchown(native(link).constData(), owner, owner) == 0);
}

// A regular file's content, read without the reader under test.
inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

inline QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// What stands at a path, as a word.
inline QString kindOf(const QString& path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "nothing";
    switch (st.st_mode & S_IFMT) {
    case S_IFREG: return "file";
    case S_IFLNK: return "link to " + QFileInfo(path).symLinkTarget();
    case S_IFIFO: return "pipe";
    case S_IFCHR: return "device";
    case S_IFDIR: return "folder";
    default: return "other";
    }
}

} // namespace testsupport
