// The targets that need no game.

#include <list>

#include "engine/platform/text.hpp"
#include "fuzz/packets.hpp"
#include "fuzz/targets.hpp"
#include "net/rooms/room_client.hpp"
#include "net/rooms/room_proof.hpp"
#include "service/api/api.hpp"
#include "service/rooms/room_server.hpp"
#include "support/temp_dir.hpp"

namespace tw::fuzz {
namespace {

/// Removes and returns what precedes the separator.
std::string Cut(std::string_view& text, char separator) {
    // Without the separator, find gives npos and the whole text is the head. The min below then
    // keeps remove_prefix within the text: "a=b" cut at '=' leaves "b", and "a" leaves nothing.
    const std::string head(text.substr(0, text.find(separator)));
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

// The line "POST a/b?x=1&y=2 tok {}" gives the method POST, the path a, b, the parameters x and y,
// the bearer tok and the body {}. Missing parts stay empty.
service::Request RequestOf(std::string_view line) {
    service::Request request{.method = Cut(line, ' '), .peer = "127.0.0.1"};
    // Kept as a string of its own, because query is a view into it until the loop ends.
    const std::string address = Cut(line, ' ');
    std::string_view query = address;
    request.path = text::Split(Cut(query, '?'), '/');
    while (!query.empty()) {
        const std::string name = Cut(query, '=');
        request.parameters[name] = Cut(query, '&');
    }
    request.bearer = Cut(line, ' ');
    // All that is left, so a body may contain spaces but no line break, at which ServiceRequests
    // has already cut.
    request.body = line;
    return request;
}

/// A hello answers the challenge of its connection, which no input can know beforehand.
rooms::Packet ProvenHello(const rooms::Packet& bytes, const std::string& nonce) {
    auto request = rooms::DecodeRequest(bytes);
    // Anything but a readable hello goes out unchanged, so broken packets still reach the server.
    if (!request || !std::holds_alternative<rooms::Hello>(*request)) return bytes;
    rooms::Hello& hello = std::get<rooms::Hello>(*request);
    hello.answer = rooms::AnswerOf(rooms::KeyOf(hello.userId, ""), nonce);
    return rooms::EncodeRequest(hello);
}

}  // namespace

void ServiceRequests(std::string_view lines) {
    static const TempDir folder;
    // Built once and kept for all inputs, so data stored by one can be met by the next. The folder
    // is declared first and thus outlives it. The clock stands still, which keeps time from
    // changing a result.
    static service::Api api({.dataFolder = folder.Path(),
                             .operatorToken = "operator",
                             .rates = service::Rates::Unbounded(),
                             .clockMs = [] { return 1'775'044'800'000; }});
    while (!lines.empty()) {
        const service::Response response = api.Handle(RequestOf(Cut(lines, '\n')));
        // A refusal is a fine answer to a bad request; only Unavailable counts as a failure.
        Check(response.status != service::Status::Unavailable, "a request is served or refused");
    }
}

void RoomRequests(std::string_view packets) {
    constexpr size_t kClients = 3;
    // Every id is held, by whoever knows that its secret is empty.
    rooms::RoomServer server("127.0.0.1", 0,
                             {.identities = [](std::string_view userId) { return rooms::KeyOf(userId, ""); },
                              .maxPlayers = kClients,
                              .timeout = kNoTimeout,
                              .shareOfFree = 0});
    // This server runs in the caller's thread, so each client also calls this while it waits for
    // its challenge.
    const auto serve = [&] { server.Serve({}); };
    // A list builds each client in place and does not move it when another is added.
    std::list<BareClient> clients;
    while (clients.size() < kClients) clients.emplace_back(server.Port(), serve);

    for (const auto& [sender, bytes] : SplitPackets(packets)) {
        // Compares the bytes of the input itself, before ProvenHello puts another answer into a
        // hello.
        if (const auto request = rooms::DecodeRequest(bytes))
            Check(rooms::EncodeRequest(*request) == bytes, "a request has one encoding");
        // With three clients, a sender byte of 7 picks the client at index 1.
        BareClient& client = *std::next(clients.begin(), sender % kClients);
        client.Send(ProvenHello(bytes, client.Nonce()));
        serve();
        // All clients listen after each packet, since one client's request may bring notices to
        // the others. Events without a packet pass.
        for (BareClient& client : clients) {
            for (const rooms::TransportEvent& event : client.Hear())
                Check(event.packet.empty() || rooms::DecodeNotice(event.packet), "the server makes sense");
        }
    }
    Check(server.RoomCount() <= server.PlayerCount(), "no room outlives its players");
}

void RoomNotices(std::string_view packets) {
    rooms::Transport server(
        {.listenAddress = "127.0.0.1", .maxIncomingBytes = rooms::kMaxRequestBytes, .timeout = kNoTimeout});
    // Declared before the client, which is given a reference to it.
    rooms::RoomListener deaf;
    rooms::RoomClient client({.host = "127.0.0.1", .port = server.Port(), .timeout = kNoTimeout}, deaf);
    client.Connect("1");
    std::vector<rooms::TransportEvent> greeting;
    // Here a bare transport plays the server and the real client is under test. Both take turns
    // until the first event tells which peer to send to.
    for (; greeting.empty(); greeting = server.Service({})) client.Poll();

    for (const auto& [reaction, bytes] : SplitPackets(packets)) {
        server.Send(greeting.front().peer, bytes, rooms::Delivery::Reliable);
        server.Service({});
        client.Poll();
        // The sender byte serves as the client's own action after the notice: 1 and 9 both join a
        // room, while remainders 0, 6 and 7 do nothing. This puts notices in the midst of joining,
        // leaving and creating objects.
        switch (reaction % 8) {
            case 1: client.JoinRoom("room"); break;
            case 2: client.CreateRoom("room"); break;
            case 3: client.LeaveRoom(); break;
            case 4: client.SendCall(client.CreateObject("Own", {}, {}), "call"); break;
            case 5: client.DestroyObject(client.CreateRoomObject("Shared", {}, {})); break;
        }
    }
}

}  // namespace tw::fuzz
