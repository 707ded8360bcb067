#include "shell/base64.h"

#include <gtest/gtest.h>

namespace {

const Base64 codec;

TEST(Base64Encode, PadsTheLastGroupAndNeverBreaksLines)
{
    EXPECT_EQ(codec.Encode(""), "");
    EXPECT_EQ(codec.Encode("f"), "Zg==");
    EXPECT_EQ(codec.Encode("fo"), "Zm8=");
    EXPECT_EQ(codec.Encode("foo"), "Zm9v");
    EXPECT_EQ(codec.Encode("foobar"), "Zm9vYmFy");
    const QByteArray long57(57, 'x');
    const QByteArray encoded = codec.Encode(long57);
    EXPECT_EQ(encoded.size(), 76);
    EXPECT_FALSE(encoded.contains('\n'));
    EXPECT_EQ(codec.Encode(QByteArray("\xff\xfe\x00", 3)), "//4A");
}

TEST(Base64Decode, RoundTripsEveryByteValue)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all += char(i);
    for (int len = 0; len <= all.size(); len += 37)
        EXPECT_EQ(codec.Decode(codec.Encode(all.left(len))), all.left(len)) << len;
}

TEST(Base64Decode, LenientForms)
{
    // "=" third and a letter last: one byte, the first of the group.
    EXPECT_EQ(codec.Decode("Zg=A"), QByteArray("f"));
    // A blank inside reads as "A" and shifts the later characters.
    EXPECT_EQ(codec.Decode("Zm 9"), codec.Decode("ZmA9"));
    EXPECT_EQ(codec.Decode("Zm9\nYmFy").size(), 6);
}

TEST(Base64Decode, ShortOrOutOfTableInputStaysInBounds)
{
    // Lengths that are no multiple of 4 and bytes above "z": what is missing
    // or unknown reads as 0; nothing outside the buffers is touched (the
    // sanitizers watch this).
    EXPECT_EQ(codec.Decode("Zg"), QByteArray("f"));
    EXPECT_EQ(codec.Decode("Z").size(), 0);
    EXPECT_EQ(codec.Decode("=").size(), 0);
    EXPECT_EQ(codec.Decode("Zm9vY"), QByteArray("foo"));
    EXPECT_EQ(codec.Decode("\xff\xff\xff\xff"), QByteArray(3, '\0'));
    EXPECT_EQ(codec.Decode("{|}~"), QByteArray(3, '\0'));
}

TEST(Base64Strip, KeepsOnlyAlphabetAndPadding)
{
    EXPECT_EQ(codec.StripIllegalCharacters(" a\tb\r\nc-_[]\\^d=\xc3\xa4"), "abcd=");
    EXPECT_EQ(codec.StripIllegalCharacters(""), "");
    EXPECT_EQ(codec.StripIllegalCharacters("a=b"), "a=b");
}

TEST(Base64Valid, Cases)
{
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"abcd", true},
        {"abcd\r\n", false},
        {"abc=\r\n", true},
        {"ab=c", false},
        {"a===", false},
        {"abc", false},
        {"abcdef\n\n==", true},
        {"abcd\n\nef==", false},
        {"ab==", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codec.IsValidBase64(c.text), c.valid) << c.text;
}

} // namespace
