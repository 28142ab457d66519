#pragma once

#include <string>
#include <string_view>

namespace tw::service {

/// The block of addresses that one household or one host usually holds: an IPv4 /24 or an IPv6 /64.
/// Counting by block as well keeps a sender from earning a fresh allowance by changing its last bits.
/// An IPv4 address mapped into IPv6 counts as IPv4; a text that is no address is its own block.
std::string AddressBlock(std::string_view address);

}  // namespace tw::service
