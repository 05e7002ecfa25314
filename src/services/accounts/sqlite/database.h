#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "services/accounts/account_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace railhead::services {

/// Bytes that the databases of this process hold in memory: their cached pages, and the whole of one without
/// a file.
std::int64_t StoreMemoryBytes();

/// The row that a query stands on. NULL reads as 0 or as the empty text.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    bool IsNull(int column) const;
    std::string Text(int column) const;
    std::int64_t Number(int column) const;
    std::int32_t Int(int column) const { return static_cast<std::int32_t>(Number(column)); }
    Moment Time(int column) const { return Moment(std::chrono::seconds(Number(column))); }

private:
    sqlite3_stmt* statement_;
};

/// One SQLite connection. Values reach it only as parameters of prepared statements; failures throw
/// StoreError.
class Database {
public:
    Database(std::string file, std::chrono::milliseconds patience);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Several statements without parameters.
    void RunScript(const std::string& sql);
    /// Commits what `work` did, or rolls it back if that or the commit throws.
    void Transact(AccountStore::Access access, const std::function<void()>& work);
    bool IsReadOnly() const;

    template <class... Values>
    void Run(std::string_view sql, const Values&... values) {
        ForEachRow(Prepare(sql, values...), [](const Row&) {});
    }

    /// What `read` makes of each row.
    template <class Read, class... Values>
    auto All(Read read, std::string_view sql, const Values&... values) {
        std::vector<std::invoke_result_t<Read, const Row&>> results;
        ForEachRow(Prepare(sql, values...), [&](const Row& row) { results.push_back(read(row)); });
        return results;
    }

    template <class Read, class... Values>
    auto First(Read read, std::string_view sql, const Values&... values) {
        auto results = All(read, sql, values...);
        return results.empty() ? std::nullopt : std::optional(std::move(results.front()));
    }

    /// The single number that a query gives, or 0.
    template <class... Values>
    std::int64_t Number(std::string_view sql, const Values&... values) {
        return First([](const Row& row) { return row.Number(0); }, sql, values...).value_or(0);
    }

private:
    template <class... Values>
    sqlite3_stmt* Prepare(std::string_view sql, const Values&... values) {
        sqlite3_stmt* statement = Cached(sql);
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, values), ...);
        return statement;
    }

    void Bind(sqlite3_stmt* statement, int index, const std::string& text);
    void Bind(sqlite3_stmt* statement, int index, std::int64_t number);
    void Bind(sqlite3_stmt* statement, int index, Moment moment);
    /// An empty optional leaves the parameter NULL.
    template <class T>
    void Bind(sqlite3_stmt* statement, int index, const std::optional<T>& value) {
        if (value) Bind(statement, index, *value);
    }

    sqlite3_stmt* Cached(std::string_view sql);
    void ForEachRow(sqlite3_stmt* statement, const std::function<void(const Row&)>& visit);
    void Check(int code) const;

    std::string file_;
    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

}  // namespace railhead::services
