#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/bytes.hpp"
#include "store/guid.hpp"

/// The save store's key material, cipher and text forms. Empty input gives empty output throughout.
namespace tw::VCryptoExtensions {

extern const std::string_view DefaultPublicKey2Str;
const Bytes& DefaultPublicKey();

/// The salt and the password that the key is derived from; neither is a public key in the usual
/// sense. An empty value brings the default back. Fields written under one pair cannot be read under
/// another. A salt has 1024 bytes, or it is refused with std::out_of_range. The environment variable
/// TARNWICK_STORE_PASSWORD takes the place of the default password.
const Bytes& PublicKey();
void SetPublicKey(Bytes value);
std::string_view PublicKey2Str();
void SetPublicKey2Str(std::string value);

/// `keyStr` is the password and `key` the salt. Decryption throws CryptoError.
Bytes EncryptWithAES(ByteView source, std::string_view keyStr = PublicKey2Str(), ByteView key = PublicKey());
Bytes DecryptWithAES(ByteView source, std::string_view keyStr = PublicKey2Str(), ByteView key = PublicKey());
Bytes EncryptStringWithAES(std::string_view source, std::string_view keyStr = PublicKey2Str(),
                           ByteView key = PublicKey());
std::string DecryptWithAESToString(ByteView source, std::string_view keyStr = PublicKey2Str(),
                                   ByteView key = PublicKey());

/// UTF-8 behind its byte-order mark.
Bytes StringToMarkedBytes(std::string_view source);

/// In the encoding that a leading byte-order mark names, or else in UTF-8.
std::string MarkedBytesToString(ByteView source);

/// A text is its own serial form; that of a GUID is the Base64 of its bytes.
std::string ToStringSerial(std::string_view str);
std::string ToStringSerial(const std::optional<Guid>& guid);

/// Throw FormatError for what is no Base64 and std::invalid_argument for what is not 16 bytes.
std::optional<Guid> GuidNullableFromSerialString(std::string_view str);
Guid GuidFromSerialString(std::string_view str);

/// Spreads one random byte over the range, so there are at most 256 outcomes.
int RandomRangeInclusive(int minimumValue, int maximumValue);
int SpreadOverRange(std::uint8_t byte, int minimumValue, int maximumValue);

}  // namespace tw::VCryptoExtensions
