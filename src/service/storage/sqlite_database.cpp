#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include <sqlite3.h>
#include <unistd.h>

#include "service/storage/database.hpp"
#include "service/storage/pool.hpp"
#include "service/storage/transaction.hpp"

namespace tw::service {
namespace {

/// How long to wait for another process, such as one that grants a gift.
constexpr int kBusyTimeoutMs = 5000;

class SqliteConnection {
public:
    explicit SqliteConnection(const std::string& file) : file_(file) {
        sqlite3* opened = nullptr;
        const int outcome = sqlite3_open_v2(
            file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        handle_.reset(opened);
        Check(outcome);
        sqlite3_busy_timeout(opened, kBusyTimeoutMs);
        // A commit reaches the operating system, and so outlives the process, without waiting for the disk.
        Execute("PRAGMA synchronous = NORMAL");
    }

    bool Execute(const std::string& statements) {
        Check(sqlite3_exec(handle_.get(), statements.c_str(), nullptr, nullptr, nullptr));
        return true;
    }

    /// Reads every page of the file, and holds the identities' index against their table, since a wrong
    /// key there would let a stranger claim a player's id and no page check finds it. Empty when all is
    /// well, else SQLite's first complaint.
    std::string FirstFault() {
        std::string fault = Verdict(Prepared("PRAGMA quick_check(1)"));
        const bool hasIdentities =
            !Collect(Prepared("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'identities'"))
                 .empty();
        if (fault.empty() && hasIdentities) fault = Verdict(Prepared("PRAGMA integrity_check(identities)"));
        return fault;
    }

    sqlite3_stmt* Prepared(const char* sql) {
        Statement& statement = statements_.try_emplace(sql, nullptr, sqlite3_finalize).first->second;
        if (!statement) {
            sqlite3_stmt* prepared = nullptr;
            Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &prepared, nullptr));
            statement.reset(prepared);
        }
        return statement.get();
    }

    void Bind(sqlite3_stmt* statement, int number, const Database::Parameter& parameter) {
        const int index = sqlite3_bind_parameter_index(statement, ("$" + std::to_string(number)).c_str());
        // A null pointer would bind NULL rather than an empty value.
        const auto start = [](std::string_view text) { return text.empty() ? "" : text.data(); };
        if (const auto* integer = std::get_if<std::int64_t>(&parameter)) {
            Check(sqlite3_bind_int64(statement, index, *integer));
        } else if (const auto* text = std::get_if<std::string_view>(&parameter)) {
            Check(sqlite3_bind_text64(statement, index, start(*text), text->size(), SQLITE_STATIC,
                                      SQLITE_UTF8));
        } else {
            const std::string_view bytes = std::get<Database::Bytes>(parameter).data;
            Check(sqlite3_bind_blob64(statement, index, start(bytes), bytes.size(), SQLITE_STATIC));
        }
    }

    std::vector<std::string> Collect(sqlite3_stmt* statement) {
        std::vector<std::string> column;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            column.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, 0));
        }
        Check(sqlite3_reset(statement));
        return column;
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    std::string Verdict(sqlite3_stmt* check) {
        const std::vector<std::string> verdict = Collect(check);
        return verdict.size() == 1 && verdict[0] == "ok" ? std::string()
               : verdict.empty()                         ? "no verdict"
                                                         : verdict[0];
    }

    /// Whoever runs the server hears which file, as when the disk is full.
    void Check(int outcome) const {
        if (outcome == SQLITE_OK) return;
        const std::string reason = std::string("SQLite: ") + sqlite3_errmsg(handle_.get());
        if (outcome == SQLITE_NOTADB || outcome == SQLITE_CORRUPT) {
            throw DamagedDatabase(file_ + " is damaged: " + reason);
        }
        throw DatabaseError(file_ + ": " + reason);
    }

    std::string file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_{nullptr, sqlite3_close};
    std::map<const char*, Statement> statements_;
};

/// SQLite only says that it cannot open a file; whoever runs the server needs to know which, and why.
void RequireWritable(const std::string& file) {
    const std::filesystem::path path(file);
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw DatabaseError("The data folder " + folder + " cannot be written: " + std::strerror(errno));
    }
    if (access(file.c_str(), F_OK) == 0 && access(file.c_str(), R_OK | W_OK) != 0) {
        throw DatabaseError(file + " cannot be written: " + std::strerror(errno));
    }
}

class SqliteDatabase;

thread_local HeldTransaction<SqliteDatabase, SqliteConnection> tHeld;

class SqliteDatabase final : public Database {
public:
    explicit SqliteDatabase(const std::string& file) : file_(file), pool_(file) {}

    /// A damaged file is found here, before anything is written into it.
    void Define(const std::string& statements) override {
        RequireWritable(file_);
        pool_.With([&](SqliteConnection& connection) {
            if (const std::string fault = connection.FirstFault(); !fault.empty()) {
                throw DamagedDatabase(file_ + " is damaged: " + fault);
            }
            return connection.Execute("PRAGMA journal_mode = WAL; BEGIN IMMEDIATE;" + statements + "COMMIT;");
        });
    }

    std::vector<std::string> Run(const char* sql, std::initializer_list<Parameter> parameters) override {
        const auto perform = [&](SqliteConnection& connection) {
            sqlite3_stmt* statement = connection.Prepared(sql);
            int number = 0;
            for (const Parameter& parameter : parameters) connection.Bind(statement, ++number, parameter);
            return connection.Collect(statement);
        };
        try {
            if (tHeld.holder == this) return perform(*tHeld.connection);
            std::optional<std::vector<std::string>> read =
                pool_.With([&](SqliteConnection& connection) -> std::optional<std::vector<std::string>> {
                    if (!sqlite3_stmt_readonly(connection.Prepared(sql))) return std::nullopt;
                    return perform(connection);
                });
            return read ? *std::move(read) : Writing(perform);
        } catch (const DamagedDatabase&) {
            damaged_ = true;
            throw;
        }
    }

    void Together(const std::function<void()>& work) override {
        if (tHeld.holder == this) return work();
        std::exception_ptr refused;
        try {
            Writing([&](SqliteConnection& connection) {
                // Prepared once, as every statement of ours is.
                connection.Collect(connection.Prepared("BEGIN IMMEDIATE"));
                refused = RunBegun(tHeld, this, connection, work, [&](bool isKept) {
                    connection.Collect(connection.Prepared(isKept ? "COMMIT" : "ROLLBACK"));
                });
                return true;
            });
        } catch (const DamagedDatabase&) {
            damaged_ = true;
            throw;
        }
        if (refused) std::rethrow_exception(refused);
    }

private:
    /// Writers queue here, because SQLite's own way of waiting is to sleep and try again. They share one
    /// connection, whose pages stay cached because no other connection of ours has changed them.
    template <class Work>
    auto Writing(Work work) -> decltype(work(std::declval<SqliteConnection&>())) {
        // Whatever is written into a damaged file may be lost with it, so it is not acknowledged.
        if (damaged_) throw DamagedDatabase(file_ + " is damaged, so nothing more is written");
        const std::scoped_lock turn(writing_);
        if (!writer_) writer_ = std::make_unique<SqliteConnection>(file_);
        try {
            return work(*writer_);
        } catch (const DatabaseError&) {
            writer_.reset();
            throw;
        }
    }

    std::string file_;
    Pool<SqliteConnection> pool_;
    std::mutex writing_;
    std::unique_ptr<SqliteConnection> writer_;  ///< Only while `writing_` is held.
    std::atomic<bool> damaged_ = false;
};

}  // namespace

std::string SqliteFile(const std::string& dataFolder) {
    return dataFolder + "/service.sqlite";
}

std::unique_ptr<Database> OpenSqlite(const std::string& file) {
    return std::make_unique<SqliteDatabase>(file);
}

}  // namespace tw::service
