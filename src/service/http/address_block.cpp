/*
 * Reads the text as IPv4, then as IPv6, clears the host bits and prints the result, so different
 * spellings of one address give one key.
 */
#include "service/http/address_block.hpp"

#include <array>
#include <cstring>

#include <arpa/inet.h>

namespace tw::service {

std::string AddressBlock(std::string_view address) {
    const std::string text(address);
    std::array<unsigned char, 16> bytes{};
    char shown[INET6_ADDRSTRLEN] = "";
    if (inet_pton(AF_INET, text.c_str(), bytes.data()) == 1) {
        bytes[3] = 0;
        inet_ntop(AF_INET, bytes.data(), shown, sizeof shown);
        return std::string(shown) + "/24";
    }
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return text;
    constexpr std::array<unsigned char, 12> kMappedIpv4 = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    if (std::memcmp(bytes.data(), kMappedIpv4.data(), kMappedIpv4.size()) == 0) {
        inet_ntop(AF_INET, bytes.data() + 12, shown, sizeof shown);
        return AddressBlock(shown);
    }
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    inet_ntop(AF_INET6, bytes.data(), shown, sizeof shown);
    return std::string(shown) + "/64";
}

}  // namespace tw::service
