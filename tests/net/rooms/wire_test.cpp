/*
 * Sends calls and notices through the encoder and back through the decoder to settle which packets
 * count as well formed. Sound values come back equal; shortened, overlong and unsound input is
 * refused. The last test damages a notice at random and demands that whatever still decodes
 * encodes to the very same bytes.
 */
#include "net/rooms/wire.hpp"

#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace tw::rooms {
namespace {

// One value of each of six types; the text mixes three-byte and four-byte UTF-8 characters.
const Values kEveryKind{true, -7, 1.5f, std::string("こんにちは★😀"), Float3{1, 2, 3}, Float4{0, 1, 0, 0}};

TEST(RoomsWire, EveryKindOfValueSurvivesTheTrip) {
    const auto decoded = DecodeRequest(EncodeRequest(Call{2001, "receiveChat", kEveryKind}));
    ASSERT_TRUE(decoded);
    const Call& call = std::get<Call>(*decoded);
    EXPECT_EQ(call.view, 2001);
    EXPECT_EQ(call.name, "receiveChat");
    EXPECT_EQ(call.arguments, kEveryKind);
}

TEST(RoomsWire, APacketThatIsCutShortOrRunsOnIsRefused) {
    Packet packet = EncodeRequest(Call{1, "call", kEveryKind});
    for (std::size_t size = 0; size < packet.size(); ++size) {
        EXPECT_FALSE(DecodeRequest(std::span(packet).first(size))) << size;
    }
    packet.push_back(0);
    EXPECT_FALSE(DecodeRequest(packet));
}

TEST(RoomsWire, UnsoundValuesAreRefused) {
    const Values unsound{
        std::numeric_limits<float>::quiet_NaN(),
        Float3{0, std::numeric_limits<float>::infinity(), 0},
        std::string(kMaxCallBytes, 'a'),
        std::string("\xE3\x81"),          // Cut in mid-character.
        std::string("\xC0\xAF"),          // Longer than it need be.
        std::string("\xED\xA0\x80"),      // Half a surrogate pair.
        std::string("\xF4\x90\x80\x80"),  // Beyond Unicode.
    };
    // Each value travels alone in its own call, so one refusal cannot hide that another value got
    // through.
    for (const Value& value : unsound) {
        EXPECT_FALSE(DecodeRequest(EncodeRequest(Call{1, "call", {value}}))) << &value - unsound.data();
    }
}

TEST(RoomsWire, WhatIsAcceptedOfDamagedPacketsIsExactlyWhatTheyHold) {
    const RoomState room{
        "room", {}, true, {{1, "a"}, {2, "b"}}, {{"key", 3}, {"text", "x"}}, {{1001, "Skater"}}};
    const Packet sound = EncodeNotice(Joined{2, room});
    std::mt19937 random(1);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        Packet packet = sound;
        // Odd rounds write any byte, even rounds one from 0 to 11. Both hits may fall on one place
        // or change nothing.
        for (int hit = 0; hit < 2; ++hit)
            packet[random() % packet.size()] = random() % (round % 2 ? 256 : 12);
        const auto notice = DecodeNotice(packet);
        if (!notice) continue;
        ++accepted;
        ASSERT_EQ(EncodeNotice(*notice), packet);
    }
    // A decoder that refused everything would pass the loop above.
    EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace tw::rooms
