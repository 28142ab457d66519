#pragma once

#include <string>
#include <vector>

#include "engine/platform/log.hpp"

namespace tw {

/// Collects the errors and exceptions that are logged while it lives.
class LoggedErrors {
public:
    std::vector<std::string> texts;

private:
    Connection connection_ = log::Messages().Connect([this](const log::Message& message) {
        if (message.kind >= log::Kind::Error) texts.push_back(message.text);
    });
};

}  // namespace tw
