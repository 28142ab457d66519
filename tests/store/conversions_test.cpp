/*
 * Pins how texts, GUIDs, numbers and marked bytes convert, and where a failed conversion gives a
 * default, an empty result or an exception.
 */
#include <gtest/gtest.h>

#include "store/basic_value.hpp"
#include "store/store_error.hpp"
#include "store/v_conversion_extensions.hpp"
#include "store/v_crypto_extensions.hpp"

namespace tw {
namespace {

using namespace std::literals;
using namespace VConversionExtensions;

TEST(Conversions, TextsParseOrGiveTheDefault) {
    EXPECT_EQ(ToFloat("1,234.5", 7), 1234.5f);
    EXPECT_EQ(ToFloat("1.2,5", 7), 7);
    EXPECT_EQ(ToInt("1,234", 7), 7);
    // -12005 with one decimal place is -1200.5, so the trailing zero of the text makes no
    // difference to equality.
    EXPECT_EQ(ToDecimalNull("-1,200.50"), (Decimal{-12005, 1}));
    EXPECT_FALSE(ToDecimalNull("1e3"));
    EXPECT_TRUE(ToBool(" tRUe ", false));
    EXPECT_FALSE(ToBoolNull("1"));
}

TEST(Conversions, EveryFormOfAGuidIsTheSameGuid) {
    for (const char* form : {"00112233445566778899AABBCCDDEEFF", "{00112233-4455-6677-8899-aabbccddeeff}",
                             "{0x00112233,0x4455,0x6677,{0x88,0x99,0xaa,0xbb,0xcc,0xdd,0xee,0xff}}"}) {
        EXPECT_EQ(ToGuid(form).value().ToText(), "00112233-4455-6677-8899-aabbccddeeff");
    }
    EXPECT_FALSE(ToGuid("00112233-4455-6677-8899-aabbccddeefg"));
}

TEST(Conversions, OnlyAnImpossibleCastFallsBack) {
    EXPECT_EQ(To<int>(2.5), 2);
    EXPECT_EQ(To<int>("42"s), 42);
    EXPECT_EQ(To<std::string>(true), "True");
    EXPECT_EQ(ToOrOther(DateTime(), 7), 7);
    EXPECT_FALSE(ToOrNull<std::string>({}));
    // The default covers a type that has no cast, not a text that fails to parse or a number out
    // of range: 65536 is one past the largest char16_t.
    EXPECT_THROW(ToOrDefault<int>("many"s), FormatError);
    EXPECT_THROW(ToOrDefault<char16_t>(65536), std::overflow_error);
}

TEST(Conversions, AByteOrderMarkChoosesTheEncoding) {
    // The sv literals keep the zero bytes, at which a plain C string would end. The UTF-32
    // little-endian mark begins with the UTF-16 one, so the longer mark has to win.
    for (const auto marked : {"A"sv, "\xEF\xBB\xBF\x41"sv, "\xFF\xFE\x41\0"sv, "\xFE\xFF\0\x41"sv,
                              "\xFF\xFE\0\0\x41\0\0\0"sv, "\0\0\xFE\xFF\0\0\0\x41"sv}) {
        EXPECT_EQ(VCryptoExtensions::MarkedBytesToString(AsBytes(marked)), "A");
    }
}

TEST(Conversions, ARandomByteCoversTheWholeRangeAndNoMore) {
    // The expected values fit 1 + byte * 6 / 256, rounded down: 85 gives 510 / 256 and so 2, 86
    // gives 516 / 256 and so 3.
    for (const auto& [byte, die] : {std::pair{0, 1}, {85, 2}, {86, 3}, {255, 6}}) {
        EXPECT_EQ(VCryptoExtensions::SpreadOverRange(byte, 1, 6), die);
    }
}

}  // namespace
}  // namespace tw
