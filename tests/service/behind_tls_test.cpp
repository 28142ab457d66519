// A real tarnwick-server behind a real nginx, configured by the block of the operator's notes.

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/files.hpp"
#include "support/cloud_player.hpp"
#include "support/raw_http.hpp"
#include "support/server_process.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

using testing::HasSubstr;

constexpr std::string_view kBlockMarker = "    # /etc/nginx/conf.d/tarnwick.conf";

/// The indented lines that follow the marker in the notes, as they stand there.
std::string NotesBlock() {
    std::istringstream notes(files::Read(std::string(TW_DOCS_FOLDER) + "/server.md"));
    std::string block;
    bool inside = false;
    for (std::string line; std::getline(notes, line);) {
        if (line.starts_with(kBlockMarker)) {
            inside = true;
        } else if (inside && !line.starts_with("    ")) {
            break;
        } else if (inside) {
            block += line.substr(4) + "\n";
        }
    }
    return block;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("The notes' block no longer holds " + from);
    return text.replace(at, from.size(), to);
}

/// A TCP port that nothing holds now, as nginx's own would be.
std::uint16_t FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

std::string Nginx() {
    return std::filesystem::exists("/usr/sbin/nginx") ? "/usr/sbin/nginx" : "nginx";
}

/// Asks through TLS, without checking the test's own certificate, and returns the status line.
std::string AskOverTls(std::uint16_t port, const std::string& request) {
    ChildProcess client({"openssl", "s_client", "-quiet", "-connect", "127.0.0.1:" + std::to_string(port)});
    client.Tell(request);
    return client.Await("HTTP/1.1 ");
}

TEST(BehindTlsTest, TheNotesNginxBlockLoadsAndCarriesRequests) {
    if (!ChildProcess({Nginx(), "-v"}).Finish()) GTEST_SKIP() << "nginx is not installed";
    TempDir folder;
    const std::string key = folder.Path("key.pem"), certificate = folder.Path("fullchain.pem");
    ASSERT_TRUE(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                              "/CN=127.0.0.1", "-keyout", key, "-out", certificate})
                    .Finish());
    // The notes' command: players reach the rooms themselves on the UDP port of the number that nginx holds
    // for TCP.
    const std::uint16_t tlsPort = FreePort();
    ChildProcess server(
        ServerCommand({"--data", folder.Path("data"), "--listen", "127.0.0.1:0", "--behind-proxy",
                       "--rooms-listen", "127.0.0.1:" + std::to_string(tlsPort)}));
    const std::string address = server.Await("Listening on ");
    const std::string serverPort = address.substr(address.rfind(':') + 1);

    // Only the certificate's files and the ports differ from the notes.
    std::string block = NotesBlock();
    block = Replaced(block, "/etc/ssl/tarnwick/fullchain.pem", certificate);
    block = Replaced(block, "/etc/ssl/tarnwick/key.pem", key);
    block = Replaced(block, "http://127.0.0.1:7460", "http://127.0.0.1:" + serverPort);
    block = Replaced(block, "listen 7443 ssl", "listen 127.0.0.1:" + std::to_string(tlsPort) + " ssl");
    files::Replace(folder.Path("tarnwick.conf"), block);
    // What Debian's main configuration holds around it, with the test's own folders: nginx makes each
    // folder of its temporary files as it starts, which only root may do in /var/lib/nginx.
    std::string main = "pid " + folder.Path("nginx.pid") + ";\nevents {}\nhttp {\n    access_log off;\n";
    for (const std::string kind : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
        main += "    " + kind + "_temp_path " + folder.Path(kind) + ";\n";
    files::Replace(folder.Path("nginx.conf"),
                   main + "    include " + folder.Path("tarnwick.conf") + ";\n}\n");

    ChildProcess check({Nginx(), "-e", "stderr", "-t", "-c", folder.Path("nginx.conf")});
    EXPECT_THAT(check.Await("nginx: "), HasSubstr("syntax is ok"));
    ASSERT_TRUE(check.Finish());
    ChildProcess nginx(
        {Nginx(), "-e", "stderr", "-c", folder.Path("nginx.conf"), "-g", "daemon off; master_process off;"},
        SIGTERM);
    for (int tries = 0; tries < 100; ++tries) {
        try {
            RawConnection{tlsPort};
            break;
        } catch (const std::runtime_error&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    EXPECT_THAT(AskOverTls(tlsPort, "GET /ready HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"),
                HasSubstr("200"));
    // A write with a body, which the server takes only with its length.
    const std::string credential = kAnn + "." + kAnn + kAnn;
    EXPECT_THAT(AskOverTls(tlsPort, "PUT /objects/tw-img-face/f_" + kAnn + ".jpg HTTP/1.1\r\nHost: a\r\n" +
                                        "Authorization: Bearer " + credential +
                                        "\r\nContent-Length: " + std::to_string(kSomeJpeg.size()) +
                                        "\r\nConnection: close\r\n\r\n" + kSomeJpeg),
                HasSubstr("204"));
    EXPECT_EQ(CloudPlayer(address, kAnn).Download("tw-img-face", "f_" + kAnn + ".jpg").body, kSomeJpeg);
}

}  // namespace
}  // namespace tw
