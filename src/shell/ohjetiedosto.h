#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Where the read-me document lies: in a language folder of the program's
// resource folder; and what the user is told when the system cannot open it
// or the program's web page.
namespace ohjetiedosto {

// The resource folder of a program whose executable lies in
// `programFolder`: "resources" beside the executable (the build folder), or
// else "../share/plexiva" (an installed program, bin/ beside share/). None
// when neither is a folder.
std::optional<QString> resourceFolder(const QString& programFolder);

// The path of the document `fileName` in the subfolder `folderName` of
// `resourceFolder`. Both names must be plain names of an item in their
// folder; when either is empty, "." or "..", or holds a path separator, no
// item can be formed and the result is empty.
std::optional<QString> documentPath(const QString& resourceFolder, const QString& folderName, const QString& fileName);

// The message for a document (a local file) or web address that the system
// could not open: it names the document's path or the address, and the
// cause when one is known. Looked up as a localized text, as the program's
// other messages are.
QString notOpenedMessage(const QUrl& url, const QString& cause = QString());

// The cause of a document or web page not opened when the system has no
// program that opens documents and web pages (xdg-open, of the package
// xdg-utils).
QString noOpenerCause();

// The cause of a document or web page not opened when xdg-open found no
// program that opens it (no viewer for the document, no web browser).
QString noProgramForItCause();

} // namespace ohjetiedosto
