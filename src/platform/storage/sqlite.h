// A thin owner of an SQLite connection and its statements. Failures throw sqlite::Error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace ib::sqlite {

struct Error : std::runtime_error {
    Error(int resultCode, const char* message) : runtime_error(message), code(resultCode) {}
    /// The file is damaged or no database, as opposed to locked, full or out of reach.
    bool isDamage() const;
    int code;
};

class Statement {
public:
    enum class Type { Integer, Decimal, Text, Other };

    /// Advances to the next row; false after the last.
    bool next();
    Type type(int column) const;
    std::int64_t integer(int column) const;
    double decimal(int column) const;
    std::string text(int column) const;

private:
    friend class Database;

    Statement(sqlite3* database, std::string_view sql);
    void bind(std::int64_t value);
    void bind(int value) { bind(std::int64_t{value}); }
    void bind(double value);
    void bind(std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
    int bound_ = 0;
};

class Database {
public:
    /// Opens or creates the file; one that may not be written is opened for reading.
    explicit Database(const std::filesystem::path& file);

    /// One statement, with a value for each "?".
    template <class... Values>
    Statement query(std::string_view sql, const Values&... values) {
        Statement statement(handle_.get(), sql);
        (statement.bind(values), ...);
        return statement;
    }
    template <class... Values>
    void run(std::string_view sql, const Values&... values) {
        query(sql, values...).next();
    }
    /// All of `work`, or, when it throws, none.
    template <class Work>
    void transaction(Work&& work) {
        run("BEGIN IMMEDIATE");
        try {
            work();
            run("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    void rollBack();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

} // namespace ib::sqlite
