/*
 * Answers connections on a loopback port with one fixed reply, from a thread of its own. The
 * constructor binds, learns the port and starts the thread, so the address is ready once it
 * returns. Connections are served one after another until the destructor shuts the listener down.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tw {

/// A broken server: whatever it is asked, it sends the same bytes, and then hangs up or falls silent.
class CannedServer {
public:
    enum class Then { HangUp, Stall };

    explicit CannedServer(std::string reply, Then then = Then::HangUp) {
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&local);
        socklen_t size = sizeof local;
        if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0) {
            throw std::runtime_error("Cannot listen");
        }
        // No port was asked for, so the system picked a free one, which is read back here.
        getsockname(listener_, generic, &size);
        address_ = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
        thread_ = std::thread([this, reply, then] { Serve(reply, then); });
    }

    ~CannedServer() {
        // The shutdown makes a blocked accept fail, which ends Serve(). Closing waits for the
        // join, so that the thread never uses a closed descriptor.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    /// A well-formed answer of success with this body.
    static std::string Ok(const std::string& body) {
        return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }

    const std::string& Address() const { return address_; }

private:
    void Serve(const std::string& reply, Then then) const {
        // Kept open until the loop ends, so that a stalled client sees no end of stream after the
        // reply.
        std::vector<int> peers;
        for (int peer; (peer = accept(listener_, nullptr, nullptr)) >= 0; peers.push_back(peer)) {
            char request[4096];
            if (read(peer, request, sizeof request) > 0) send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
            if (then == Then::HangUp) shutdown(peer, SHUT_WR);
        }
        for (const int peer : peers) close(peer);
    }

    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string address_;
    std::thread thread_;
};

}  // namespace tw
