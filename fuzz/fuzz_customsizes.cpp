/*
 * Fuzzes the custom sizes preference line: parses arbitrary UTF-8 after the "omatmitat" key and a
 * tab, writes the sizes back and traps if reparsing differs.
 */
#include "shell/customsizes.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<CustomSheetSize> sizes = customsizes::fromPreferenceLine(QStringLiteral("omatmitat\t") + text);
    // Sizes whose texts hold no separator come back unchanged.
    const QString written = customsizes::toText(sizes);
    bool clean = true;
    for (const CustomSheetSize& s : sizes) {
        for (const QString& f : {s.name, s.widthMm, s.heightMm, s.widthIn, s.heightIn}) {
            // Any empty field, or one holding "&", "§", a tab or a line end, skips the round-trip
            // check for the whole list.
            if (f.contains(QLatin1Char('&')) || f.contains(QChar(0x00A7)) || f.contains(QLatin1Char('\t'))
                || f.contains(QLatin1Char('\n')) || f.isEmpty())
                clean = false;
        }
    }
    if (clean && customsizes::fromPreferenceLine(QStringLiteral("omatmitat\t") + written) != sizes)
        __builtin_trap();
    return 0;
}
