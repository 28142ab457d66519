// The stored texts here were made by the openssl command line, not by the game:
//
//   salt=$(for i in $(seq 0 31); do printf "Tarnwick salt $i" | openssl dgst -sha256 -binary; done | xxd -p
//   -c0) key=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:"$password" -kdfopt hexsalt:$salt
//         -kdfopt iter:1000 PBKDF2 | tr -d :)
//   printf '\xef\xbb\xbf42' | openssl enc -aes-256-cbc -K $key -iv ${key:0:32} -a -A
//
// For the earlier format, the key is the password and the input is the text, each through iconv -t UTF-16LE.

#include <gtest/gtest.h>

#include "store/byte_text.hpp"
#include "store/legacy/vorlix_v14.hpp"
#include "store/v_crypto_extensions.hpp"
#include "store/vorlix.hpp"
#include "support/fresh_device.hpp"

namespace tw {
namespace {

struct CipherVectors : testing::Test, FreshDevice {
    ~CipherVectors() override { VCryptoExtensions::SetPublicKey2Str(""); }
};

TEST_F(CipherVectors, TheCurrentFormatAgreesWithOpenssl) {
    const std::pair<const char*, const char*> vectors[] = {
        {"42", "M9eLgEj2ebu0xDvfg7XO6Q=="},
        {"キックフリップ★", "dYNCG4Bb0rMWWMjL7DRuHS58zpxYr2uXloNofUcMp5Q="},
    };
    for (const auto& [plain, stored] : vectors) {
        Vorlix::WriteEnc("written", plain);
        EXPECT_EQ(Prefs().GetString("written"), stored);
        Prefs().SetString("found", stored);
        EXPECT_EQ(Vorlix::ReadEncString("found"), plain);
    }
    Vorlix::WriteEnc("bytes", ToBytes("0123456789abcdef"));
    EXPECT_EQ(Prefs().GetString("bytes"), "Wf/8NZtPniPFq5ojlkMU9pSmPAwEd16sgIRvaG1S268=");
}

TEST_F(CipherVectors, TheRememberedKeyFollowsThePasswordAndTheSalt) {
    const auto stored = [] {
        Vorlix::WriteEnc("n", 42);
        return Prefs().GetString("n");
    };
    const std::string byDefault = stored();

    VCryptoExtensions::SetPublicKey2Str("another password");
    EXPECT_EQ(stored(), "eaAqPMAGzidodb/AbM+THg==");
    const std::string byAnother = stored();
    VCryptoExtensions::SetPublicKey2Str("");
    ::setenv("TARNWICK_STORE_PASSWORD", "another password", 1);
    EXPECT_EQ(stored(), byAnother);
    ::unsetenv("TARNWICK_STORE_PASSWORD");

    EXPECT_THROW(VCryptoExtensions::SetPublicKey(Bytes(1023)), std::out_of_range);
    EXPECT_EQ(stored(), byDefault);

    VCryptoExtensions::SetPublicKey(Bytes(1024));
    EXPECT_NE(stored(), byDefault);
    VCryptoExtensions::SetPublicKey({});
    EXPECT_EQ(stored(), byDefault);
}

TEST_F(CipherVectors, TheEarlierFormatAgreesWithOpenssl) {
    const std::pair<const char*, const char*> vectors[] = {
        {"42", "rOmLTBHrAuM191AjVSGblg=="},
        {"オーリー🛹", "WHBtjzcjDskYqHjqo7ONeg=="},
    };
    Vorlix_v14 store;
    store.ChangeDBKey(byte_text::ToUtf16("sixteen letters!"));
    for (const auto& [plain, stored] : vectors) {
        store.WriteEnc("written", plain);
        EXPECT_EQ(Prefs().GetString("written"), stored);
        EXPECT_EQ(RijndaelCrypt("sixteen letters! and more").DecryptToString(stored), plain);
    }
}

}  // namespace
}  // namespace tw
