/*
 * Converts bytes to and from Base64 through two tables the constructor fills. Encode walks the
 * input three bytes at a time through encodingTable, and Decode walks four characters at a time
 * through decodingTable. IsValidBase64 checks length and padding on the text that
 * StripIllegalCharacters leaves, then scans for stray characters.
 */
#include "shell/base64.h"

#include <QRegularExpression>

namespace {
bool isAlphabetOrPad(unsigned char c)
{
    return c == '+' || c == '/' || (c >= '0' && c <= '9') || c == '=' || (c >= 'A' && c <= 'Z')
        || (c >= 'a' && c <= 'z');
}
} // namespace

Base64::Base64()
{
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        encodingTable[i] = static_cast<unsigned char>(alphabet[i]);
    // Only the 64 alphabet positions are set. Every other entry below 123, "=" included, stays 0
    // from value-initialization, which is why unknown bytes decode as 0. The values follow ASCII
    // offsets: '0' (48) + 4 = 52, 'A' (65) − 65 = 0, 'a' (97) − 71 = 26.
    decodingTable['+'] = 62;
    decodingTable['/'] = 63;
    for (int c = '0'; c <= '9'; ++c)
        decodingTable[c] = c + 4;
    for (int c = 'A'; c <= 'Z'; ++c)
        decodingTable[c] = c - 65;
    for (int c = 'a'; c <= 'z'; ++c)
        decodingTable[c] = c - 71;
}

QByteArray Base64::Encode(const QByteArray& bytes) const
{
    QByteArray out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; i += 3) {
        const qsizetype left = n - i;
        std::uint32_t group = std::uint32_t(in[i]) << 16;
        if (left > 1)
            group |= std::uint32_t(in[i + 1]) << 8;
        if (left > 2)
            group |= in[i + 2];
        out += char(encodingTable[(group >> 18) & 63]);
        out += char(encodingTable[(group >> 12) & 63]);
        // A short last group pads with "=": one input byte 0x4D gives group 0x4D0000, indexes 19
        // and 16, so "TQ==".
        out += left > 1 ? char(encodingTable[(group >> 6) & 63]) : '=';
        out += left > 2 ? char(encodingTable[group & 63]) : '=';
    }
    return out;
}

QByteArray Base64::Decode(const QByteArray& text) const
{
    const qsizetype n = text.size();
    if (n == 0)
        return {};
    const auto* in = reinterpret_cast<const unsigned char*>(text.constData());
    auto value = [&](qsizetype i) -> std::uint32_t {
        if (i >= n)
            return 0; // a short last group is filled out with zero bits
        const unsigned char c = in[i];
        return c < decodingTable.size() ? std::uint32_t(decodingTable[c]) : 0;
    };
    // Three bytes per four characters, rounded down: "TQ==" (n 4) gives 3 slots, and the trailing
    // "==" then cuts that to 1.
    const qsizetype outSize = (3 * n) / 4;
    QByteArray out(outSize, '\0');
    for (qsizetype k = 0; k <= n - 1; k += 4) {
        const std::uint32_t group = value(k) << 18 | value(k + 1) << 12 | value(k + 2) << 6 | value(k + 3);
        const qsizetype at = 3 * k / 4;
        for (int b = 0; b < 3; ++b) {
            if (at + b < outSize)
                out[at + b] = char((group >> (16 - 8 * b)) & 0xFF);
        }
    }
    qsizetype keep = outSize;
    if (n >= 2 && text[n - 2] == '=')
        keep = outSize - 2;
    else if (text[n - 1] == '=')
        keep = outSize - 1;
    out.truncate(qMax<qsizetype>(0, keep));
    return out;
}

QByteArray Base64::StripIllegalCharacters(const QByteArray& text) const
{
    QByteArray out;
    out.reserve(text.size());
    for (char c : text) {
        if (isAlphabetOrPad(static_cast<unsigned char>(c)))
            out += c;
    }
    return out;
}

bool Base64::IsValidBase64(const QByteArray& text) const
{
    const QByteArray s = StripIllegalCharacters(text);
    if (s.size() % 4 != 0)
        return false;
    const qsizetype p = s.indexOf('=') + 1; // 1-based, 0 when none
    if (p > 0) {
        // A "=" passes only in the last two places. A first "=" at size−1 demands that the last
        // byte be "=" too, a first "=" at size passes, and one anywhere earlier fails; "TQ=="
        // gives p 3 of 4.
        if (p == s.size() - 1) {
            if (s.back() != '=')
                return false;
        } else if (p < s.size() - 1) {
            return false;
        }
    }
    const QByteArray searched = p > 0 ? text.left(p - 1) : text;
    static const QRegularExpression illegal(QStringLiteral("[^A-Za-z0-9+/=]"));
    return !illegal.match(QString::fromLatin1(searched)).hasMatch();
}
