#pragma once

#include <functional>
#include <memory>
#include <string>

#include "service/storage/database.hpp"

namespace tw::service {

/// Asks the database a small question twice a second on a connection of its own, and tells the log
/// when it stops answering and when it answers again. Its asking never holds up the process's end,
/// even while the database hangs.
class DatabaseWatch {
public:
    DatabaseWatch(std::unique_ptr<Database> database, std::function<void(const std::string&)> report);
    ~DatabaseWatch();
    DatabaseWatch(const DatabaseWatch&) = delete;
    DatabaseWatch& operator=(const DatabaseWatch&) = delete;

    /// Whether the last question was answered within a second, and the one being asked, if any, has
    /// not been waiting longer. Any thread may ask.
    bool Answers() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace tw::service
