/*
 * Runs the Database interface on libpq. Each call borrows a connection from a pool, except inside
 * Together, where a thread-local record leads the thread's statements to the connection that holds
 * its transaction. Errors are sorted by whether the connection survived: a lost one is tried once
 * more on a new connection, anything else goes straight to the caller. Addresses are checked
 * before the database object is made, and passwords are hidden in what is said about them.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <map>
#include <string_view>

#include <libpq-fe.h>

#include "service/storage/database.hpp"
#include "service/storage/pool.hpp"
#include "service/storage/transaction.hpp"

namespace tw::service {
namespace {

constexpr std::array<std::string_view, 2> kSchemes{"postgresql://", "postgres://"};

/// The address with the passwords that it may hold, of its user and among its parameters, hidden.
std::string WithoutPasswords(std::string url) {
    constexpr std::string_view kHidden = "***";
    const std::size_t start = url.find("://") + 3;
    // libpq ends the user's part at the first "@" or "/".
    const std::size_t userEnd = url.find_first_of("@/", start);
    const std::size_t colon = url.find(':', start);
    // The "@" must come before any "/", so the colon of a port is not taken for a password's:
    // "u:p@h/d" becomes "u:***@h/d", while "h:5432/d" stays as it is.
    if (userEnd != std::string::npos && url[userEnd] == '@' && colon < userEnd)
        url.replace(colon + 1, userEnd - colon - 1, kHidden);
    constexpr std::string_view kKey = "password=";
    for (std::size_t at = url.find('?'); at != std::string::npos; at = url.find('&', at + 1)) {
        if (url.compare(at + 1, kKey.size(), kKey) != 0) continue;
        const std::size_t value = at + 1 + kKey.size();
        // For the last parameter find gives npos, and the huge count that results is cut by
        // replace to the end of the text.
        url.replace(value, url.find('&', value) - value, kHidden);
    }
    return url;
}

constexpr int kTextFormat = 0;
constexpr int kBinaryFormat = 1;

/// The statement may not have run at all.
struct ConnectionLost : DatabaseError {
    using DatabaseError::DatabaseError;
};

/// Parameters as the parallel arrays that libpq takes.
struct Arguments {
    explicit Arguments(std::initializer_list<Database::Parameter> parameters) {
        // The pointers in values lead into these strings. Without the reserve, growth would move
        // them and leave the earlier pointers dangling.
        texts.reserve(parameters.size());
        for (const Database::Parameter& parameter : parameters) {
            if (const auto* bytes = std::get_if<Database::Bytes>(&parameter)) {
                // An empty view may hold a null pointer, which libpq takes for an SQL NULL, so
                // empty bytes are sent as "". Other bytes are not copied and must outlive the
                // call.
                Add(bytes->data.empty() ? "" : bytes->data, kBinaryFormat);
            } else if (const auto* integer = std::get_if<std::int64_t>(&parameter)) {
                Add(texts.emplace_back(std::to_string(*integer)), kTextFormat);
            } else {
                // libpq ignores the length of a text parameter and reads up to a zero byte, which
                // a string_view need not have; the copy adds it.
                Add(texts.emplace_back(std::get<std::string_view>(parameter)), kTextFormat);
            }
        }
    }

    void Add(std::string_view value, int format) {
        values.push_back(value.data());
        lengths.push_back(static_cast<int>(value.size()));
        formats.push_back(format);
    }

    std::vector<std::string> texts;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
};

class PostgresConnection {
public:
    explicit PostgresConnection(const std::string& url) {
        // The address comes last, so that what it says wins.
        const char* keys[] = {"connect_timeout", "dbname", nullptr};
        const char* values[] = {"5", url.c_str(), nullptr};
        // With expand_dbname libpq reads the whole address out of "dbname". The handle is stored
        // before its status is checked, so that a failed connection is freed as well.
        handle_.reset(PQconnectdbParams(keys, values, /*expand_dbname=*/1));
        if (PQstatus(handle_.get()) != CONNECTION_OK) throw DatabaseError(LastError());
        Execute(
            "SET client_encoding = 'UTF8'; SET client_min_messages = warning; SET statement_timeout = '30s'");
    }

    // Takes several statements at once. It returns a value because Pool::With stores the result of
    // its work, which cannot be void.
    bool Execute(const std::string& statements) {
        return Checked(PQexec(handle_.get(), statements.c_str())) != nullptr;
    }

    std::vector<std::string> Run(const char* sql, const Arguments& arguments) {
        // Results come in binary, so bytes need no unescaping and texts arrive as they are. A
        // number would arrive as raw bytes, so a statement must cast it to text to have it
        // readable.
        const Result result = Checked(PQexecPrepared(
            handle_.get(), Prepared(sql).c_str(), static_cast<int>(arguments.values.size()),
            arguments.values.data(), arguments.lengths.data(), arguments.formats.data(), kBinaryFormat));
        std::vector<std::string> column;
        for (int row = 0; row < PQntuples(result.get()); ++row) {
            column.emplace_back(PQgetvalue(result.get(), row, 0), PQgetlength(result.get(), row, 0));
        }
        return column;
    }

private:
    using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

    const std::string& Prepared(const char* sql) {
        // Prepared statements belong to one session, so each connection keeps its own names: the
        // first address seen becomes "statement0", the next "statement1". The key is the pointer,
        // not the text, hence the need for literals.
        const auto [held, isNew] = names_.try_emplace(sql, "statement" + std::to_string(names_.size()));
        if (isNew) Checked(PQprepare(handle_.get(), held->second.c_str(), sql, 0, nullptr));
        return held->second;
    }

    // Takes ownership of the result, so it is cleared on the throwing paths too. A null result has
    // the status of a fatal error and throws as well. The connection's state then decides which
    // error it is, and so whether the caller tries again.
    Result Checked(PGresult* raw) const {
        Result result(raw, PQclear);
        const ExecStatusType status = PQresultStatus(raw);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
        if (PQstatus(handle_.get()) != CONNECTION_OK) throw ConnectionLost(LastError());
        throw DatabaseError(LastError());
    }

    std::string LastError() const { return std::string("PostgreSQL: ") + PQerrorMessage(handle_.get()); }

    std::unique_ptr<PGconn, void (*)(PGconn*)> handle_{nullptr, PQfinish};
    std::map<const char*, std::string> names_;
};

class PostgresDatabase;

// One per thread, so a transaction is seen only by the thread that began it. Comparing its holder
// with this keeps statements for another database out of it.
thread_local HeldTransaction<PostgresDatabase, PostgresConnection> tHeld;

class PostgresDatabase final : public Database {
public:
    explicit PostgresDatabase(const std::string& url) : pool_(url) {}

    void Define(const std::string& statements) override {
        // "IF NOT EXISTS" alone fails when two processes start at the same moment.
        pool_.With([&](PostgresConnection& connection) {
            // PostgreSQL runs a string of several statements as one transaction, so the lock taken
            // first is held until the tables are committed, and another process's Define waits for
            // it.
            return connection.Execute("SELECT pg_advisory_xact_lock(hashtext('tarnwick'));" + statements);
        });
    }

    std::vector<std::string> Run(const char* sql, std::initializer_list<Parameter> parameters) override {
        const Arguments arguments(parameters);
        const auto run = [&](PostgresConnection& connection) { return connection.Run(sql, arguments); };
        // A lost connection takes the transaction with it, so the transaction is what runs again.
        if (tHeld.holder == this) return run(*tHeld.connection);
        // Only a lost connection is tried again, and only once: a second loss goes to the caller.
        // The idle connections are dropped first, as they probably broke at the same moment.
        try {
            return pool_.With(run);
        } catch (const ConnectionLost&) {
            // PostgreSQL was restarted. Every statement of ours can safely run twice.
            pool_.CloseIdle();
            return pool_.With(run);
        }
    }

    void Together(const std::function<void()>& work) override {
        // A nested call joins the transaction already open, so its statements are committed or
        // undone with the outer ones.
        if (tHeld.holder == this) return work();
        // After a loss the whole of work runs again, so whatever it does besides its statements
        // must bear being done twice.
        try {
            Transaction(work);
        } catch (const ConnectionLost&) {
            pool_.CloseIdle();
            Transaction(work);
        }
    }

private:
    void Transaction(const std::function<void()>& work) {
        // The error is carried out of With as a value and thrown afterwards. Thrown inside, it
        // would make the pool close a connection that is still good after its rollback.
        std::exception_ptr refused;
        pool_.With([&](PostgresConnection& connection) {
            connection.Execute("BEGIN");
            refused = RunBegun(tHeld, this, connection, work,
                               [&](bool isKept) { connection.Execute(isKept ? "COMMIT" : "ROLLBACK"); });
            return true;
        });
        if (refused) std::rethrow_exception(refused);
    }

    Pool<PostgresConnection> pool_;
};

}  // namespace

std::unique_ptr<Database> OpenPostgres(const std::string& url) {
    constexpr std::string_view kNotUnderstood = "The database's address is not understood: ";
    // libpq takes anything else for the name of a database on the local socket, and says only that
    // the socket did not answer.
    if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        const std::size_t end = url.find("://");
        const bool isScheme = end != std::string::npos && end > 0 &&
                              std::ranges::all_of(url.substr(0, end), [](unsigned char c) {
                                  return std::isalnum(c) || c == '+' || c == '-' || c == '.';
                              });
        const std::string begins =
            isScheme ? "begins with \"" + url.substr(0, end + 3) + "\"" : std::string("has no scheme");
        throw DatabaseError(std::string(kNotUnderstood) + "it " + begins +
                            ", and a PostgreSQL address begins with \"postgresql://\"");
    }
    // libpq's reasons for not reading an address quote it whole, password and all.
    char* fault = nullptr;
    // This only parses; the pool connects when a connection is first needed. An unreadable address
    // thus fails here, an unreachable server later.
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &fault);
    if (!options) {
        std::string reason = fault ? fault : "libpq cannot read it";
        PQfreemem(fault);
        while (!reason.empty() && std::isspace(static_cast<unsigned char>(reason.back()))) reason.pop_back();
        // Searching on from at + 1 ends the loop even when there is no password to hide and the
        // replacement equals what it replaces.
        for (std::size_t at = reason.find(url); at != std::string::npos; at = reason.find(url, at + 1))
            reason.replace(at, url.size(), WithoutPasswords(url));
        throw DatabaseError(std::string(kNotUnderstood) + reason);
    }
    PQconninfoFree(options);
    return std::make_unique<PostgresDatabase>(url);
}

std::string PostgresLocation(const std::string& url) {
    char* fault = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &fault);
    PQfreemem(fault);
    if (!options) return "an address that libpq cannot read";
    std::string location;
    // Only these settings are copied, in this order, so the password stays out: "u:p@h:5432/d"
    // gives "user=u host=h port=5432 dbname=d". Settings that the address leaves out are skipped.
    for (const std::string_view wanted : {"user", "host", "hostaddr", "port", "dbname"}) {
        for (const PQconninfoOption* option = options; option->keyword; ++option) {
            if (option->val && *option->val && option->keyword == wanted) {
                location += (location.empty() ? "" : " ") + std::string(wanted) + "=" + option->val;
            }
        }
    }
    PQconninfoFree(options);
    return location;
}

}  // namespace tw::service
