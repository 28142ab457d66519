#pragma once

#include <exception>
#include <functional>

#include "service/storage/database.hpp"

namespace tw::service {

/// This thread's transaction: the database whose it is, and the connection that holds it.
template <class Database, class Connection>
struct HeldTransaction {
    const Database* holder = nullptr;
    Connection* connection = nullptr;
};

/// Runs `work` in the transaction that the connection has begun, then ends it with `end(isKept)`. A database
/// fault is thrown on, and the connection's closing ends the transaction; anything else that `work` throws
/// rolls it back and is handed back, so that the connection may be lent again.
template <class Database, class Connection, class End>
std::exception_ptr RunBegun(HeldTransaction<Database, Connection>& held, const Database* holder,
                            Connection& connection, const std::function<void()>& work, End end) {
    std::exception_ptr refused;
    held = {holder, &connection};
    try {
        work();
    } catch (const DatabaseError&) {
        held = {};
        throw;
    } catch (...) {
        refused = std::current_exception();
    }
    held = {};
    end(!refused);
    return refused;
}

}  // namespace tw::service
