#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/bytes.hpp"
#include "store/aes.hpp"

namespace tw {

/// The earlier store's cipher, whose key is simply the first 32 bytes of its password. Plain texts are
/// UTF-16 and encrypted texts are Base64. Passwords that are too short and empty texts are refused with
/// std::invalid_argument; working without a password throws CryptoError.
class RijndaelCrypt {
public:
    RijndaelCrypt() = default;
    explicit RijndaelCrypt(ByteView password);
    explicit RijndaelCrypt(std::string_view password);

    const std::optional<aes::Key>& Password() const { return password_; }
    void SetPassword(ByteView value);

    /// A text of fewer than 16 characters changes nothing.
    void ConvertPasswordToBytes(std::string_view password);
    void GeneratePassword();

    Bytes EncryptToBytes(ByteView plaintext) const;
    Bytes EncryptToBytes(std::string_view plaintext) const;
    std::string EncryptToString(ByteView plaintext) const;
    std::string EncryptToString(std::string_view plaintext) const;

    Bytes DecryptToBytes(ByteView encdata) const;
    Bytes DecryptToBytes(std::string_view encdata) const;
    std::string DecryptToString(ByteView encdata) const;
    std::string DecryptToString(std::string_view encdata) const;

private:
    const aes::Key& RequiredKey() const;

    std::optional<aes::Key> password_;
};

}  // namespace tw
