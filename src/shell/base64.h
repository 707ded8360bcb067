#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

// Converts between bytes and Base64 text (RFC 4648 alphabet, "=" padding,
// one line). Every method works on bytes; text encodings do not matter here.
class Base64 {
public:
    Base64();

    QByteArray Encode(const QByteArray& bytes) const;

    // Lenient decoder: it rejects nothing. A byte outside the alphabet, "="
    // anywhere and bytes missing at the end of a short last group all read as
    // the value 0; an "=" among the last two bytes shortens the result.
    QByteArray Decode(const QByteArray& text) const;

    // The argument's alphabet characters and "=", in their order.
    QByteArray StripIllegalCharacters(const QByteArray& text) const;

    bool IsValidBase64(const QByteArray& text) const;

    std::array<std::int64_t, 64> encodingTable{};
    std::array<std::int64_t, 123> decodingTable{};
};
