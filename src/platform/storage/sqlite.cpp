/*
 * Wraps SQLite's C calls so that every checked result code turns into an Error. A Statement is
 * prepared, gets its values in the order of the placeholders, and is then stepped; both handles
 * free themselves.
 */
#include "platform/storage/sqlite.h"

#include <sqlite3.h>

namespace ib::sqlite {
namespace {

void check(int code, sqlite3* database) {
    // A step reports ROW or DONE when it succeeds, so these pass along with OK. The Error copies
    // the message, which SQLite may overwrite at its next call.
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw Error(code, sqlite3_errmsg(database));
}

void check(int code, sqlite3_stmt* statement) {
    check(code, sqlite3_db_handle(statement));
}

} // namespace

bool Error::isDamage() const {
    // SQLITE_ERROR also covers SQL that does not fit the file, such as a table without the column
    // asked for; Preferences then sets that file aside.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

Statement::Statement(sqlite3* database, std::string_view sql) : handle_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(database, sql.data(), int(sql.size()), &prepared, nullptr), database);
    handle_.reset(prepared);
}

void Statement::bind(std::int64_t value) {
    // Parameters count from 1, hence the increment before use.
    check(sqlite3_bind_int64(handle_.get(), ++bound_, value), handle_.get());
}

void Statement::bind(double value) {
    check(sqlite3_bind_double(handle_.get(), ++bound_, value), handle_.get());
}

void Statement::bind(std::string_view value) {
    // An empty view may have a null pointer, which SQLite would store as NULL instead of an empty
    // text.
    const char* bytes = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text need not last until the
    // step.
    check(sqlite3_bind_text(handle_.get(), ++bound_, bytes, int(value.size()), SQLITE_TRANSIENT), handle_.get());
}

bool Statement::next() {
    const int code = sqlite3_step(handle_.get());
    check(code, handle_.get());
    return code == SQLITE_ROW;
}

Statement::Type Statement::type(int column) const {
    switch (sqlite3_column_type(handle_.get(), column)) {
    case SQLITE_INTEGER: return Type::Integer;
    case SQLITE_FLOAT: return Type::Decimal;
    case SQLITE_TEXT: return Type::Text;
    default: return Type::Other;
    }
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(handle_.get(), column);
}

double Statement::decimal(int column) const {
    return sqlite3_column_double(handle_.get(), column);
}

std::string Statement::text(int column) const {
    // The text is fetched before its length, because fetching may convert the value and so change
    // the byte count. NULL reads as empty.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(handle_.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file) : handle_(nullptr, sqlite3_close_v2) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that the throw closes it.
    handle_.reset(opened);
    check(code, opened);
}

void Database::rollBack() {
    // Fails harmlessly when SQLite has already rolled back by itself.
    sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace ib::sqlite
