/*
 * Builds paths and messages for the read-me document without opening anything. resourceFolder
 * probes two candidates and documentPath joins checked names below the result. The message
 * functions assemble texts through localized::lookup under owner "ohjetiedosto", each falling back
 * to its English default.
 */
#include "shell/ohjetiedosto.h"

#include "shell/kieliversiot.h"

#include <QDir>
#include <QFileInfo>

namespace ohjetiedosto {

namespace {
bool isItemName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}
} // namespace

std::optional<QString> resourceFolder(const QString& programFolder)
{
    const QDir program(programFolder);
    // Order decides: "resources" wins when both exist, and cleanPath folds
    // "/usr/bin/../share/plexiva" into "/usr/share/plexiva".
    for (const QString& candidate : {QStringLiteral("resources"), QStringLiteral("../share/plexiva")}) {
        const QString folder = QDir::cleanPath(program.filePath(candidate));
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return std::nullopt;
}

std::optional<QString> documentPath(const QString& resourceFolder, const QString& folderName, const QString& fileName)
{
    if (!isItemName(folderName) || !isItemName(fileName))
        return std::nullopt;
    // The result lies exactly two levels below resourceFolder; existence is not checked.
    return QDir(QDir(resourceFolder).filePath(folderName)).filePath(fileName);
}

QString notOpenedMessage(const QUrl& url, const QString& cause)
{
    const QString message = url.isLocalFile()
        ? localized::lookup("ohjetiedosto", "kDokumenttiEiAuennut", "The document \"%1\" could not be opened.")
              .arg(QDir::toNativeSeparators(url.toLocalFile()))
        : localized::lookup("ohjetiedosto", "kSivuEiAuennut", "The web page %1 could not be opened.")
              .arg(url.toDisplayString());
    // For a file, %1 gets the native path; any cause follows after one space.
    return cause.isEmpty() ? message : message + QLatin1Char(' ') + cause;
}

QString noOpenerCause()
{
    return localized::lookup("ohjetiedosto", "kEiAvaajaa",
        "No program that opens documents and web pages was found on this system (xdg-open, of the package "
        "xdg-utils).");
}

QString noProgramForItCause()
{
    return localized::lookup("ohjetiedosto", "kEiOhjelmaa", "No program that can open it was found on this system.");
}

} // namespace ohjetiedosto
