/*
 * Runs each libsecret call on a thread of its own, so that the caller goes on while the desktop's
 * store is slow or locked. Each thread first waits for the call queued before it, which makes a
 * chain that ends in `last_` and keeps the calls in order. `Read` answers through a promise. A
 * failure is only logged, and a reader then gets nothing.
 */
#include "engine/device/secret_store.h"

#include <libsecret/secret.h>

#include <chrono>

#include "base/log.h"

namespace railhead {
namespace {

/// How long the end of the program waits for the store, which may be asking the person to unlock it.
constexpr std::chrono::seconds kPatience{1};

constexpr SecretSchema kSchema{
    .name = "railhead.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

class DesktopSecrets : public SecretStore {
public:
    explicit DesktopSecrets(std::string profile) : profile_(std::move(profile)) {}

    // Cancelling makes the running call, and those still queued behind it, fail early. Without it,
    // destroying `last_` would block for as long as the store does.
    ~DesktopSecrets() override {
        if (last_.valid() && last_.wait_for(kPatience) != std::future_status::ready) {
            g_cancellable_cancel(cancel_.get());
        }
    }

    std::future<std::optional<std::string>> Read(std::string name) override {
        std::promise<std::optional<std::string>> answer;
        // The future has to be taken before the promise moves into the queued call.
        auto secret = answer.get_future();
        Queue([this, name = std::move(name), answer = std::move(answer)](GError** error) mutable {
            const std::unique_ptr<gchar, decltype(&secret_password_free)> found(
                secret_password_lookup_sync(&kSchema, cancel_.get(), error, "profile", profile_.c_str(),
                                            "name", name.c_str(), nullptr),
                secret_password_free);
            // A missing entry and a failed or cancelled lookup both come back as null, so both
            // answer with nothing.
            answer.set_value(found ? std::optional<std::string>(found.get()) : std::nullopt);
        });
        return secret;
    }

    void Write(std::string name, std::string secret) override {
        Queue([this, name = std::move(name), secret = std::move(secret)](GError** error) {
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Railhead", secret.c_str(),
                                       cancel_.get(), error, "profile", profile_.c_str(), "name",
                                       name.c_str(), nullptr);
        });
    }

    void Erase(std::string name) override {
        Queue([this, name = std::move(name)](GError** error) {
            secret_password_clear_sync(&kSchema, cancel_.get(), error, "profile", profile_.c_str(), "name",
                                       name.c_str(), nullptr);
        });
    }

private:
    /// Runs `call` on a thread of its own, after all earlier calls.
    void Queue(auto call) {
        // `last_` is moved from before it is assigned, so the assignment has no old task to wait
        // for and the caller goes on at once.
        last_ =
            std::async(std::launch::async, [previous = std::move(last_), call = std::move(call)]() mutable {
                if (previous.valid()) previous.get();
                GError* error = nullptr;
                call(&error);
                if (error) log::Info("No secret store, so passwords are not saved: {}", error->message);
                g_clear_error(&error);
            });
    }

    std::string profile_;
    std::unique_ptr<GCancellable, decltype(&g_object_unref)> cancel_{g_cancellable_new(), g_object_unref};
    // Declared last, so destroyed first: a future from `std::async` blocks until its task ends,
    // and the tasks still use `profile_` and `cancel_`.
    std::future<void> last_;
};

}  // namespace

std::future<std::optional<std::string>> MemorySecrets::Read(std::string name) {
    std::promise<std::optional<std::string>> answer;
    const auto found = secrets_.find(name);
    answer.set_value(found == secrets_.end() ? std::nullopt : std::optional(found->second));
    return answer.get_future();
}

std::shared_ptr<SecretStore> OpenDesktopSecrets(std::string profile) {
    return std::make_shared<DesktopSecrets>(std::move(profile));
}

}  // namespace railhead
