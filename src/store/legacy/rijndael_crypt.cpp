#include "store/legacy/rijndael_crypt.hpp"

#include <algorithm>

#include "engine/platform/log.hpp"
#include "store/byte_text.hpp"
#include "store/guid.hpp"
#include "store/store_error.hpp"
#include "store/v_conversion_extensions.hpp"

namespace tw {
namespace {

constexpr std::size_t kKeyBytes = sizeof(aes::Key);
constexpr std::size_t kVectorBytes = 16;

}  // namespace

RijndaelCrypt::RijndaelCrypt(ByteView password) {
    if (password.size() < kVectorBytes)
        throw std::invalid_argument("Password must be at least 16 bytes long");
    SetPassword(password);
}

RijndaelCrypt::RijndaelCrypt(std::string_view password) {
    ConvertPasswordToBytes(password);
    if (!password_) throw std::invalid_argument("Password must be at least 16 char long");
}

void RijndaelCrypt::SetPassword(ByteView value) {
    if (value.size() < kKeyBytes) {
        const std::invalid_argument error("Password must be at least 32 byte in length");
        log::Error("{}", error.what());
        throw error;
    }
    std::copy_n(value.begin(), kKeyBytes, password_.emplace().begin());
}

void RijndaelCrypt::ConvertPasswordToBytes(std::string_view password) {
    const Bytes bytes = byte_text::ToUtf16(password);
    if (bytes.size() >= kKeyBytes) SetPassword(bytes);
}

void RijndaelCrypt::GeneratePassword() {
    ConvertPasswordToBytes(Guid::Random().ToText());
}

const aes::Key& RijndaelCrypt::RequiredKey() const {
    if (!password_) throw CryptoError("Password is null or is less than 16 bytes");
    return *password_;
}

Bytes RijndaelCrypt::EncryptToBytes(ByteView plaintext) const {
    return aes::Encrypt(plaintext, RequiredKey());
}

Bytes RijndaelCrypt::EncryptToBytes(std::string_view plaintext) const {
    if (plaintext.empty()) throw std::invalid_argument("Plaintext is null");
    return EncryptToBytes(byte_text::ToUtf16(plaintext));
}

std::string RijndaelCrypt::EncryptToString(ByteView plaintext) const {
    return VConversionExtensions::ToBase64(EncryptToBytes(plaintext));
}

std::string RijndaelCrypt::EncryptToString(std::string_view plaintext) const {
    return VConversionExtensions::ToBase64(EncryptToBytes(plaintext));
}

Bytes RijndaelCrypt::DecryptToBytes(ByteView encdata) const {
    return aes::Decrypt(encdata, RequiredKey());
}

Bytes RijndaelCrypt::DecryptToBytes(std::string_view encdata) const {
    if (encdata.empty()) throw std::invalid_argument("Encrypted data is null");
    return DecryptToBytes(VConversionExtensions::FromBase64(encdata));
}

std::string RijndaelCrypt::DecryptToString(ByteView encdata) const {
    return byte_text::FromUtf16(DecryptToBytes(encdata));
}

std::string RijndaelCrypt::DecryptToString(std::string_view encdata) const {
    return byte_text::FromUtf16(DecryptToBytes(encdata));
}

}  // namespace tw
