#include "net/cloud/device_secret.hpp"

#include <cctype>

#include <fmt/core.h>

#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/text.hpp"
#include "net/cloud/http_client.hpp"

namespace tw::cloud {
namespace {

constexpr std::size_t kSecretBytes = 32;

/// Different servers never share a file name; spellings of one address do.
std::string FileNameOf(std::string_view server) {
    std::string name;
    for (const unsigned char c : text::ToLower(BaseUrl(std::string(server)))) {
        name += std::isalnum(c) || c == '.' || c == '-' ? std::string(1, c) : fmt::format("_{:02x}", c);
    }
    return name + ".secret";
}

bool IsSecret(const std::string& text) {
    return text.size() == 2 * kSecretBytes && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string DeviceSecret(Device& device, std::string_view server) {
    const std::string folder = device.DataPath("secrets");
    const std::string path = folder + "/" + FileNameOf(server);
    if (const auto stored = files::ReadIfExists(path)) {
        if (IsSecret(*stored)) return *stored;
        log::Warning("A damaged secret was moved to {}", files::MoveAside(path));
    }
    std::string secret = text::ToHex(device.Secrets().NextBytes(kSecretBytes));
    files::MakeFolders(folder);
    files::Replace(path, secret, files::Readers::OwnerOnly);
    return secret;
}

}  // namespace tw::cloud
