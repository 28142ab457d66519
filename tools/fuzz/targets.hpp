#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Each target takes any bytes, and ends the process when they do harm. docs/testing.md tells the rest.
namespace tw::fuzz {

void Park(std::string_view text);
void Replay(std::string_view text);
/// A member whose name begins with "!" is encrypted first, which mutation alone could not do.
void PreferenceFile(std::string_view text);
/// Lines of "METHOD PATH BEARER BODY".
void ServiceRequests(std::string_view lines);

// These take packets, each after a byte that picks its sender and a byte with its length.

/// From three clients to the server.
void RoomRequests(std::string_view packets);
/// From a server to a client.
void RoomNotices(std::string_view packets);
/// From a stranger, through the server, to a whole game in the same room.
void RoomPeer(std::string_view packets);

struct Target {
    std::string_view name;
    void (*take)(std::string_view input);
    bool isText;
};

/// Runs libFuzzer, which reads these flags, on the target.
int Explore(const Target& target, std::vector<char*> flags);

void Check(bool isSo, const char* what);

}  // namespace tw::fuzz
