/*
 * Hashes user id, dot and secret into a key, and answers a nonce with an HMAC over a fixed prefix
 * followed by that nonce.
 */
#include "net/rooms/room_proof.hpp"

#include "engine/platform/digest.hpp"

namespace tw::rooms {

std::string KeyOf(std::string_view userId, std::string_view secret) {
    std::string credential(userId);
    credential += '.';
    credential += secret;
    return digest::Sha256Hex(credential);
}

std::string AnswerOf(std::string_view key, std::string_view nonce) {
    std::string message("tarnwick rooms hello ");
    message += nonce;
    return digest::HmacSha256Hex(key, message);
}

}  // namespace tw::rooms
