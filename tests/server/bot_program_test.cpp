/*
 * Runs the bot program as a separate process and judges it by its exit code and output. One test
 * lets it log in to a real server and start a search; the other gives it faulty settings and
 * expects a single line of complaint. Both also look for passwords in what it prints.
 */
#include <sys/stat.h>

#include <fstream>

#include "server/server_process.h"

namespace railhead::test {
namespace {

using testing::HasSubstr;

const api::AddCredentials kBot{"boxcar", "boxcar@example.org", "a-long-bot-password"};

Ending RunBots(const std::filesystem::path& settings) {
    return RunToEnd({RAILHEAD_BOT, "--settings", settings.string()});
}

// The temporary stream is closed at the end of its statement, so the text is on file before the
// mode changes. Rewriting a file keeps its old mode, hence the chmod on every call; unlike a mode
// given at creation, it is not narrowed by the umask.
void Write(const std::filesystem::path& file, const std::string& text, mode_t mode = 0600) {
    std::ofstream(file) << text;
    chmod(file.c_str(), mode);
}

class BotProgram : public testing::Test {
protected:
    // Must stay above settings, whose initializer uses it.
    TemporaryFolder data;
    std::filesystem::path settings = data / "bots.json";
};

TEST_F(BotProgram, PlaysOnAServerElsewhereOnTheAccountsOfItsSettings) {
    const ServerProcess server(data / "server");
    AccountCaller bot = server.Connect().As("bot machine");
    bot.Ask(kBot);
    // The account has to exist before the operator can mark it as a bot, so this follows the
    // registration above.
    EXPECT_EQ(Operate(data / "server", {"record", "set", kBot.email, "bot", "true"}).code, 0);
    Write(settings, fmt::format(R"({{"server": "{}", "accounts": [{{"email": "{}", "password": "{}"}}]}})",
                                server.address.ToString(), kBot.email, kBot.password));

    Subprocess bots({RAILHEAD_BOT, "--settings", settings.string()});
    // Logged in, in the menu, and off on a search of its own: the empty-room watch has started.
    std::string line;
    // An empty line ends the loop as well, so a bot that exits early fails the assertion below
    // instead of hanging the test.
    do {
        line = bots.ReadLine();
        ASSERT_THAT(line, testing::Not(HasSubstr("error"))) << line;
    } while (!line.empty() && line.find("if room empty") == std::string::npos);
    ASSERT_FALSE(line.empty()) << "the bot never searched";
    bots.Terminate();
    const std::string rest = bots.ReadAll();
    // Terminating the bots must count as a normal end, with code 0.
    EXPECT_EQ(bots.Wait(), 0) << rest;
    EXPECT_THAT(rest, testing::Not(HasSubstr(kBot.password)));
}

TEST_F(BotProgram, SaysInOneLineWhatIsWrongWithItsSettings) {
    const std::string account = R"({"email": "a@example.org", "password": "secret"})";
    const std::string server = "127.0.0.1:7460/" + std::string(64, 'a');
    struct Case {
        std::string text;
        mode_t mode;
        std::string complaint;
    };
    // Each case reaches a later check than broken JSON does. The last is complete and well formed,
    // so only its mode 0644, which lets other users read the passwords, can be refused.
    const Case cases[] = {
        {"{", 0600, "Cannot read"},
        {fmt::format(R"({{"server": "nowhere", "accounts": [{}]}})", account), 0600, "HOST:PORT/FINGERPRINT"},
        {fmt::format(R"({{"server": "{}", "accounts": []}})", server), 0600, "names no accounts"},
        {fmt::format(R"({{"server": "{}", "accounts": [{{"email": "a@example.org"}}]}})", server), 0600,
         "\"password\""},
        {fmt::format(R"({{"server": "{}", "accounts": [{}]}})", server, account), 0644, "chmod it to 600"},
    };
    for (const Case& test : cases) {
        Write(settings, test.text, test.mode);
        const Ending ending = RunBots(settings);
        EXPECT_EQ(ending.code, 1) << test.text;
        EXPECT_THAT(ending.output, HasSubstr(test.complaint)) << test.text;
        EXPECT_EQ(std::ranges::count(ending.output, '\n'), 1) << ending.output;
        // The password stands in the second and last cases, where a complaint that quoted the
        // settings would reveal it.
        EXPECT_THAT(ending.output, testing::Not(HasSubstr("secret"))) << ending.output;
    }
    const Ending missing = RunBots(data / "absent.json");
    EXPECT_EQ(missing.code, 1);
    EXPECT_THAT(missing.output, HasSubstr("absent.json"));
}

}  // namespace
}  // namespace railhead::test
