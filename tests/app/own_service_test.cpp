/*
 * Checks that a service whose database cannot be read still starts and takes writes, and that the
 * old file is kept in a numbered folder beside it.
 */
#include "app/own_service.hpp"

#include <gtest/gtest.h>

#include "engine/platform/files.hpp"
#include "support/cloud_player.hpp"
#include "support/fresh_device.hpp"

namespace tw {
namespace {

TEST(OwnService, StartsAfreshBesideDataThatIsDamaged) {
    const FreshDevice device;
    files::MakeFolders(device.dataFolder.Path("service"));
    // Lacks the header that begins a SQLite file.
    files::Replace(device.dataFolder.Path("service/service.sqlite"), std::string(8192, 'x'));
    const OwnService service(Device::Current());
    EXPECT_TRUE(CloudPlayer(service.Address(), kAnn).Put(cloud::table::kParkNew, ParkRow(kAnn, kNoon)).Ok());
    EXPECT_TRUE(files::Exists(device.dataFolder.Path("service.unreadable-1/service.sqlite")));
}

}  // namespace
}  // namespace tw
