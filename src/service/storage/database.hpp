#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tw::service {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file is no database, and trying again will not help.
struct DamagedDatabase : DatabaseError {
    using DatabaseError::DatabaseError;
};

/// An SQL engine, reduced to what SQLite and PostgreSQL have in common. Any thread may call it.
/// Whatever goes wrong is thrown as a DatabaseError.
class Database {
public:
    struct Bytes {
        std::string_view data;
    };
    using Parameter = std::variant<std::int64_t, std::string_view, Bytes>;

    virtual ~Database() = default;

    /// Runs statements that make tables, safely beside another process that does the same.
    virtual void Define(const std::string& statements) = 0;

    /// Runs and commits one statement with the parameters $1, $2, ..., and returns its one column of
    /// texts or bytes. `sql` is a literal: it is prepared once and remembered by its address.
    virtual std::vector<std::string> Run(const char* sql, std::initializer_list<Parameter> parameters) = 0;

    /// Every statement that `work` runs on this thread is committed at its end, all of them at once, or
    /// none when it throws. One commit in place of several keeps a checked write as quick as a plain one.
    virtual void Together(const std::function<void()>& work) = 0;
};

/// The server's SQLite file in a data folder.
std::string SqliteFile(const std::string& dataFolder);
std::unique_ptr<Database> OpenSqlite(const std::string& file);
/// Throws a DatabaseError, without a word of the address, when `url` is no "postgresql://" address.
std::unique_ptr<Database> OpenPostgres(const std::string& url);

/// Writes a whole, consistent copy of the database in `file`, which a server may be writing meanwhile, to
/// `copy`, which must not be there yet (its folder is made if need be): it is a database of its own,
/// without a journal beside it.
void CopySqlite(const std::string& file, const std::string& copy);
/// Where the address leads, without its password: the settings that libpq reads from it.
std::string PostgresLocation(const std::string& url);

}  // namespace tw::service
