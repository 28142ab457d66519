/*
 * Pins down how numbers, Unicode, Base64, dates and JSON are read and written, mostly through
 * pairs of good and bad input. Text that does not fit gives an empty result, a replacement
 * character or, for JSON, an exception, but no partial value.
 */
#include <gtest/gtest.h>

#include "engine/platform/date_time.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/text.hpp"

namespace tw {
namespace {

TEST(Text, NumbersAreWholeTextsThatFit) {
    EXPECT_EQ(text::ParseInt(" +42\n"), 42);
    EXPECT_EQ(text::ParseFloat("-1.5E-05"), -1.5e-5f);
    // 2147483648 is one more than a 32-bit int holds.
    for (const char* bad : {"", "4.2", "4 2", "2147483648", "+-1", "0x10"})
        EXPECT_FALSE(text::ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(text::ParseFloat(bad)) << bad;
    EXPECT_FALSE(text::ParseInts("1,,2"));
}

TEST(Text, UnicodeGoesRoundAndRubbishIsReplaced) {
    EXPECT_EQ(text::ToUtf16("aé★🛹"), u"aé★🛹");
    EXPECT_EQ(text::FromUtf16(u"aé★🛹"), "aé★🛹");
    // The count is in characters, not bytes: these two take six bytes.
    EXPECT_EQ(text::Left("滑る人", 2), "滑る");
    // In turn a stray continuation byte, a sequence cut short, an overlong form, a surrogate and a
    // value above U+10FFFF. Each becomes a single U+FFFD, and the "!" after it survives.
    for (const char* bad : {"\x80!", "\xE2\x98!", "\xC0\xAF!", "\xED\xA0\x80!", "\xF4\x90\x80\x80!"}) {
        EXPECT_EQ(text::ToUtf32(bad), U"\uFFFD!");
    }
    EXPECT_EQ(text::FromUtf16(std::u16string{0xD83D, u'!'}), "\uFFFD!");
}

TEST(Text, Base64IsStrictAboutAllButWhiteSpace) {
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(text::ToBase64(AsBytes(plain)), coded);
        EXPECT_EQ(text::FromBase64(coded), ToBytes(plain));
    }
    EXPECT_EQ(text::FromBase64(" Zm\n9v "), ToBytes("foo"));
    for (const char* bad : {"42", "Z===", "Zg=v", "Zm9-", "Zg==Zg=="})
        EXPECT_FALSE(text::FromBase64(bad)) << bad;
}

TEST(DateTime, ReadsAndWritesTheStoredForms) {
    const DateTime moment = DateTime::FromUnixMilliseconds(1'714'558'805'042);
    EXPECT_EQ(moment.ToText(), "05/01/2024 10:20:05");
    EXPECT_EQ(moment.Format("yyyy-MM-dd HH:mm:s"), "2024-05-01 10:20:5");
    EXPECT_EQ(moment.ToNumber(), 20240501102005042);
    EXPECT_EQ(DateTime::FromNumber(20240501102005042), moment);
    // The text forms stop at whole seconds, so the 42 ms are lost on the way back.
    EXPECT_EQ(DateTime::Parse("05/01/2024 10:20:05"), moment.AddMilliseconds(-42));
    EXPECT_EQ(DateTime::Parse("2024-05-01 10:20:5"), moment.AddMilliseconds(-42));
}

TEST(DateTime, StaysWithinTheCalendar) {
    for (const char* bad : {"", "02/30/2024 00:00:00", "02/01/2019 24:00:00", "02/01/2019 00:00:00 PM"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    EXPECT_FALSE(DateTime::FromNumber(-20240501102005042));
    // Arithmetic and conversion stop at the first and last moments, while the readers above
    // refuse.
    EXPECT_EQ(DateTime().AddDays(-1).ToText(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1e300).ToNumber(), 99991231235959999);
}

TEST(Json, KeepsOrderAndKinds) {
    const std::string source = R"({"z":[1,-2.5,null,{"b":true,"a":"★"},[]],"a":20240501102005042,"m":{}})";
    const Json value = Json::Parse(source);
    EXPECT_EQ(value.Dump(), source);
    EXPECT_EQ(value["missing"]["deeper"].AsInt(7), 7);
    // The number is sound but too large for an int, so it throws instead of being cut down.
    EXPECT_THROW(value["a"].AsInt(), JsonError);
    EXPECT_THROW(value["z"].AsString(), JsonError);
    // Setting "b" again changes its value and keeps its place before "a".
    EXPECT_EQ(Json().Set("b", 1).Set("a", Json().Add("x")).Set("b", 2).Dump(), R"({"b":2,"a":["x"]})");
}

TEST(Json, RefusesHostileTexts) {
    // Nesting this deep must end in an error, not in an exhausted stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const char* bad : {"", "{", "{} x", "\"\xFF\"", "1e999", deep.c_str()}) {
        EXPECT_THROW(Json::Parse(bad), JsonError);
    }
}

}  // namespace
}  // namespace tw
