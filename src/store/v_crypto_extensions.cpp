#include "store/v_crypto_extensions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <openssl/sha.h>

#include "engine/platform/secure_random.hpp"
#include "engine/platform/text.hpp"
#include "store/aes.hpp"
#include "store/byte_text.hpp"
#include "store/v_conversion_extensions.hpp"

namespace tw::VCryptoExtensions {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kSaltBytes = 1024;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

Bytes saltSetting;
std::string passwordSetting;

/// Every save in the world depends on these bytes: never change them.
Bytes MakeDefaultSalt() {
    Bytes salt(kSaltBytes);
    for (std::size_t block = 0; block < kSaltBytes / SHA256_DIGEST_LENGTH; ++block) {
        const std::string seed = "Tarnwick salt " + std::to_string(block);
        SHA256(AsBytes(seed).data(), seed.size(), &salt[block * SHA256_DIGEST_LENGTH]);
    }
    return salt;
}

/// Deriving a key costs as much as a thousand fields' encryption, so the last one is remembered.
const aes::Key& BuildAESKeys(std::string_view password, ByteView salt) {
    struct Derived {
        std::string password;
        Bytes salt;
        aes::Key key;
    };
    static std::optional<Derived> last;
    if (!last || last->password != password || !std::ranges::equal(last->salt, salt)) {
        last = Derived{std::string(password), {salt.begin(), salt.end()}, aes::DeriveKey(password, salt)};
    }
    return last->key;
}

}  // namespace

constexpr std::string_view DefaultPublicKey2Str =
    "Hq=.4!Lr~b^9:Tz+V|e3_Wm;8=Jc!%u2-*Dk.^Ys:6=p!R+gZ~5|Nx;h_=7*E%vA-:j0^B+wQ|!9=tFm.;Uo4~*Kd_Xi^=2!Sy%L";

const Bytes& DefaultPublicKey() {
    static const Bytes salt = MakeDefaultSalt();
    return salt;
}

const Bytes& PublicKey() {
    return saltSetting.empty() ? DefaultPublicKey() : saltSetting;
}

void SetPublicKey(Bytes value) {
    if (!value.empty() && value.size() != kSaltBytes) throw std::out_of_range("PublicKey must be 1024 bytes");
    saltSetting = std::move(value);
}

std::string_view PublicKey2Str() {
    if (!passwordSetting.empty()) return passwordSetting;
    const char* configured = std::getenv("TARNWICK_STORE_PASSWORD");
    return configured && *configured ? configured : DefaultPublicKey2Str;
}

void SetPublicKey2Str(std::string value) {
    passwordSetting = std::move(value);
}

Bytes EncryptWithAES(ByteView source, std::string_view keyStr, ByteView key) {
    return source.empty() ? Bytes() : aes::Encrypt(source, BuildAESKeys(keyStr, key));
}

Bytes DecryptWithAES(ByteView source, std::string_view keyStr, ByteView key) {
    return source.empty() ? Bytes() : aes::Decrypt(source, BuildAESKeys(keyStr, key));
}

Bytes EncryptStringWithAES(std::string_view source, std::string_view keyStr, ByteView key) {
    return EncryptWithAES(StringToMarkedBytes(source), keyStr, key);
}

std::string DecryptWithAESToString(ByteView source, std::string_view keyStr, ByteView key) {
    return MarkedBytesToString(DecryptWithAES(source, keyStr, key));
}

Bytes StringToMarkedBytes(std::string_view source) {
    return source.empty() ? Bytes() : ToBytes(std::string(kUtf8Mark).append(source));
}

std::string MarkedBytesToString(ByteView source) {
    const auto takeMark = [&source](std::string_view mark) {
        if (!AsText(source).starts_with(mark)) return false;
        source = source.subspan(mark.size());
        return true;
    };
    if (takeMark("\xFF\xFE\0\0"sv)) return byte_text::FromUtf32(source, std::endian::little);
    if (takeMark("\0\0\xFE\xFF"sv)) return byte_text::FromUtf32(source, std::endian::big);
    if (takeMark("\xFF\xFE")) return byte_text::FromUtf16(source, std::endian::little);
    if (takeMark("\xFE\xFF")) return byte_text::FromUtf16(source, std::endian::big);
    takeMark(kUtf8Mark);
    return text::FromUtf32(text::ToUtf32(AsText(source)));
}

std::string ToStringSerial(std::string_view str) {
    return std::string(str);
}

std::string ToStringSerial(const std::optional<Guid>& guid) {
    return guid ? VConversionExtensions::ToBase64(guid->bytes) : "";
}

std::optional<Guid> GuidNullableFromSerialString(std::string_view str) {
    if (str.empty()) return std::nullopt;
    return Guid::FromBytes(VConversionExtensions::FromBase64(str));
}

Guid GuidFromSerialString(std::string_view str) {
    return GuidNullableFromSerialString(str).value_or(Guid());
}

int RandomRangeInclusive(int minimumValue, int maximumValue) {
    return SpreadOverRange(SecureRandom().NextBytes(1).front(), minimumValue, maximumValue);
}

int SpreadOverRange(std::uint8_t byte, int minimumValue, int maximumValue) {
    constexpr double kNudge = 1e-11;  // Keeps 255 inside the range.
    const double fraction = std::max(0.0, byte / 255.0 - kNudge);
    const double count = static_cast<double>(maximumValue) - minimumValue + 1;
    return static_cast<int>(std::floor(fraction * count) + minimumValue);
}

}  // namespace tw::VCryptoExtensions
