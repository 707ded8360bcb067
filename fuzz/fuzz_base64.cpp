/*
 * Fuzzes the Base64 codec: traps when decoding yields over three bytes per four input bytes, or
 * encoding then decoding fails to return the input.
 */
#include "shell/base64.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Base64 codec;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray decoded = codec.Decode(input);
    if (decoded.size() > (3 * input.size()) / 4)
        __builtin_trap();
    codec.StripIllegalCharacters(input);
    codec.IsValidBase64(input);
    if (codec.Decode(codec.Encode(input)) != input)
        __builtin_trap();
    return 0;
}
