#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace railhead::services {

using Moment = std::chrono::sys_seconds;
using TextMap = std::map<std::string, std::string>;

/// The store could not be opened, read or written. The text is a line for the operator.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Ban {
    std::string reason;
    /// Nothing means for ever.
    std::optional<Moment> until;

    bool HoldsAt(Moment now) const { return !until || now < *until; }
};

/// One player. An empty text means that the account has no such thing.
struct Account {
    std::string id;
    Moment created;
    std::string deviceHash;
    std::string userName;
    std::string email;
    std::string passwordHash;
    std::string displayName;
    std::string contactEmail;
    bool contactConfirmed = false;
    std::int32_t coins = 0;
    std::optional<Ban> ban;
};

/// What tells accounts apart. Names and e-mails are compared without regard to case.
enum class AccountKey { Id, DeviceHash, UserName, Email, DisplayName };

/// The numbers are stored: add new kinds at the end.
enum class TokenKind { Ticket, Multiplayer, ConfirmEmail, ResetPassword };

/// A secret that was handed out, known only by its hash.
struct Token {
    std::string hash;
    TokenKind kind = TokenKind::Ticket;
    std::string accountId;
    Moment expires;
};

/// A multiplayer token with what the relay must know of its account.
struct Admission {
    Token token;
    std::optional<Ban> ban;
    bool bot = false;
};

struct Score {
    std::string accountId;
    std::int32_t value = 0;
};

/// One line of a player's friend list.
struct FriendLink {
    std::string friendId;
    std::string tag;
    /// The list's owner has asked for this friendship or accepted it.
    bool willing = false;
};

enum class NoteKind { Report, Event };

/// A report (subject: the player reported) or a player event (subject: its name).
struct Note {
    NoteKind kind = NoteKind::Report;
    Moment time;
    std::string authorId;
    std::string subject;
    std::string text;
};

struct Mail {
    std::int64_t id = 0;
    Moment queued;
    std::string to;
    std::string subject;
    std::string body;
};

/// Everything the accounts service keeps, and nothing of its rules. Any call may throw StoreError.
/// For one thread at a time, except FindAdmission.
class AccountStore {
public:
    enum class Access { Read, Write };

    virtual ~AccountStore() = default;

    /// When this returns, all that `work` wrote is on disk. When it throws, none of it is.
    virtual void Transact(Access access, const std::function<void()>& work) = 0;

    virtual std::optional<Account> FindAccount(AccountKey key, const std::string& value) = 0;
    virtual void PutAccount(const Account& account) = 0;

    virtual std::optional<Token> FindToken(TokenKind kind, const std::string& hash) = 0;
    /// Safe on any thread, and does not wait for a running transaction.
    virtual std::optional<Admission> FindAdmission(const std::string& hash) = 0;
    virtual void AddToken(const Token& token) = 0;
    virtual void RemoveTokens(const std::string& accountId, TokenKind kind) = 0;
    virtual void RemoveTokensExpiredBefore(Moment moment) = 0;

    virtual TextMap Records(const std::string& accountId) = 0;
    virtual void PutRecord(const std::string& accountId, const std::string& key,
                           const std::string& value) = 0;

    virtual TextMap TitleOverrides() = 0;
    /// No value removes the override.
    virtual void PutTitleOverride(const std::string& key, const std::optional<std::string>& value) = 0;

    virtual std::map<std::string, std::int32_t> Statistics(const std::string& accountId) = 0;
    virtual void PutStatistic(const std::string& accountId, const std::string& name, std::int32_t value) = 0;
    /// Forgets everybody's value.
    virtual void ClearStatistic(const std::string& name) = 0;
    /// A stretch of a leaderboard: highest first, ties by id.
    virtual std::vector<Score> Scores(const std::string& name, int first, int count) = 0;
    /// How many entries of a leaderboard come before this one.
    virtual int ScoresAhead(const std::string& name, const Score& score) = 0;
    /// A stretch of `count` entries at most that begins up to `before` entries ahead of this one. Unlike
    /// `Scores`, it costs the same far down a board as at its top.
    virtual std::vector<Score> ScoresAround(const std::string& name, const Score& score, int before,
                                            int count) = 0;
    /// The week that the weekly statistics belong to; 0 in a new store.
    virtual std::int64_t StatisticsWeek() = 0;
    virtual void PutStatisticsWeek(std::int64_t week) = 0;

    /// In the order of purchase.
    virtual std::vector<std::string> Items(const std::string& accountId) = 0;
    virtual void AddItem(const std::string& accountId, const std::string& itemId) = 0;

    /// Oldest first.
    virtual std::vector<FriendLink> Friends(const std::string& accountId) = 0;
    virtual void PutFriend(const std::string& accountId, const FriendLink& link) = 0;
    virtual void RemoveFriend(const std::string& accountId, const std::string& friendId) = 0;

    /// Oldest first.
    virtual std::vector<Note> Notes(NoteKind kind) = 0;
    virtual void AddNote(const Note& note) = 0;
    virtual void RemoveNotesBefore(NoteKind kind, Moment moment) = 0;

    /// The mails that no relay has taken yet, oldest first.
    virtual std::vector<Mail> Outbox() = 0;
    virtual void AddMail(const Mail& mail) = 0;
    virtual void RemoveMail(std::int64_t id) = 0;
    virtual void RemoveMailsQueuedBefore(Moment moment) = 0;

    /// Writes a consistent copy to a new file, while others go on writing.
    virtual void Backup(const std::filesystem::path& file) = 0;
};

/// The name of the database in a host's data folder.
inline constexpr const char* kAccountsFile = "accounts.db";

/// Opens the SQLite database, making or upgrading it as needed. Several processes may have it open at once;
/// a writer waits for another for `patience` at most.
std::unique_ptr<AccountStore> OpenAccountStore(const std::filesystem::path& file,
                                               std::chrono::milliseconds patience = std::chrono::seconds(2));
/// The same database without a file, for a single thread.
std::unique_ptr<AccountStore> OpenMemoryAccountStore();

}  // namespace railhead::services
