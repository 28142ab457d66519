/*
 * Writes and reads the packets from one description: Fields ties a record's members together in
 * order, Encoder puts them out and Decoder fills them in through the same tuple. Request and
 * Notice are variants, so the byte for the chosen alternative comes out first and tells the kind
 * of message. Reordering fields or alternatives therefore changes the format on both sides at
 * once. The public functions add the size limits for requests.
 */
#include "net/rooms/wire.hpp"

#include <bit>
#include <tuple>
#include <utility>

#include "net/rooms/wire_reader.hpp"

namespace tw::rooms {
namespace {

// Ignores const, so one Fields serves both ways: it ties const references when writing and mutable
// ones when reading.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The fields of every record in the order in which they travel, for writing and for reading.
// clang-format off
auto Fields(Is<RoomOptions> auto& r) { return std::tie(r.maxPlayers, r.keepObjects); }
auto Fields(Is<RoomListing> auto& r) { return std::tie(r.name, r.playerCount, r.maxPlayers, r.open); }
auto Fields(Is<Player> auto& r) { return std::tie(r.number, r.name, r.userId); }
auto Fields(Is<Property> auto& r) { return std::tie(r.name, r.value); }
auto Fields(Is<NetObject> auto& r) { return std::tie(r.view, r.templateName, r.position, r.rotation); }
auto Fields(Is<Call> auto& r) { return std::tie(r.view, r.name, r.arguments, r.sender); }
auto Fields(Is<StreamRecord> auto& r) { return std::tie(r.view, r.values); }
auto Fields(Is<RoomState> auto& r) { return std::tie(r.name, r.options, r.open, r.players, r.properties, r.objects); }
auto Fields(Is<Hello> auto& r) { return std::tie(r.protocol, r.gameVersion, r.userId, r.answer); }
auto Fields(Is<CreateRoom> auto& r) { return std::tie(r.name, r.options, r.playerName, r.here); }
auto Fields(Is<JoinRoom> auto& r) { return std::tie(r.name, r.playerName); }
// Nothing to tie, so only the byte for its kind travels.
auto Fields(Is<LeaveRoom> auto&) { return std::tie(); }
auto Fields(Is<LookFor> auto& r) { return std::tie(r.places); }
auto Fields(Is<CloseRoom> auto&) { return std::tie(); }
auto Fields(Is<SetProperties> auto& r) { return std::tie(r.properties); }
auto Fields(Is<DestroyObject> auto& r) { return std::tie(r.view); }
auto Fields(Is<Stream> auto& r) { return std::tie(r.records); }
auto Fields(Is<Lobby> auto& r) { return std::tie(r.playersOnline, r.rooms); }
auto Fields(Is<Joined> auto& r) { return std::tie(r.playerNumber, r.room); }
auto Fields(Is<Refused> auto& r) { return std::tie(r.reason); }
auto Fields(Is<PlayerJoined> auto& r) { return std::tie(r.player); }
auto Fields(Is<PlayerLeft> auto& r) { return std::tie(r.number); }
auto Fields(Is<Elsewhere> auto& r) { return std::tie(r.room, r.address); }
auto Fields(Is<Challenge> auto& r) { return std::tie(r.nonce); }
// clang-format on

template <class T>
concept Record = requires(T& record) {
    Fields(record);
};

struct Encoder {
    Packet packet;

    void Unsigned(std::size_t number, int bytes) {
        // The lowest byte goes first: 300 in two bytes becomes 44, 1.
        for (int i = 0; i < bytes; ++i) packet.push_back(static_cast<std::uint8_t>(number >> 8 * i));
    }

    void Put(bool flag) { Unsigned(flag, 1); }
    // Negative numbers keep their bits: -1 travels as four bytes of 255, and Get casts it back to
    // -1.
    void Put(int number) { Unsigned(static_cast<std::uint32_t>(number), 4); }
    void Put(float number) { Unsigned(std::bit_cast<std::uint32_t>(number), 4); }
    void Put(Refusal refusal) { Unsigned(static_cast<std::size_t>(refusal), 1); }

    void Put(const std::string& text) {
        // The length has 16 bits, so a text must stay below 65536 bytes; Decoder takes no more
        // than kMaxTextBytes anyway.
        Unsigned(text.size(), 2);
        for (const char byte : text) packet.push_back(static_cast<std::uint8_t>(byte));
    }

    template <std::size_t kSize>
    void Put(const std::array<float, kSize>& numbers) {
        // No length is written, since the type fixes it: a Float3 is always 12 bytes.
        for (const float number : numbers) Put(number);
    }

    template <class T>
    void Put(const std::vector<T>& list) {
        Unsigned(list.size(), 2);
        for (const T& item : list) Put(item);
    }

    template <class... Kinds>
    void Put(const std::variant<Kinds...>& choice) {
        // The int 5 in a Value is written as 1, its position there, then 5, 0, 0, 0.
        Unsigned(choice.index(), 1);
        std::visit([&](const auto& chosen) { Put(chosen); }, choice);
    }

    void Put(const Record auto& record) {
        // A fold over the comma runs from left to right, which is what guarantees the order of the
        // fields.
        std::apply([&](const auto&... fields) { (Put(fields), ...); }, Fields(record));
    }
};

struct Decoder {
    WireReader reader;

    void Get(bool& flag) { flag = reader.Choice(2) == 1; }
    void Get(int& number) { number = static_cast<int>(reader.Unsigned(4)); }
    void Get(float& number) { number = reader.FiniteFloat(); }
    // Any byte is taken, so the result may lie past the last enumerator; Name answers "Unknown"
    // for it.
    void Get(Refusal& refusal) { refusal = static_cast<Refusal>(reader.Unsigned(1)); }
    void Get(std::string& text) { text = reader.Text(kMaxTextBytes); }

    template <std::size_t kSize>
    void Get(std::array<float, kSize>& numbers) {
        for (float& number : numbers) Get(number);
    }

    // The list grows item by item, so a false length costs no more memory than the packet holds.
    template <class T>
    void Get(std::vector<T>& list) {
        for (auto left = reader.Unsigned(2); left > 0 && !reader.Failed(); --left) Get(list.emplace_back());
    }

    template <class... Kinds>
    void Get(std::variant<Kinds...>& choice) {
        const std::size_t chosen = reader.Choice(sizeof...(Kinds));
        std::size_t index = 0;
        ((index++ == chosen ? Get(choice.template emplace<Kinds>()) : void()), ...);
    }

    void Get(Record auto& record) {
        std::apply([&](auto&... fields) { (Get(fields), ...); }, Fields(record));
    }
};

// Finds the position of Kind in Variant at compile time, by trying one alternative after another;
// Call in Request gives 8. A Kind that is not in the Variant does not compile.
template <class Variant, class Kind, std::size_t kIndex = 0>
constexpr std::size_t KindIndex() {
    if constexpr (std::is_same_v<std::variant_alternative_t<kIndex, Variant>, Kind>) {
        return kIndex;
    } else {
        return KindIndex<Variant, Kind, kIndex + 1>();
    }
}

template <class Message>
Packet Encode(const Message& message) {
    // Only a first reservation to spare small messages from regrowing, not a limit.
    constexpr std::size_t kUsualBytes = 128;
    Encoder encoder;
    encoder.packet.reserve(kUsualBytes);
    encoder.Put(message);
    // A member of a local is not moved by itself on return; without the move the whole packet
    // would be copied.
    return std::move(encoder.packet);
}

template <class Message>
std::optional<Message> Decode(std::span<const std::uint8_t> packet) {
    Decoder decoder{WireReader(packet)};
    Message message;
    decoder.Get(message);
    // The fields are read without checks in between, and the reader is asked once here, so a
    // half-filled message never gets out.
    if (!decoder.reader.Finished()) return std::nullopt;
    return message;
}

}  // namespace

std::string_view Name(Farewell farewell) {
    // Must stay in the order of Farewell, because the value is used as the index.
    constexpr std::string_view kNames[] = {"None",      "NoHello",    "Unproven", "TooManySilent",
                                           "Oversized", "Misbehaved", "Crowded"};
    const auto index = static_cast<std::size_t>(farewell);
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

bool IsOversizedRequest(std::span<const std::uint8_t> packet) {
    // Looks at the kind byte without decoding. A call of 1025 bytes is oversized, while a stream
    // of 1201 is not, though DecodeRequest still refuses it.
    constexpr auto kCall = static_cast<std::uint8_t>(KindIndex<Request, Call>());
    return packet.size() > kMaxRequestBytes ||
           (!packet.empty() && packet[0] == kCall && packet.size() > kMaxCallBytes);
}

Packet EncodeRequest(const Request& request) {
    return Encode(request);
}

Packet EncodeNotice(const Notice& notice) {
    return Encode(notice);
}

std::optional<Request> DecodeRequest(std::span<const std::uint8_t> packet) {
    // Tested first, so that no work goes into a packet that is too large. The tighter limits below
    // have to wait until the kind is known.
    if (packet.size() > kMaxRequestBytes) return std::nullopt;
    auto request = Decode<Request>(packet);
    if (!request) return std::nullopt;
    if (std::holds_alternative<Call>(*request) && packet.size() > kMaxCallBytes) return std::nullopt;
    if (std::holds_alternative<Stream>(*request) && packet.size() > kMaxStreamBytes) return std::nullopt;
    return request;
}

std::optional<Notice> DecodeNotice(std::span<const std::uint8_t> packet) {
    return Decode<Notice>(packet);
}

}  // namespace tw::rooms
