#include "service/http/address_block.hpp"

#include <gtest/gtest.h>

namespace tw::service {
namespace {

TEST(AddressBlockTest, AHostsAddressesShareOneBlock) {
    const std::pair<const char*, const char*> cases[] = {
        {"203.0.113.77", "203.0.113.0/24"},
        {"203.0.113.0", "203.0.113.0/24"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"::ffff:203.0.113.9", "203.0.113.0/24"},
        {"not an address", "not an address"},
    };
    for (const auto& [address, block] : cases) EXPECT_EQ(AddressBlock(address), block) << address;
}

}  // namespace
}  // namespace tw::service
