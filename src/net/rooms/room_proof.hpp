#pragma once

#include <string>
#include <string_view>

namespace tw::rooms {

/// The rooms never see a device's secret. Each connection is challenged with a nonce of its own, and
/// the hello answers it with an HMAC keyed by the hash that the service keeps of "USERID.SECRET".
/// Neither the hash nor an answer is a credential over HTTP, and an answer proves nothing on any
/// other connection.
inline constexpr std::size_t kNonceBytes = 16;

/// The hash of the credential, as the service keeps it.
std::string KeyOf(std::string_view userId, std::string_view secret);

/// What a hello shows for the challenge `nonce`.
std::string AnswerOf(std::string_view key, std::string_view nonce);

}  // namespace tw::rooms
