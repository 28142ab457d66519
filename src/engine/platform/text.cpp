/*
 * Splits, joins, trims and replaces text byte by byte, and converts it to and from numbers, Base64
 * and hex. The number parsers share one template, which trims and then insists that the number
 * fill the rest. Malformed input comes back as an empty optional, and nothing is kept between
 * calls.
 */
#include "engine/platform/text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace tw::text {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped: "+5" gives 5. "+-5" keeps its
    // plus and fails, where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `stop` falls short of `end` for "12x". The finite check refuses "inf" and "nan", which
    // from_chars accepts for floating types.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t end = text.find(separator);
        // With no separator left `end` is npos and substr takes the whole rest, so the last field
        // is added even when empty.
        fields.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

std::string Join(std::span<const std::string> fields, std::string_view separator) {
    return fmt::to_string(fmt::join(fields, separator));
}

std::string Join(std::span<const int> numbers, std::string_view separator) {
    return fmt::to_string(fmt::join(numbers, separator));
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // For text that is all white space, substr would throw on a start of npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so the text is then returned unchanged.
    // Replacements are not searched again: "aaa" with "aa" to "a" gives "aa".
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::string_view::npos) break;
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<std::vector<int>> ParseInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    // Empty text splits into one empty field, so it fails instead of giving an empty list.
    for (const std::string& field : Split(text, separator)) {
        const auto number = ParseInt(field);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::string ToBase64(ByteView bytes) {
    // EVP_EncodeBlock also writes a closing zero, which its returned length leaves out: 4 bytes
    // need 9 here, and 8 are kept.
    Bytes encoded((bytes.size() + 2) / 3 * 4 + 1);
    encoded.resize(EVP_EncodeBlock(encoded.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(encoded));
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char letter) { return kWhiteSpace.find(letter) != std::string_view::npos; });
    if (packed.empty()) return Bytes();

    // OpenSSL would take '=' anywhere and drop some trailing rubbish.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet counts as padding, so "QQ=A" gives
    // "=A" and is refused below.
    const std::string padding = packed.substr(std::min(packed.find_first_not_of(kAlphabet), packed.size()));
    if (packed.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "=="))
        return std::nullopt;

    Bytes bytes(packed.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), static_cast<int>(packed.size()));
    // The decoder writes three bytes for every four characters, padding included: "QQ==" gives 3,
    // and dropping 2 leaves the one that was encoded.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace tw::text
