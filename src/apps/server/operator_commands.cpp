/*
 * Carries out operator commands directly on the account store in a data folder, without a request
 * to the server process. Each command opens the store anew, and only the folder's path is kept
 * between calls. Commands on a player resolve the given name through FindPlayer and then work with
 * the account's id. The title commands may create the store, while the others insist that it
 * exists.
 */
#include "apps/server/operator_commands.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/calendar.h"
#include "base/files.h"
#include "services/accounts/title_data.h"

namespace railhead {
namespace {

using services::Account;
using services::AccountKey;
using services::AccountStore;

services::Moment Now() {
    return std::chrono::floor<std::chrono::seconds>(SystemTime());
}

/// What players wrote must not forge a line or steer the terminal.
std::string OneLine(std::string text) {
    // The parameter is an unsigned char because iscntrl is undefined for negative values, which
    // the bytes of UTF-8 text would be where char is signed. A line break becomes a space: "a\nb"
    // prints as "a b".
    std::ranges::replace_if(
        text, [](unsigned char character) { return std::iscntrl(character); }, ' ');
    return text;
}

Account FindPlayer(AccountStore& store, const std::string& player) {
    // The display name comes last, since a player may choose one that looks like somebody's id or e-mail.
    for (const AccountKey key : {AccountKey::Id, AccountKey::Email, AccountKey::DisplayName}) {
        // The first match wins, so text that is one player's id and another's display name finds
        // the player with that id.
        if (const auto account = store.FindAccount(key, player)) return *account;
    }
    throw std::runtime_error(fmt::format("No player has the id, display name or e-mail '{}'", player));
}

std::string Describe(AccountStore& store, const std::string& id) {
    return fmt::format("{} ({})", id, FindPlayer(store, id).displayName);
}

// An empty key prints every entry as "name = value"; a given key prints the bare value alone. A
// key that is not in the table throws, so it cannot be mistaken for an empty value.
void PrintTable(const services::TextMap& table, const std::string& key) {
    if (key.empty()) {
        for (const auto& [name, value] : table) fmt::print("{} = {}\n", OneLine(name), OneLine(value));
    } else if (table.contains(key)) {
        fmt::print("{}\n", OneLine(table.at(key)));
    } else {
        throw std::runtime_error(fmt::format("There is no key '{}'; leave it out to list them all", key));
    }
}

}  // namespace

void OperatorCommands::PrintTitle(const std::string& key) const {
    const auto content = services::TitleContent::Load(AssetFolder());
    // The opened store is a temporary that lives to the end of this statement, so it is still open
    // while the table is printed.
    PrintTable(CurrentTitleData(content, *OpenOrCreate(), Now()), key);
}

void OperatorCommands::SetTitle(const std::string& key, const std::optional<std::string>& value) const {
    OpenOrCreate()->PutTitleOverride(key, value);
}

void OperatorCommands::PrintRecords(const std::string& player, const std::string& key) const {
    const auto store = Open();
    PrintTable(store->Records(FindPlayer(*store, player).id), key);
}

void OperatorCommands::SetRecord(const std::string& player, const std::string& key,
                                 const std::string& value) const {
    const auto store = Open();
    store->PutRecord(FindPlayer(*store, player).id, key, value);
}

void OperatorCommands::Ban(const std::string& player, const std::string& reason,
                           std::chrono::hours length) const {
    services::Ban ban{.reason = reason};
    // With a length of zero the end is left unset. A ban of 24 hours made at 2026-01-31T18:05:00Z
    // ends at 2026-02-01T18:05:00Z.
    if (length.count() > 0) ban.until = Now() + length;
    SetBan(player, ban);
}

void OperatorCommands::Unban(const std::string& player) const {
    SetBan(player, std::nullopt);
}

void OperatorCommands::SetBan(const std::string& player, const std::optional<services::Ban>& ban) const {
    const auto store = Open();
    Account account;
    // The account is put back whole, so the lookup and the write share one write transaction.
    // Apart, they could overwrite a change that a running server made in between.
    store->Transact(AccountStore::Access::Write, [&] {
        account = FindPlayer(*store, player);
        account.ban = ban;
        store->PutAccount(account);
    });
    // The account was declared outside the transaction so that its id is still at hand here. The
    // line is printed only once the transaction has returned without throwing.
    fmt::print("{} is {}\n", Describe(*store, account.id), ban ? "banned" : "not banned");
}

void OperatorCommands::PrintReports() const {
    const auto store = Open();
    for (const services::Note& report : store->Notes(services::NoteKind::Report)) {
        fmt::print("{} {} reports {}: {}\n", FormatIso8601(report.time), Describe(*store, report.authorId),
                   Describe(*store, report.subject), OneLine(report.text));
    }
}

void OperatorCommands::PrintEvents() const {
    const auto store = Open();
    for (const services::Note& event : store->Notes(services::NoteKind::Event)) {
        fmt::print("{} {} {} {}\n", FormatIso8601(event.time), Describe(*store, event.authorId),
                   event.subject, OneLine(event.text));
    }
}

void OperatorCommands::PrintOutbox() const {
    for (const services::Mail& mail : Open()->Outbox()) {
        fmt::print("Date: {}\nTo: {}\nSubject: {}\n\n{}\n", FormatIso8601(mail.queued), mail.to, mail.subject,
                   mail.body);
    }
}

void OperatorCommands::Backup(const std::filesystem::path& file) const {
    Open()->Backup(file);
}

std::unique_ptr<AccountStore> OperatorCommands::Open() const {
    std::error_code ignored;
    // With an error code, exists returns false instead of throwing, so a folder that cannot be
    // looked into gets the same message as one without accounts.
    if (!std::filesystem::exists(dataFolder_ / services::kAccountsFile, ignored)) {
        throw std::runtime_error(fmt::format(
            "There are no accounts in {}; name the server's folder with --data", dataFolder_.string()));
    }
    return OpenOrCreate();
}

std::unique_ptr<AccountStore> OperatorCommands::OpenOrCreate() const {
    std::error_code reportedByTheStore;
    std::filesystem::create_directories(dataFolder_, reportedByTheStore);
    return services::OpenAccountStore(dataFolder_ / services::kAccountsFile);
}

}  // namespace railhead
