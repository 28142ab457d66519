// The targets whose input reaches a whole game, which then has to play on.

#include "drive/driver.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/digest.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "fuzz/packets.hpp"
#include "fuzz/targets.hpp"
#include "net/rooms/room_proof.hpp"
#include "online/rooms/rooms_link.hpp"
#include "park/park_editor.hpp"
#include "replay/skater_replay.hpp"
#include "service/service.hpp"
#include "skater/skater.hpp"
#include "state/db.hpp"
#include "store/vorlix.hpp"
#include "support/cloud_player.hpp"
#include "support/temp_dir.hpp"

namespace tw::fuzz {
namespace {

/// Bad input may be logged as an error, but must not get as far as an exception.
Connection ForbidExceptions() {
    return log::Messages().Connect([](const log::Message& message) {
        Check(message.kind != log::Kind::Exception, message.text.c_str());
    });
}

/// A game that serves all inputs. It is never ended, because the engine's own statics would go first.
Driver* LastingGame(const char* script, const std::string& server = "") {
    static const TempDir folder;
    static auto* const game = new Driver({.dataFolder = folder.Path(),
                                          .width = 320,
                                          .height = 180,
                                          .server = server,
                                          .isOffline = server.empty()});
    DB::instance().RemoveBots();
    game->Run(script);
    return game;
}

/// Returns whether the file could be read at all.
bool EncryptMarkedMembers(const std::string& folder, std::string_view text) {
    const Device device({.dataFolder = folder});
    if (Prefs().WasUnreadable()) return false;
    for (const Json stored = Json::Parse(text); const auto& [name, value] : stored.Members()) {
        if (name.size() > 1 && name[0] == '!' && value.IsString())
            Vorlix::WriteEnc(name.substr(1), std::string_view(value.AsString()));
    }
    return true;
}

/// Inputs are written for the second player, but each joiner gets a new number.
rooms::Packet AsFromPlayer(int number, const rooms::Packet& packet) {
    auto request = rooms::DecodeRequest(packet);
    if (!request) return packet;
    const auto renumber = [&](int& view) {
        if (rooms::CreatorOf(view) == 2) view += (number - 2) * rooms::kViewsPerPlayer;
    };
    if (auto* object = std::get_if<rooms::NetObject>(&*request)) renumber(object->view);
    if (auto* destroyed = std::get_if<rooms::DestroyObject>(&*request)) renumber(destroyed->view);
    if (auto* stream = std::get_if<rooms::Stream>(&*request)) {
        for (rooms::StreamRecord& record : stream->records) renumber(record.view);
    }
    if (auto* call = std::get_if<rooms::Call>(&*request)) {
        renumber(call->view);
        constexpr size_t kPlayerArgument = 5;
        if (call->name == "receiveEditSkater" && call->arguments.size() > kPlayerArgument &&
            call->arguments[kPlayerArgument] == rooms::Value(2))
            call->arguments[kPlayerArgument] = number;
    }
    return rooms::EncodeRequest(*request);
}

}  // namespace

void Park(std::string_view text) {
    static Driver* const game = LastingGame("wait 0.1");
    const Connection watch = ForbidExceptions();
    const auto park = JibListForJson::Parse(text);
    if (!park) return;
    Check(JibListForJson::Parse(park->ToText()).has_value(), "a park that was read can be written");

    DB& db = DB::instance();
    db.gameMode = DB::GameMode::OTHERPARK;
    db.ParkID = 1;
    db.dbJib.JsonParkOther = text;
    game->OwnSkater().Park()->ChangePark();
    game->Place({0, 0.5f, 0}, 0, 10);
    game->Wait(0.3);
}

void Replay(std::string_view text) {
    static Driver* const game = LastingGame("wait 10\ntap btnReplay\ntap btnRepList");
    const Connection watch = ForbidExceptions();
    SkaterReplay& replay = *game->OwnSkater().skrep;
    if (!replay.ReplayFromShJson(text)) return;
    // Several samples a frame, to get through all of them sooner.
    constexpr int kSamplesAFrame = 25;
    for (size_t frame = 0; frame <= SkaterReplay::fmax / kSamplesAFrame; ++frame) {
        for (int i = 0; i < kSamplesAFrame; ++i) replay.OnStep();
        game->Frame();
    }
}

void PreferenceFile(std::string_view text) {
    const Connection watch = ForbidExceptions();
    const TempDir folder;
    files::Replace(folder.Path("preferences.json"), text);
    if (!EncryptMarkedMembers(folder.Path(), text)) return;
    Driver game({.dataFolder = folder.Path(), .width = 320, .height = 180, .isOffline = true});
    game.Wait(0.1);
    if (game.Value("widgets.BtnMenu").AsBool()) game.Run("tap BtnMenu\nwait 0.1");
}

void RoomPeer(std::string_view packets) {
    // The cipher library cleans up at exit after whatever was made before its first use, so it is used
    // first: the server's threads, which draw challenges, then end while it still frees their state.
    static const std::string cipherFirst = digest::Sha256Hex("");
    static const TempDir folder;
    static const service::Service server(
        {.dataFolder = folder.Path(), .rooms = {.timeout = kNoTimeout, .rates = rooms::Rates::Unbounded()}});
    static Driver* const game = LastingGame("meet somebody\nuntil room.players 1 60", server.Address());
    static const std::string eve = "eveeveeve0eeeeeeeeeeeeeeeeeeeeee";
    static const CloudPlayer claimsEve(server.Address(), eve);
    const Connection watch = ForbidExceptions();
    const rooms::RoomState& room = RoomsLink::Client().Room();

    BareClient stranger(server.Port(), [] {});
    const auto playUntil = [&](size_t players) {
        while (room.players.size() != players) {
            Check(!room.players.empty(), "the game stays in its room");
            stranger.Hear();
            game->Frame();
        }
    };
    stranger.Send(rooms::EncodeRequest(
        rooms::Hello{.gameVersion = "1.95",
                     .userId = eve,
                     .answer = rooms::AnswerOf(rooms::KeyOf(eve, eve + eve), stranger.Nonce())}));
    stranger.Send(rooms::EncodeRequest(rooms::JoinRoom{room.name, "Eve"}));
    playUntil(2);

    const int number = room.players.back().number;
    for (const SentPacket& packet : SplitPackets(packets)) {
        const auto request = rooms::DecodeRequest(packet.bytes);
        if (request && std::holds_alternative<rooms::JoinRoom>(*request)) continue;
        stranger.Send(AsFromPlayer(number, packet.bytes));
        stranger.Hear();
        game->Frame();
    }
    game->Wait(0.3);
    stranger.Send(rooms::EncodeRequest(rooms::LeaveRoom{}));
    playUntil(1);
}

}  // namespace tw::fuzz
