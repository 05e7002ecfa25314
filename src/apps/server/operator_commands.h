#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/accounts/account_store.h"

namespace railhead {

/// What an operator does to a server's accounts, whether it is running or not. Failures throw.
/// A player is named by id, display name or e-mail; an empty key stands for all keys.
class OperatorCommands {
public:
    explicit OperatorCommands(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    void PrintTitle(const std::string& key) const;
    /// No value restores the shipped one.
    void SetTitle(const std::string& key, const std::optional<std::string>& value) const;

    void PrintRecords(const std::string& player, const std::string& key) const;
    void SetRecord(const std::string& player, const std::string& key, const std::string& value) const;

    /// A length of zero is for ever.
    void Ban(const std::string& player, const std::string& reason, std::chrono::hours length) const;
    void Unban(const std::string& player) const;

    void PrintReports() const;
    void PrintEvents() const;
    void PrintOutbox() const;
    void Backup(const std::filesystem::path& file) const;

private:
    /// Refuses a folder without accounts, which is most likely a mistyped one.
    std::unique_ptr<services::AccountStore> Open() const;
    /// For what can be set up before a server's first start.
    std::unique_ptr<services::AccountStore> OpenOrCreate() const;
    void SetBan(const std::string& player, const std::optional<services::Ban>& ban) const;

    std::filesystem::path dataFolder_;
};

}  // namespace railhead
