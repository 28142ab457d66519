/*
 * Writes values through the store and reads them back, plain and encrypted, to pin the stored
 * forms, the defaults and the errors. The tests on the earlier store write fields in its format,
 * convert them in place one by one and read them through the current store. Both stores keep their
 * fields in the same preferences, so a converted field stays under its own name.
 */
#include "store/vorlix.hpp"

#include <gtest/gtest.h>

#include "store/legacy/vorlix_v14.hpp"
#include "store/legacy/vx_convert_to_v2.hpp"
#include "store/store_error.hpp"
#include "support/fresh_device.hpp"

namespace tw {
namespace {

using Vorlix::Vector;

const Guid kGuid = *Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");

struct SaveStore : testing::Test, FreshDevice {};

TEST_F(SaveStore, EveryKindComesBackAfterARestart) {
    Vorlix::WriteEnc("long", std::int64_t{20230924000000000});
    Vorlix::WriteEnc("float", -1.5e-5f);
    Vorlix::WriteEnc("no", false);
    Vorlix::WriteEnc("vector", Vector<3>{1, -2.5f, 1e7f});
    Vorlix::WriteEnc("guid", kGuid);
    Vorlix::WriteEnc(Vorlix::ByteFields{{"bytes", {0, 255}}});
    RestartDevice();
    EXPECT_EQ(Vorlix::ReadEncLong("long", 0), 20230924000000000);
    EXPECT_EQ(Vorlix::ReadEncFloat("float", 0), -1.5e-5f);
    // The default is the opposite of what was written, so a field that was lost would show.
    EXPECT_FALSE(Vorlix::ReadEncBool("no", true));
    EXPECT_EQ(Vorlix::ReadEncVector3("vector"), (Vector<3>{1, -2.5f, 1e7f}));
    // Only three components were stored; a read of four gives the zero vector, not the three with
    // a gap.
    EXPECT_EQ(Vorlix::ReadEncVector4("vector"), Vector<4>{});
    EXPECT_EQ(Vorlix::ReadEncGuid("guid"), kGuid);
    EXPECT_EQ(Vorlix::ReadEncBytes("bytes"), (Bytes{0, 255}));
}

TEST_F(SaveStore, PlainFormsAreFixed) {
    // A vector is stored as one key for each component, V1_ to V4_ before the name. Its numbers
    // keep seven significant digits, so 1234567.8 becomes 1234568.
    Vorlix::Write("v", Vector<4>{1e7f, 1.5e-5f, 0.0001f, 1234567.8f});
    Vorlix::Write("guid", kGuid);
    Vorlix::Write("yes", true);
    // The byte order mark is dropped, and the bytes after it are stored as readable text.
    Vorlix::Write(Vorlix::ByteFields{{"spelt", ToBytes("\xEF\xBB\xBFhi")}});
    const std::pair<const char*, const char*> expected[] = {{"V1_v", "1E+07"},
                                                            {"V2_v", "1.5E-05"},
                                                            {"V3_v", "0.0001"},
                                                            {"V4_v", "1234568"},
                                                            {"yes", "1"},
                                                            {"spelt", "hi"},
                                                            {"guid", "MyIRAFVEd2aImaq7zN3u/w=="}};
    for (const auto& [key, stored] : expected) EXPECT_EQ(Prefs().GetString(key), stored) << key;
}

TEST_F(SaveStore, AnEmptyTextRemovesTheKeyOrElseItsComponents) {
    Vorlix::Write("p", Vector<2>{1, 2});
    // The text goes under the bare name and leaves V1_p and V2_p alone, so both forms exist at
    // once. The first empty write then removes only the text; the second finds no such key and
    // removes the components.
    Vorlix::WriteEnc("p", "text");
    Vorlix::WriteEnc("p", "");
    EXPECT_FALSE(Prefs().HasKey("p"));
    EXPECT_EQ(Vorlix::ReadVector2("p"), (Vector<2>{1, 2}));
    Vorlix::WriteEnc("p", "");
    EXPECT_FALSE(Prefs().HasKey("V1_p") || Prefs().HasKey("V2_p"));
}

TEST_F(SaveStore, WhatDoesNotParseIsTheDefaultAndWhatDoesNotDecryptIsAnError) {
    Vorlix::WriteEnc("secret", 42);
    // The encrypted text is present but is no number when read as plain, so the default comes
    // back, just as for an absent key.
    EXPECT_EQ(Vorlix::ReadInt("secret", 7), 7);
    EXPECT_EQ(Vorlix::ReadEncInt("absent", 7), 7);

    // Each text fails at a later stage: "42" is not valid Base64, "AAAA" decodes to three bytes
    // and so to less than a cipher block, and the last decodes to sixteen, a whole block that
    // still does not decrypt.
    Vorlix::Write(
        Vorlix::TextFields{{"plain", "42"}, {"short", "AAAA"}, {"noise", "AAAAAAAAAAAAAAAAAAAAAA=="}});
    EXPECT_THROW(Vorlix::ReadEncString("plain"), FormatError);
    EXPECT_THROW(Vorlix::ReadEncString("short"), CryptoError);
    EXPECT_THROW(Vorlix::ReadEncString("noise"), CryptoError);
    // The same three bytes are too few for a GUID, which takes sixteen.
    EXPECT_THROW(Vorlix::ReadGuid("short"), std::invalid_argument);
    // Empty bytes are refused, whereas an empty text removes the field.
    EXPECT_THROW(Vorlix::WriteEnc("none", Bytes()), std::invalid_argument);
}

// The converter reads with its own V14 key, so it must be given the same 32 bytes as the store
// that wrote the fields.
struct EarlierStore : SaveStore {
    EarlierStore() {
        old.ChangeDBKey(Bytes(32, 7));
        VXConvertToV2::SetV14Key(Bytes(32, 7));
    }

    Vorlix_v14 old;
};

TEST_F(EarlierStore, ConvertsFieldByField) {
    old.WriteEnc("int", 42);
    old.WriteEnc("yes", true);
    old.WriteEnc("bytes", Bytes{1, 2});
    old.WriteEnc("guid", kGuid);
    old.WriteEnc("secret", Vector<2>{0.5f, 2});
    old.Write("open", Vector<3>{1, 2, 3});
    old.Write("partial", Vector<2>{1, 2});
    RestartDevice();

    VXConvertToV2::ConvertEncInt("int");
    VXConvertToV2::ConvertEncBool("yes");
    VXConvertToV2::ConvertEncBytes("bytes");
    VXConvertToV2::ConvertEncGuid("guid");
    VXConvertToV2::ConvertEncVector2("secret");
    VXConvertToV2::ConvertVector3("open");
    // The field has two components and is converted as three: it is removed, not filled up with a
    // zero. An absent field is not created either.
    VXConvertToV2::ConvertVector3("partial");
    VXConvertToV2::ConvertEncInt("absent");

    EXPECT_EQ(Vorlix::ReadEncInt("int", 0), 42);
    EXPECT_TRUE(Vorlix::ReadEncBool("yes", false));
    EXPECT_EQ(Vorlix::ReadEncBytes("bytes"), (Bytes{1, 2}));
    EXPECT_EQ(Vorlix::ReadEncGuid("guid"), kGuid);
    EXPECT_EQ(Vorlix::ReadEncVector2("secret"), (Vector<2>{0.5f, 2}));
    EXPECT_EQ(Vorlix::ReadVector3("open"), (Vector<3>{1, 2, 3}));
    EXPECT_FALSE(Prefs().HasKey("V1_partial") || Prefs().HasKey("absent"));
}

TEST_F(EarlierStore, AFailedConversionLeavesTheField) {
    old.WriteEnc("word", "ollie");
    EXPECT_THROW(VXConvertToV2::ConvertEncInt("word"), FormatError);
    // The text decrypts but is no number, so the conversion throws before it replaces anything,
    // and the earlier store can still read the field.
    EXPECT_EQ(old.ReadEncString("word"), "ollie");

    // This one reads as no bytes, which only the write refuses.
    old.WriteEnc("blank", " ");
    EXPECT_THROW(VXConvertToV2::ConvertEncBytes("blank"), std::invalid_argument);
    EXPECT_EQ(old.ReadEncString("blank"), " ");
}

TEST_F(EarlierStore, RefusesToWorkWithoutAWholeKey) {
    // A store without a key can be constructed; it is the write that fails.
    EXPECT_THROW(Vorlix_v14().WriteEnc("n", 1), CryptoError);
    EXPECT_THROW(old.ChangeDBKey(Bytes(31)), std::invalid_argument);
    EXPECT_THROW(RijndaelCrypt(Bytes(20)), std::invalid_argument);
    // A key given as text needs at least sixteen characters, which make 32 bytes in UTF-16; this
    // one has fifteen.
    EXPECT_THROW(RijndaelCrypt("fifteen letters"), std::invalid_argument);
    // Unlike the current store, the earlier one refuses an empty text instead of removing the
    // field.
    EXPECT_THROW(old.WriteEnc("n", ""), std::invalid_argument);
    EXPECT_FALSE(Prefs().HasKey("n"));
}

}  // namespace
}  // namespace tw
