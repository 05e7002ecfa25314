/*
 * Creates and upgrades the tables by running SQL scripts in order, counted by the number that
 * SQLite keeps in the file as user_version. Migrate compares that number with the count of
 * scripts, runs those still to come in one write transaction and then stores the new number. A
 * number outside the known range stops it before anything is changed.
 */
#include "services/accounts/sqlite/schema.h"

#include <fmt/format.h>

#include <array>

#include "services/accounts/sqlite/database.h"

namespace railhead::services {
namespace {

// Step n leads from version n to n + 1. A step that has been released never changes: add another.
// Times are seconds since 1970. The *_key columns hold case-folded texts, or NULL.
constexpr std::array kMigrations{R"sql(
CREATE TABLE accounts (
    id TEXT PRIMARY KEY,
    created INTEGER NOT NULL,
    device_hash TEXT UNIQUE,
    user_name TEXT NOT NULL,
    email TEXT NOT NULL,
    password_hash TEXT NOT NULL,
    display_name TEXT NOT NULL,
    contact_email TEXT NOT NULL,
    contact_confirmed INTEGER NOT NULL,
    coins INTEGER NOT NULL CHECK (coins >= 0),
    ban_reason TEXT,
    ban_until INTEGER,
    user_name_key TEXT UNIQUE,
    email_key TEXT UNIQUE,
    display_name_key TEXT UNIQUE
);
CREATE TABLE tokens (
    hash TEXT PRIMARY KEY,
    kind INTEGER NOT NULL,
    account TEXT NOT NULL REFERENCES accounts,
    expires INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX tokens_by_account ON tokens (account, kind);
CREATE INDEX tokens_by_expiry ON tokens (expires);
CREATE TABLE records (
    account TEXT NOT NULL REFERENCES accounts,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (account, key)
);
CREATE TABLE title_overrides (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE statistics (
    account TEXT NOT NULL REFERENCES accounts,
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (account, name)
) WITHOUT ROWID;
CREATE INDEX leaderboards ON statistics (name, value DESC, account);
CREATE TABLE statistics_week (week INTEGER NOT NULL);
INSERT INTO statistics_week VALUES (0);
CREATE TABLE items (
    serial INTEGER PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts,
    item TEXT NOT NULL,
    UNIQUE (account, item)
);
CREATE TABLE friends (
    serial INTEGER PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts,
    friend TEXT NOT NULL REFERENCES accounts,
    tag TEXT NOT NULL,
    willing INTEGER NOT NULL,
    UNIQUE (account, friend)
);
CREATE TABLE notes (
    serial INTEGER PRIMARY KEY,
    kind INTEGER NOT NULL,
    time INTEGER NOT NULL,
    author TEXT NOT NULL REFERENCES accounts,
    subject TEXT NOT NULL,
    text TEXT NOT NULL
);
CREATE INDEX notes_by_time ON notes (kind, time);
CREATE TABLE outbox (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    queued INTEGER NOT NULL,
    recipient TEXT NOT NULL,
    subject TEXT NOT NULL,
    body TEXT NOT NULL
);
)sql"};

// Follows from the number of steps, so adding a script raises it. With the single script above it
// is 1.
constexpr std::int64_t kVersion = std::ssize(kMigrations);

std::int64_t KnownVersion(Database& database, const std::string& name) {
    // A fresh SQLite file reports 0, so it needs no case of its own: it starts with step 0.
    const std::int64_t version = database.Number("PRAGMA user_version");
    if (version < 0 || version > kVersion) {
        throw StoreError(
            fmt::format("{} was written by a newer Railhead (database version {}, not {}); update first",
                        name, version, kVersion));
    }
    return version;
}

}  // namespace

void Migrate(Database& database, const std::string& name) {
    // The usual case ends here, without taking the write lock.
    if (KnownVersion(database, name) == kVersion) return;
    // SQLite can roll back CREATE TABLE and user_version like any other write. If one step fails,
    // the file keeps its old tables together with its old number, and the next start tries again
    // from there.
    database.Transact(AccountStore::Access::Write, [&] {
        // Read again under the lock: another process may have been quicker.
        for (auto version = KnownVersion(database, name); version < kVersion; ++version) {
            // A fresh file has version 0: script 0 runs, the version becomes 1, which equals
            // kVersion, and the loop ends.
            database.RunScript(kMigrations.at(static_cast<std::size_t>(version)));
        }
        database.RunScript(fmt::format("PRAGMA user_version = {}", kVersion));
    });
}

}  // namespace railhead::services
