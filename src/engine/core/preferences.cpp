/*
 * Holds the preferences as one JSON object in memory and writes it to a file in the background.
 * Setters only change memory and mark it changed; Save hands a snapshot to another thread, with at
 * most one write in flight, and FinishWrite collects the outcome and logs a failure.
 */
#include "engine/core/preferences.h"

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"

namespace railhead {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    if (file_.empty() || !std::filesystem::exists(file_, error)) return;

    const Result<std::string> text = ReadFile(file_);
    const Json stored = Json::Parse(text.ValueOr("")).ValueOr({});
    // Valid JSON of another kind, such as a list, counts as damaged too.
    if (stored.IsObject()) {
        values_ = stored;
        return;
    }
    const std::string aside = file_.string() + ".damaged";
    std::filesystem::rename(file_, aside, error);
    log::Warning(
        "The preferences in {} are damaged, so defaults are used; {}", file_.string(),
        error ? "the file could not be set aside: " + error.message() : "the file is kept as " + aside);
}

Preferences::~Preferences() {
    Flush();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json& value = values_[key];
    return value.IsString() ? value.String() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json& value = values_[key];
    return value.IsInteger() ? ToInt(value.Number()) : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::Remove(std::string_view key) {
    changed_ |= Has(key);
    values_.Remove(key);
}

void Preferences::Save() {
    if (write_.valid()) {
        // While a write is still running, changed_ stays set, so a later call picks up the newer
        // values.
        if (write_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        FinishWrite();
    }
    if (!std::exchange(changed_, false) || file_.empty()) return;
    // The path and text are captured by value, so the writing thread never touches values_ while
    // setters change it.
    write_ = std::async(std::launch::async, [file = file_, text = values_.Text(2) + "\n"] {
        return WriteFileAtomically(file, text);
    });
}

void Preferences::Flush() {
    // Without this first wait, Save could return early on a running write and leave the latest
    // changes out.
    FinishWrite();
    Save();
    FinishWrite();
}

void Preferences::Set(std::string_view key, Json value) {
    // Storing an equal value leaves the flag alone and so causes no write.
    changed_ |= values_[key] != value;
    values_.Set(key, std::move(value));
}

void Preferences::FinishWrite() {
    if (!write_.valid()) return;
    if (const Result<> written = write_.get(); !written) {
        log::Warning("The preferences were not saved: {}", written.Message());
    }
}

}  // namespace railhead
