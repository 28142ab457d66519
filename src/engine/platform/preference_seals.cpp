#include "engine/platform/preference_seals.hpp"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

namespace tw::seals {
namespace {

/// The key of the seal of the seals.
constexpr std::string_view kOwn = "~";

/// Between a key and its seal, and after each pair, in the text of the seals.
constexpr char kBetween = '=';
constexpr char kAfter = ';';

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

std::string Of(const Json::Object& members, const std::set<std::string, std::less<>>& unsealed) {
    Json::Object seals;
    for (const auto& [key, value] : members) {
        if (!unsealed.contains(key)) seals.emplace_back(key, SealOf(key, value));
    }
    std::string text;
    for (const auto& [key, seal] : seals) text += key + kBetween + seal.AsString() + kAfter;
    return text + std::string(kOwn) + kBetween + OwnSeal(seals);
}

namespace {

/// The seals as builds before this one wrote them, an object with the seal of the seals last.
std::optional<Json::Object> FromObject(const Json& stored) {
    if (stored.Members().empty()) return std::nullopt;
    return stored.Members();
}

std::optional<Json::Object> FromText(std::string_view text) {
    Json::Object seals;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(kAfter), text.size());
        const std::string_view pair = text.substr(0, end);
        const std::size_t between = pair.rfind(kBetween);
        if (between == std::string_view::npos) return std::nullopt;
        seals.emplace_back(std::string(pair.substr(0, between)), std::string(pair.substr(between + 1)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    if (seals.empty()) return std::nullopt;
    return seals;
}

}  // namespace

std::optional<std::map<std::string, std::string, std::less<>>> Read(const Json& stored) {
    const auto read = stored.IsString()   ? FromText(stored.AsString())
                      : stored.IsObject() ? FromObject(stored)
                                          : std::nullopt;
    if (!read) return std::nullopt;
    Json::Object seals = *read;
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
