#include "shell/ohjetiedosto.h"

#include <QDir>

namespace ohjetiedosto {

namespace {
bool isItemName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}
} // namespace

std::optional<QString> documentPath(const QString& resourceFolder, const QString& folderName, const QString& fileName)
{
    if (!isItemName(folderName) || !isItemName(fileName))
        return std::nullopt;
    return QDir(QDir(resourceFolder).filePath(folderName)).filePath(fileName);
}

} // namespace ohjetiedosto
