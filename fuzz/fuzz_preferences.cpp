#include "shell/customsizes.h"
#include "shell/preferences.h"

#include <cstddef>
#include <cstdint>

namespace {

// Reads a file's text: the settings, and the custom sizes of its "omatmitat" lines.
AppSettings readAll(const QByteArray& text, QList<CustomSheetSize>& sizes)
{
    AppSettings settings;
    preferencefile::read(text, settings, [&](const QString& key, const QString& line) {
        if (key == QLatin1String("omatmitat"))
            sizes += customsizes::fromPreferenceLine(line);
    });
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QList<CustomSheetSize> sizes;
    const AppSettings settings = readAll(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), sizes);
    // Whatever was read must write out and read back to the same settings,
    // every one of them, and the same custom sizes.
    const QByteArray again =
        preferencefile::write(settings, {preferencefile::customSizesLine(customsizes::toText(sizes))});
    QList<CustomSheetSize> sizesBack;
    const AppSettings back = readAll(again, sizesBack);
    if (!(back == settings) || sizesBack != sizes)
        __builtin_trap();
    return 0;
}
