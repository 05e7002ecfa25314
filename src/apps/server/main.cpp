/*
 * Declares the server's command line and chooses between serving and a single operator command.
 * One Options object is shared: the parser writes into it, and the subcommands' callbacks and the
 * final lambda read it afterwards. Without a subcommand the lambda calls Serve, which blocks until
 * a stop signal; with one, the callback does the work through an OperatorCommands on the same
 * folder. Several subcommands bind the same field, which works because a run takes at most one of
 * them.
 */
#include <CLI/CLI.hpp>

#include "apps/server/operator_commands.h"
#include "apps/server/serve.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/program.h"

namespace railhead {
namespace {

constexpr int kLongestBanHours = 100 * 365 * 24;

struct Options {
    ServeOptions serve;
    std::filesystem::path data;
    // The subcommands' arguments.
    std::string player;
    std::string key;
    std::string value;
    std::string reason = "Breaking the rules";
    int hours = 0;
    std::filesystem::path file;

    // Worked out at each call, since --data is known only after parsing. A folder given there is
    // used as it is; "server" is appended only to the default data folder.
    std::filesystem::path Folder() const { return data.empty() ? DataFolder() / "server" : data; }
};

void DeclareServing(CLI::App& app, Options& options) {
    const auto setListen = [&serve = options.serve](const std::string& text) {
        const std::size_t colon = text.rfind(':');
        const int port = colon == std::string::npos ? -1 : ParseInt(text.substr(colon + 1)).value_or(-1);
        if (colon == 0 || !std::in_range<std::uint16_t>(port)) {
            throw CLI::ValidationError("--listen", "expected HOST:PORT, such as 0.0.0.0:7460");
        }
        serve.listenHost = text.substr(0, colon);
        serve.port = static_cast<std::uint16_t>(port);
    };
    app.add_option_function<std::string>("--listen", setListen, "Where to listen, for both TCP and UDP")
        ->type_name("HOST:PORT")
        ->default_str(options.serve.listenHost + ":" + std::to_string(options.serve.port));
    app.add_option("--public-host", options.serve.publicHost, "The name by which players reach this machine")
        ->type_name("NAME");
    app.add_option("--bots", options.serve.bots, "How many bot clients to run beside the services")
        ->check(CLI::Range(0, 64))
        ->type_name("N");
    app.add_option("--data", options.data, "Keep the accounts, key and settings in this folder")
        ->type_name("DIR");
}

/// The subcommands run as their callbacks, once the whole command line has been read.
void DeclareSubcommands(CLI::App& app, Options& o) {
    const auto command = [&o](CLI::App& parent, const char* name, const char* help,
                              const std::function<void(OperatorCommands)>& run) -> CLI::App& {
        // The function is copied because the caller's std::function is a temporary that is gone
        // once this helper returns. The options are held by reference and Folder is called inside
        // the callback, so that both give the parsed values.
        return *parent.add_subcommand(name, help)->callback([&o, run] { run(OperatorCommands(o.Folder())); });
    };
    const auto withPlayer = [&o](CLI::App& subcommand) -> CLI::App& {
        subcommand.add_option("PLAYER", o.player, "A player id, display name or e-mail")->required();
        return subcommand;
    };
    const auto withKeyAndValue = [&o](CLI::App& subcommand) {
        subcommand.add_option("KEY", o.key)->required();
        subcommand.add_option("VALUE", o.value)->required();
    };

    CLI::App& title = *app.add_subcommand("title", "The values that all clients read")->require_subcommand(1);
    // KEY is not required here: when it is left out, the key stays empty and the whole table is
    // printed.
    command(title, "get", "Print one value, or all", [&o](auto to) {
        to.PrintTitle(o.key);
    }).add_option("KEY", o.key);
    withKeyAndValue(
        command(title, "set", "Override a value", [&o](auto to) { to.SetTitle(o.key, o.value); }));
    command(title, "reset", "Go back to the shipped value",
            [&o](auto to) { to.SetTitle(o.key, std::nullopt); })
        .add_option("KEY", o.key)
        ->required();

    CLI::App& record = *app.add_subcommand("record", "A player's user data")->require_subcommand(1);
    withPlayer(command(record, "get", "Print one record, or all", [&o](auto to) {
        to.PrintRecords(o.player, o.key);
    })).add_option("KEY", o.key);
    // Positional arguments are filled in the order of their declaration, so withPlayer must run
    // before withKeyAndValue to get PLAYER KEY VALUE.
    withKeyAndValue(withPlayer(
        command(record, "set", "Write a record", [&o](auto to) { to.SetRecord(o.player, o.key, o.value); })));

    CLI::App& ban = withPlayer(command(app, "ban", "Refuse a player's logins and requests", [&o](auto to) {
        to.Ban(o.player, o.reason, std::chrono::hours(o.hours));
    }));
    ban.add_option("--reason", o.reason, "What the player is told")->capture_default_str();
    // Zero, the field's default, stands for no end, so the range starts at 1 and an explicit
    // "--hours 0" is refused.
    ban.add_option("--hours", o.hours, "For how long; without it, for ever")
        ->check(CLI::Range(1, kLongestBanHours));
    withPlayer(command(app, "unban", "Lift a ban", [&o](auto to) { to.Unban(o.player); }));

    command(app, "reports", "List the players' reports", [](auto to) { to.PrintReports(); });
    command(app, "events", "List the player events of the last 30 days", [](auto to) { to.PrintEvents(); });
    command(app, "outbox", "List the mails that no relay has taken", [](auto to) { to.PrintOutbox(); });
    command(app, "backup", "Copy the accounts to a new file", [&o](auto to) { to.Backup(o.file); })
        .add_option("FILE", o.file)
        ->required();
}

}  // namespace
}  // namespace railhead

int main(int argc, char** argv) {
    CLI::App app(
        "Railhead's rooms, chat, voice and accounts. Without a subcommand it serves until it is stopped.",
        "railhead-server");
    // Must come before the subcommands are declared, since each takes over the fallthrough setting
    // when it is created. It lets the main program's options follow a subcommand, as in "backup
    // FILE --data DIR".
    app.fallthrough()->require_subcommand(0, 1);
    railhead::Options options;
    railhead::DeclareServing(app, options);
    railhead::DeclareSubcommands(app, options);
    return railhead::RunProgram(app, argc, argv, [&] {
        if (app.get_subcommands().empty()) railhead::Serve(options.serve, options.Folder());
        return railhead::kExitSuccess;
    });
}
