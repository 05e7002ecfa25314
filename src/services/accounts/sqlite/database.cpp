/*
 * Wraps one SQLite connection and turns its error codes into StoreError. A statement is prepared
 * once per SQL text and kept until the destructor; a run takes it from the cache, binds the
 * values, steps through the rows and resets it. Transact puts such runs between BEGIN and COMMIT.
 */
#include "services/accounts/sqlite/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>

namespace railhead::services {

bool Row::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::string Row::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (!text) return {};
    // The length is asked for after the text, as it then counts the bytes of that UTF-8 form.
    // Passing it on keeps zero bytes inside the text.
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

std::int64_t Row::Number(int column) const {
    return sqlite3_column_int64(statement_, column);
}

Database::Database(std::string file, std::chrono::milliseconds patience) : file_(std::move(file)) {
    // Without SQLITE_OPEN_CREATE a missing file is an error, so a file has to be made before this.
    const int code = sqlite3_open_v2(file_.c_str(), &connection_, SQLITE_OPEN_READWRITE, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and no destructor runs
        // for an object whose constructor throws.
        sqlite3_close(connection_);
        throw StoreError(
            fmt::format("Cannot open {}: {}; check its permissions", file_, sqlite3_errstr(code)));
    }
    sqlite3_busy_timeout(connection_, static_cast<int>(patience.count()));
}

Database::~Database() {
    // Statements go first: sqlite3_close refuses a connection that still has some.
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

void Database::RunScript(const std::string& sql) {
    Check(sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::Transact(AccountStore::Access access, const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens before
    // `work` has read anything that could be out of date by the time it writes.
    Run(access == AccountStore::Access::Write ? "BEGIN IMMEDIATE" : "BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back already, and this one fails harmlessly.
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool Database::IsReadOnly() const {
    return sqlite3_db_readonly(connection_, "main") == 1;
}

void Database::Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    Check(sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Database::Bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    Check(sqlite3_bind_int64(statement, index, number));
}

void Database::Bind(sqlite3_stmt* statement, int index, Moment moment) {
    Bind(statement, index, moment.time_since_epoch().count());
}

sqlite3_stmt* Database::Cached(std::string_view sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) {
        // Binding an empty optional does nothing, so without this the parameter would keep the
        // value of the previous run.
        sqlite3_clear_bindings(found->second);
        return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    statements_.emplace(sql, statement);
    return statement;
}

void Database::ForEachRow(sqlite3_stmt* statement, const std::function<void(const Row&)>& visit) {
    // Resets even when `visit` throws. A statement left midway would keep its read transaction
    // open and couldn't be bound again.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtExit(statement, sqlite3_reset);
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) visit(Row(statement));
    if (code != SQLITE_DONE) Check(code);
}

void Database::Check(int code) const {
    if (code != SQLITE_OK)
        throw StoreError(fmt::format("Cannot use {}: {}", file_, sqlite3_errmsg(connection_)));
}

std::int64_t StoreMemoryBytes() {
    return sqlite3_memory_used();
}

}  // namespace railhead::services
