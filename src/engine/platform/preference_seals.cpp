#include "engine/platform/preference_seals.hpp"

#include <cstdint>

#include <fmt/core.h>

namespace tw::seals {
namespace {

/// The key of the seal of the seals.
constexpr std::string_view kOwn = "~";

/// CRC-32, which no change of a single bit, nor of a few bits close together, leaves the same.
std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string Hex(std::uint32_t crc) {
    return fmt::format("{:08x}", crc);
}

std::string SealOf(std::string_view key, const Json& value) {
    std::string sealed(key);
    sealed += '\0';
    sealed += value.Dump();
    return Hex(Crc(sealed));
}

std::string OwnSeal(const Json::Object& seals) {
    std::string all;
    for (const auto& [key, seal] : seals) all += key + '\0' + seal.AsString() + '\0';
    return Hex(Crc(all));
}

}  // namespace

Json Of(const Json::Object& members, const std::set<std::string, std::less<>>& unsealed) {
    Json::Object seals;
    for (const auto& [key, value] : members) {
        if (!unsealed.contains(key)) seals.emplace_back(key, SealOf(key, value));
    }
    std::string own = OwnSeal(seals);
    seals.emplace_back(std::string(kOwn), std::move(own));
    return Json(std::move(seals));
}

std::optional<std::map<std::string, std::string, std::less<>>> Read(const Json& stored) {
    if (!stored.IsObject() || stored.Members().empty()) return std::nullopt;
    Json::Object seals = stored.Members();
    const Json own = std::move(seals.back().second);
    const bool isOwnLast = seals.back().first == kOwn;
    seals.pop_back();
    for (const auto& [key, seal] : seals) {
        if (!seal.IsString()) return std::nullopt;
    }
    if (!isOwnLast || !own.IsString() || own.AsString() != OwnSeal(seals)) return std::nullopt;
    std::map<std::string, std::string, std::less<>> byKey;
    for (auto& [key, seal] : seals) byKey.emplace(key, seal.AsString());
    return byKey;
}

bool Holds(std::string_view seal, std::string_view key, const Json& value) {
    return seal == SealOf(key, value);
}

}  // namespace tw::seals
