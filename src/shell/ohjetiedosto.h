#pragma once

#include <QString>
#include <optional>

// Where the read-me document lies: in a language folder of the program's
// resource folder.
namespace ohjetiedosto {

// The path of the document `fileName` in the subfolder `folderName` of
// `resourceFolder`. Both names must be plain names of an item in their
// folder; when either is empty, "." or "..", or holds a path separator, no
// item can be formed and the result is empty.
std::optional<QString> documentPath(const QString& resourceFolder, const QString& folderName, const QString& fileName);

} // namespace ohjetiedosto
