/*
 * Prepares a runtime for a bot by settling its language and installing its account, both before
 * `StartGame` runs.
 */
#include "content/bots/bot_client.h"

#include "content/startup/startup_scenes.h"
#include "engine/core/preferences.h"
#include "engine/core/runtime.h"
#include "game/frontend/localization/languages.h"
#include "game/modes/bots/bot_account.h"

namespace railhead {

void StartBot(Runtime& runtime, const BotCredentials& account) {
    const Runtime::Scope scope(runtime);
    Preferences& preferences = runtime.GetPreferences();
    // A language that is already stored is kept; otherwise the first one is taken.
    if (!preferences.Has(kLanguagePreference)) preferences.SetString(kLanguagePreference, LanguageFile(0));
    runtime.Install<BotAccount>(account.email, account.password);
    StartGame(runtime);
}

}  // namespace railhead
