#pragma once

#include <stdexcept>

namespace tw {

/// A text is not the Base64, number, date or GUID that it should be.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Bytes do not decrypt, or there is no key to work with.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tw
