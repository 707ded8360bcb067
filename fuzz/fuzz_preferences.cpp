#include "shell/customsizes.h"
#include "shell/preferences.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AppSettings settings;
    QList<CustomSheetSize> sizes;
    preferencefile::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), settings,
        [&](const QString& key, const QString& line) {
            if (key == QLatin1String("omatmitat"))
                sizes += customsizes::fromPreferenceLine(line);
        });
    // Whatever was read must write out and read back to the same settings.
    const QByteArray again = preferencefile::write(settings, {preferencefile::customSizesLine(customsizes::toText(sizes))});
    AppSettings back;
    preferencefile::read(again, back);
    if (back.ikkunantop != settings.ikkunantop || back.arkinkokoindeksi != settings.arkinkokoindeksi
        || back.arkintopmargi != settings.arkintopmargi || back.mitattuumina != settings.mitattuumina)
        __builtin_trap();
    return 0;
}
