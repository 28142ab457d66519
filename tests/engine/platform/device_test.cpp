/*
 * Checks that a data folder serves one Device at a time, which addresses reach the browser
 * callback, and when random bytes repeat. Every test builds its own objects, and those that need a
 * folder use a temporary one.
 */
#include "engine/platform/device.hpp"

#include <gmock/gmock.h>

#include "engine/platform/files.hpp"
#include "support/temp_dir.hpp"

namespace tw {
namespace {

TEST(Device, ASecondGameOnTheSameFolderIsRefusedUntilTheFirstEnds) {
    const TempDir home;
    const DeviceSettings settings{.dataFolder = home.Path("not/there/yet")};
    {
        const Device first(settings);
        EXPECT_THAT([&] { Device second(settings); },
                    testing::ThrowsMessage<files::Error>(testing::HasSubstr("Another Tarnwick")));
        // The refused second device must not have replaced the first as the current one. Leaving
        // the block then frees the folder.
        EXPECT_EQ(&Device::Current(), &first);
    }
    EXPECT_NO_THROW(Device{settings});
}

TEST(Device, OnlyWebAddressesReachTheBrowser) {
    const TempDir folder;
    std::vector<std::string> opened;
    const Device device({.dataFolder = folder.Path(), .browser = [&](auto& url) { opened.push_back(url); }});
    // "--help" could pass for a command option, and the semicolon must arrive as part of the
    // address.
    for (const char* address : {"file:///etc/passwd", "--help", "https://example.org/a;b"})
        device.OpenUrl(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a;b"));
}

TEST(SecureRandom, RepeatsOnlyWithASeed) {
    EXPECT_NE(SecureRandom().NextBytes(40), SecureRandom().NextBytes(40));
    EXPECT_NE(SecureRandom(1).NextBytes(40), SecureRandom(2).NextBytes(40));
    EXPECT_EQ(SecureRandom(1).NextBytes(40), SecureRandom(1).NextBytes(40));
}

}  // namespace
}  // namespace tw
