#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace railhead {

/// Keeps passwords by name. No call waits for the store, and calls take effect in the order they were made.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    virtual std::future<std::optional<std::string>> Read(std::string name) = 0;
    /// Where there is no store the secret is not kept, and a later `Read` finds nothing.
    virtual void Write(std::string name, std::string secret) = 0;
    virtual void Erase(std::string name) = 0;
};

/// Secrets that last as long as this object.
class MemorySecrets : public SecretStore {
public:
    std::future<std::optional<std::string>> Read(std::string name) override;
    void Write(std::string name, std::string secret) override { secrets_[name] = std::move(secret); }
    void Erase(std::string name) override { secrets_.erase(name); }

private:
    std::map<std::string, std::string> secrets_;
};

/// The desktop's secret store. Each `profile` has its own secrets, so that two players can share a computer.
std::shared_ptr<SecretStore> OpenDesktopSecrets(std::string profile);

}  // namespace railhead
