/*
 * Implements AccountStore on SQLite, mostly with one statement per method, whose rows the Read
 * functions turn into structs by column position. Writes and most reads go through one connection,
 * while FindAdmission has a second one for a store with a file. Ranks come from leaderboard values
 * held in memory, which PutStatistic and ClearStatistic keep in step and which are dropped after a
 * failed transaction or a write by another connection. The two functions at the end open a store
 * on a file or in memory.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "protocol/accounts/records.h"
#include "services/accounts/account_store.h"
#include "services/accounts/names.h"
#include "services/accounts/sqlite/board_values.h"
#include "services/accounts/sqlite/database.h"
#include "services/accounts/sqlite/schema.h"

namespace railhead::services {
namespace {

// SQLite's own name for a database without a file. Each connection that opens it gets a separate,
// empty one.
constexpr const char* kInMemory = ":memory:";

/// False, with errno set, if the file exists or can't be made. SQLite gives its side files the same mode.
bool CreatePrivateFile(const std::filesystem::path& file) {
    // O_EXCL makes the call fail on an existing file instead of opening it, and the mode applies
    // from the moment of creation, so the file is never readable by others in between.
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return descriptor >= 0 && close(descriptor) == 0;
}

// For the UNIQUE columns: SQLite lets many rows hold NULL there, while a second empty text would
// be refused as a duplicate.
std::optional<std::string> NullIfEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

// These numbers are stored in the database, so changing the value of an existing enumerator would
// change the meaning of old rows.
template <class Enum>
std::int64_t Code(Enum value) {
    return static_cast<std::int64_t>(value);
}

template <class Pair>
auto ToMap(const std::vector<Pair>& pairs) {
    return std::map(pairs.begin(), pairs.end());
}

std::pair<std::string, std::string> ReadTexts(const Row& row) {
    return {row.Text(0), row.Text(1)};
}

// The reason column alone decides whether there is a ban; an empty but non-NULL reason still
// counts as one. The end must be in the column right after it, and a NULL there leaves `until`
// unset.
std::optional<Ban> ReadBan(const Row& row, int reasonColumn) {
    if (row.IsNull(reasonColumn)) return std::nullopt;
    Ban ban{.reason = row.Text(reasonColumn)};
    if (!row.IsNull(reasonColumn + 1)) ban.until = row.Time(reasonColumn + 1);
    return ban;
}

// The positions match the SELECT in FindAccount. A NULL device_hash comes back as the empty text
// that PutAccount turned into NULL.
Account ReadAccount(const Row& row) {
    return {.id = row.Text(0),
            .created = row.Time(1),
            .deviceHash = row.Text(2),
            .userName = row.Text(3),
            .email = row.Text(4),
            .passwordHash = row.Text(5),
            .displayName = row.Text(6),
            .contactEmail = row.Text(7),
            .contactConfirmed = row.Number(8) != 0,
            .coins = row.Int(9),
            .ban = ReadBan(row, 10)};
}

// Both FindToken and FindAdmission select hash, kind, account and expiry as their first four
// columns for this.
Token ReadToken(const Row& row) {
    return {row.Text(0), static_cast<TokenKind>(row.Int(1)), row.Text(2), row.Time(3)};
}

// Only FindAdmission takes a lock. The other methods share the main connection and the held boards
// without one, so their calls must not overlap.
class SqliteStore : public AccountStore {
public:
    SqliteStore(const std::string& file, std::chrono::milliseconds patience) : db_(file, patience) {
        // SQLite falls back to opening a file read-only when it may not write to it, so opening it
        // for writing succeeds and proves nothing yet.
        if (db_.IsReadOnly())
            throw StoreError(fmt::format("Cannot write to {}; check its permissions", file));
        Migrate(db_, file);
        // Has to run outside a transaction, where SQLite would ignore foreign_keys and refuse to
        // change the journal mode. FULL syncs the log at each commit, so a committed change
        // survives a power cut; secure_delete overwrites deleted content with zeros.
        db_.RunScript(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; "
            "PRAGMA secure_delete = ON");
        // Opened last, when the tables exist and the write-ahead log is on; that mode is recorded
        // in the file, so this connection needn't set it. A second connection to an in-memory
        // database would see an empty one.
        if (file != kInMemory) reader_.emplace(file, std::chrono::milliseconds(0));
    }

    void Transact(Access access, const std::function<void()>& work) override {
        try {
            db_.Transact(access, work);
        } catch (...) {
            // What the undone writes did to the held boards is undone with them.
            boards_.ForgetAll();
            throw;
        }
    }

    std::optional<Account> FindAccount(AccountKey key, const std::string& value) override {
        // `column` is one of the fixed names below and never input, as it becomes part of the SQL;
        // the wanted value is bound.
        const auto where = [&](std::string_view column, const std::string& wanted) {
            return db_.First(ReadAccount,
                             fmt::format("SELECT id, created, device_hash, user_name, email, password_hash, "
                                         "display_name, contact_email, contact_confirmed, coins, ban_reason, "
                                         "ban_until FROM accounts WHERE {} = ?",
                                         column),
                             wanted);
        };
        switch (key) {
            case AccountKey::Id:
                return where("id", value);
            case AccountKey::DeviceHash:
                return where("device_hash", value);
            case AccountKey::UserName:
                // The key columns hold folded texts, so the wanted name is folded in the same way.
                // An account whose folded name is empty has NULL there, which `=` never matches.
                return where("user_name_key", FoldCase(value));
            case AccountKey::Email:
                return where("email_key", FoldCase(value));
            case AccountKey::DisplayName:
                return where("display_name_key", FoldCase(value));
        }
        return std::nullopt;
    }

    void PutAccount(const Account& account) override {
        const auto& ban = account.ban;
        // Only a clash on the id turns into an update. A user name, email, display name or device
        // that belongs to another account throws StoreError, where REPLACE would delete that other
        // account's row. The numbered parameters let both halves use a value that is bound once.
        db_.Run(
            "INSERT INTO accounts VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15) "
            "ON CONFLICT (id) DO UPDATE SET created = ?2, device_hash = ?3, user_name = ?4, email = ?5, "
            "password_hash = ?6, display_name = ?7, contact_email = ?8, contact_confirmed = ?9, coins = ?10, "
            "ban_reason = ?11, ban_until = ?12, user_name_key = ?13, email_key = ?14, display_name_key = ?15",
            account.id, account.created, NullIfEmpty(account.deviceHash), account.userName, account.email,
            account.passwordHash, account.displayName, account.contactEmail, account.contactConfirmed,
            account.coins, ban ? std::optional(ban->reason) : std::nullopt, ban ? ban->until : std::nullopt,
            NullIfEmpty(FoldCase(account.userName)), NullIfEmpty(FoldCase(account.email)),
            NullIfEmpty(FoldCase(account.displayName)));
    }

    // The kind is part of the condition, so a token of one kind is not found as another. Expiry
    // isn't checked: an expired token is still returned, with its time, until
    // RemoveTokensExpiredBefore deletes it.
    std::optional<Token> FindToken(TokenKind kind, const std::string& hash) override {
        return db_.First(ReadToken,
                         "SELECT hash, kind, account, expires FROM tokens WHERE hash = ? AND kind = ?", hash,
                         Code(kind));
    }

    std::optional<Admission> FindAdmission(const std::string& hash) override {
        const auto read = [](const Row& row) {
            // Without a bot record the subquery gives NULL, which reads as the empty text and so
            // as false.
            return Admission{ReadToken(row), ReadBan(row, 4), row.Text(6) == "true"};
        };
        // Callers share one connection and its cached statements, so two of them at once would
        // bind and step the same statement.
        const std::scoped_lock lock(readerMutex_);
        return (reader_ ? *reader_ : db_)
            .First(read,
                   "SELECT hash, kind, id, expires, ban_reason, ban_until, "
                   "(SELECT value FROM records WHERE records.account = id AND key = ?) "
                   "FROM tokens JOIN accounts ON id = tokens.account WHERE hash = ? AND kind = ?",
                   std::string(protocol::api::kBotRecord), hash, Code(TokenKind::Multiplayer));
    }

    // A hash that is already stored, or an account that doesn't exist, throws StoreError through
    // the table's constraints.
    void AddToken(const Token& token) override {
        db_.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", token.hash, Code(token.kind), token.accountId,
                token.expires);
    }

    void RemoveTokens(const std::string& accountId, TokenKind kind) override {
        db_.Run("DELETE FROM tokens WHERE account = ? AND kind = ?", accountId, Code(kind));
    }

    void RemoveTokensExpiredBefore(Moment moment) override {
        // A token that expires exactly at `moment` stays.
        db_.Run("DELETE FROM tokens WHERE expires < ?", moment);
    }

    TextMap Records(const std::string& accountId) override {
        return ToMap(db_.All(ReadTexts, "SELECT key, value FROM records WHERE account = ?", accountId));
    }

    void PutRecord(const std::string& accountId, const std::string& key, const std::string& value) override {
        db_.Run("REPLACE INTO records VALUES (?, ?, ?)", accountId, key, value);
    }

    TextMap TitleOverrides() override {
        return ToMap(db_.All(ReadTexts, "SELECT key, value FROM title_overrides"));
    }

    void PutTitleOverride(const std::string& key, const std::optional<std::string>& value) override {
        if (value) {
            db_.Run("REPLACE INTO title_overrides VALUES (?, ?)", key, *value);
        } else {
            db_.Run("DELETE FROM title_overrides WHERE key = ?", key);
        }
    }

    std::map<std::string, std::int32_t> Statistics(const std::string& accountId) override {
        const auto read = [](const Row& row) { return std::pair(row.Text(0), row.Int(1)); };
        return ToMap(db_.All(read, "SELECT name, value FROM statistics WHERE account = ?", accountId));
    }

    void PutStatistic(const std::string& accountId, const std::string& name, std::int32_t value) override {
        std::optional<std::int32_t> before;
        // The old value must be read before the write replaces it, and is needed only for a held
        // board. If 90, 70, 50 are held and an account goes from 50 to 80, Change takes out 50 and
        // puts in 80, which gives 90, 80, 70.
        if (boards_.Holds(name)) {
            before =
                db_.First([](const Row& row) { return row.Int(0); },
                          "SELECT value FROM statistics WHERE account = ? AND name = ?", accountId, name);
        }
        db_.Run("REPLACE INTO statistics VALUES (?, ?, ?)", accountId, name, value);
        // Comes after the write, so that a write that throws leaves the board as it was.
        boards_.Change(name, before, value);
    }

    void ClearStatistic(const std::string& name) override {
        db_.Run("DELETE FROM statistics WHERE name = ?", name);
        boards_.Forget(name);
    }

    std::vector<Score> Scores(const std::string& name, int first, int count) override {
        const auto read = [](const Row& row) { return Score{row.Text(0), row.Int(1)}; };
        // Ties are ordered by account id, just as in ScoresAhead and ScoresAround; the three must
        // agree, or ranks and pages would contradict each other. The leaderboards index has this
        // order, so nothing is sorted.
        return db_.All(read,
                       "SELECT account, value FROM statistics WHERE name = ? "
                       "ORDER BY value DESC, account LIMIT ? OFFSET ?",
                       name, count, first);
    }

    // The higher values are counted in the held board; only the ties are counted along the index.
    int ScoresAhead(const std::string& name, const Score& score) override {
        // HeldBoard has just loaded the board, so there is a number to take. For values 90, 70,
        // 70, 50 and the second 70 by account id, 1 is higher and 1 tie comes first: 2 are ahead,
        // its position counted from 0.
        const int higher = HeldBoard(name).CountAbove(name, score.value).value();
        return higher + static_cast<int>(db_.Number(
                            "SELECT count(*) FROM statistics WHERE name = ? AND value = ? AND account < ?",
                            name, score.value, score.accountId));
    }

    // Walks the index from the entry itself, where an OFFSET would step over everything ahead of it.
    std::vector<Score> ScoresAround(const std::string& name, const Score& score, int before,
                                    int count) override {
        const auto read = [](const Row& row) { return Score{row.Text(0), row.Int(1)}; };
        // Reads upwards from the entry, so that LIMIT keeps its nearest neighbours and not the top
        // of the board. The clamp keeps a negative `before` from meaning "no limit" to SQLite; it
        // needs a `count` of at least 0.
        std::vector<Score> stretch = db_.All(
            read,
            "SELECT account, value FROM statistics WHERE name = ?1 AND (value > ?2 OR (value = ?2 AND "
            "account < ?3)) ORDER BY value, account DESC LIMIT ?4",
            name, score.value, score.accountId, std::clamp(before, 0, count));
        // Nearest first becomes highest first, the order of the second part.
        std::ranges::reverse(stretch);
        // Places not filled from above go to the entries below. With count 5 and before 2, an
        // entry in the middle gets 2 above and 3 from itself on; the leader has none above and
        // gets 5.
        const int rest = count - static_cast<int>(stretch.size());
        // The >= on the account takes in the entry itself, so the two parts neither overlap nor
        // leave a gap.
        std::ranges::move(db_.All(read,
                                  "SELECT account, value FROM statistics WHERE name = ?1 AND (value < ?2 OR "
                                  "(value = ?2 AND account >= ?3)) ORDER BY value DESC, account LIMIT ?4",
                                  name, score.value, score.accountId, rest),
                          std::back_inserter(stretch));
        return stretch;
    }

    std::int64_t StatisticsWeek() override { return db_.Number("SELECT week FROM statistics_week"); }

    void PutStatisticsWeek(std::int64_t week) override {
        // Needs no WHERE: the schema puts a single row into this table.
        db_.Run("UPDATE statistics_week SET week = ?", week);
    }

    std::vector<std::string> Items(const std::string& accountId) override {
        const auto read = [](const Row& row) { return row.Text(0); };
        return db_.All(read, "SELECT item FROM items WHERE account = ? ORDER BY serial", accountId);
    }

    void AddItem(const std::string& accountId, const std::string& itemId) override {
        // The table allows an item once per account, so adding it again throws StoreError.
        db_.Run("INSERT INTO items (account, item) VALUES (?, ?)", accountId, itemId);
    }

    std::vector<FriendLink> Friends(const std::string& accountId) override {
        const auto read = [](const Row& row) {
            return FriendLink{row.Text(0), row.Text(1), row.Int(2) != 0};
        };
        return db_.All(read, "SELECT friend, tag, willing FROM friends WHERE account = ? ORDER BY serial",
                       accountId);
    }

    void PutFriend(const std::string& accountId, const FriendLink& link) override {
        // An update keeps the row's serial, and with it the friend's place in Friends; REPLACE
        // would move it to the end. Only this account's side of the link is written.
        db_.Run(
            "INSERT INTO friends (account, friend, tag, willing) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT (account, friend) DO UPDATE SET tag = ?3, willing = ?4",
            accountId, link.friendId, link.tag, link.willing);
    }

    void RemoveFriend(const std::string& accountId, const std::string& friendId) override {
        db_.Run("DELETE FROM friends WHERE account = ? AND friend = ?", accountId, friendId);
    }

    std::vector<Note> Notes(NoteKind kind) override {
        const auto read = [&](const Row& row) {
            return Note{kind, row.Time(0), row.Text(1), row.Text(2), row.Text(3)};
        };
        return db_.All(read, "SELECT time, author, subject, text FROM notes WHERE kind = ? ORDER BY serial",
                       Code(kind));
    }

    void AddNote(const Note& note) override {
        db_.Run("INSERT INTO notes (kind, time, author, subject, text) VALUES (?, ?, ?, ?, ?)",
                Code(note.kind), note.time, note.authorId, note.subject, note.text);
    }

    void RemoveNotesBefore(NoteKind kind, Moment moment) override {
        db_.Run("DELETE FROM notes WHERE kind = ? AND time < ?", Code(kind), moment);
    }

    std::vector<Mail> Outbox() override {
        const auto read = [](const Row& row) {
            return Mail{row.Number(0), row.Time(1), row.Text(2), row.Text(3), row.Text(4)};
        };
        // The ids are AUTOINCREMENT and so never used again: a late RemoveMail can't hit a newer
        // mail.
        return db_.All(read, "SELECT id, queued, recipient, subject, body FROM outbox ORDER BY id");
    }

    void AddMail(const Mail& mail) override {
        // The id in `mail` is ignored, as the table assigns one.
        db_.Run("INSERT INTO outbox (queued, recipient, subject, body) VALUES (?, ?, ?, ?)", mail.queued,
                mail.to, mail.subject, mail.body);
    }

    void RemoveMail(std::int64_t id) override { db_.Run("DELETE FROM outbox WHERE id = ?", id); }

    void RemoveMailsQueuedBefore(Moment moment) override {
        db_.Run("DELETE FROM outbox WHERE queued < ?", moment);
    }

    void Backup(const std::filesystem::path& file) override {
        // VACUUM INTO accepts an existing file if it is empty, so making it first gives the copy
        // its private mode and keeps an older file from being overwritten.
        if (!CreatePrivateFile(file)) {
            throw StoreError(
                fmt::format("Cannot create {}: {}; name another file", file.string(), std::strerror(errno)));
        }
        try {
            // SQLite refuses VACUUM inside a transaction, so Backup can't be called from the work
            // of Transact.
            db_.Run("VACUUM INTO ?", std::filesystem::absolute(file).string());
        } catch (const StoreError&) {
            // Removes a partial copy. The file was created just above, so nothing older is lost.
            unlink(file.c_str());
            throw;
        }
    }

private:
    /// The board's values, read again after another connection has written the file (a server's
    /// subcommand, say).
    BoardValues& HeldBoard(const std::string& name) {
        // data_version changes when another connection has changed the file, not through writes of
        // this one, which PutStatistic and ClearStatistic follow themselves. It doesn't tell what
        // was changed, so all boards go.
        if (const std::int64_t version = db_.Number("PRAGMA data_version"); version != dataVersion_) {
            dataVersion_ = version;
            boards_.ForgetAll();
        }
        if (!boards_.Holds(name)) {
            boards_.Hold(name, db_.All([](const Row& row) { return row.Int(0); },
                                       "SELECT value FROM statistics WHERE name = ?", name));
        }
        return boards_;
    }

    Database db_;
    BoardValues boards_;
    std::int64_t dataVersion_ = -1;
    /// A connection of its own for FindAdmission: with a write-ahead log, readers never wait for the writer.
    std::optional<Database> reader_;
    std::mutex readerMutex_;
};

}  // namespace

std::unique_ptr<AccountStore> OpenAccountStore(const std::filesystem::path& file,
                                               std::chrono::milliseconds patience) {
    // Database doesn't create files, so a new one is made here, empty, which SQLite takes for a
    // new database. One that exists already is the normal case on later starts.
    if (!CreatePrivateFile(file) && errno != EEXIST) {
        throw StoreError(fmt::format("Cannot create {}: {}; choose a data folder that can be written",
                                     file.string(), std::strerror(errno)));
    }
    // An absolute path can't equal kInMemory, even for a file of that name.
    return std::make_unique<SqliteStore>(std::filesystem::absolute(file).string(), patience);
}

std::unique_ptr<AccountStore> OpenMemoryAccountStore() {
    return std::make_unique<SqliteStore>(kInMemory, std::chrono::milliseconds(0));
}

}  // namespace railhead::services
