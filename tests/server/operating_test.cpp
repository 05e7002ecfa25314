/*
 * Runs the server program as its operator would: starting it, giving commands against its data
 * folder while it serves, and stopping it. Operate starts a separate process for each command, so
 * a change reaches the running server only through what the two processes share. Players connect
 * over HTTPS to see the effect. Further tests search the logs and files for secrets, run the
 * manual's script and follow a recovery mail to its end.
 */
#include <sqlite3.h>

#include <algorithm>

#include "server/server_process.h"

namespace railhead::test {
namespace {

using enum api::ErrorCode;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

const api::AddCredentials kAnn{"ann", "ann@example.org", "first-password"};

// The single newline rules out a stack of errors or a usage text after the complaint.
void ExpectComplaint(const Ending& ending, int code, const std::string& words) {
    EXPECT_EQ(ending.code, code) << ending.output;
    EXPECT_THAT(ending.output, HasSubstr(words));
    EXPECT_EQ(std::ranges::count(ending.output, '\n'), 1) << ending.output;
}

class Server : public testing::Test {
protected:
    TemporaryFolder data;

    // For commands that must succeed; one that fails is reported with its own output.
    std::string Output(std::vector<std::string> arguments) {
        const Ending ending = Operate(data.Path(), std::move(arguments));
        EXPECT_EQ(ending.code, 0) << ending.output;
        return ending.output;
    }
};

TEST_F(Server, SaysInOneLineWhyItCannotStart) {
    {
        // Holds its port until the end of this block, while a second server is told to use the
        // same one.
        const ServerProcess first(data.Path());
        const std::string taken = fmt::format("127.0.0.1:{}", first.address.port);
        ExpectComplaint(Operate(data.Path(), {"--listen", taken}), 1, "already in use");
    }
    // Not even root can write there.
    for (const char* folder : {"/proc", "/proc/railhead"}) {
        ExpectComplaint(Operate(folder, {"--listen", "127.0.0.1:0"}), 1, folder);
    }
    // Code 2 marks an argument that cannot be parsed; the other failures here end with 1.
    ExpectComplaint(Operate(data.Path(), {"--listen", "127.0.0.1:70000"}), 2, "HOST:PORT");
    ExpectComplaint(Operate(data / "mistyped", {"reports"}), 1, "--data");
    ExpectComplaint(Operate(data.Path(), {"ban", "nobody"}), 1, "nobody");

    sqlite3* database = nullptr;
    sqlite3_open((data / "accounts.db").c_str(), &database);
    // Marks the database with a schema version far above the server's own. This comes last because
    // the folder cannot be served afterwards.
    sqlite3_exec(database, "PRAGMA user_version = 1000", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    ExpectComplaint(Operate(data.Path(), {"--listen", "127.0.0.1:0"}), 1, "newer");
}

TEST_F(Server, FollowsItsOperatorWhileItRuns) {
    const ServerProcess server(data.Path());
    AccountCaller ann = server.Connect().As("phone");
    ann.Ask(api::SetDisplayName{"Annie"});

    Output({"title", "set", "play", "false"});
    // The player stays connected throughout, so the change must show without a restart or a new
    // login.
    EXPECT_EQ(ann.Ask(api::GetTitleData{}).data.at("play"), "false");
    Output({"title", "reset", "play"});
    EXPECT_EQ(Output({"title", "get", "play"}), "true\n");

    // The player is called Annie; a record is found by name whatever the case, and below also by
    // id.
    Output({"record", "set", "annie", "Developer_Settings", "true"});
    EXPECT_EQ(ann.Ask(api::GetUserData{}).data.at("Developer_Settings"), "true");
    EXPECT_EQ(Output({"record", "get", ann.Id()}), "Developer_Settings = true\n");

    // The line break in the reason must come out as a space, or a player could forge extra lines
    // in the operator's list.
    server.Connect().As("tablet").Ask(api::ReportPlayer{ann.Id(), "walks\nthrough walls"});
    EXPECT_THAT(Output({"reports"}), HasSubstr("(Annie): walks through walls\n"));
    ann.Ask(api::WritePlayerEvent{"player_map_vote", Json::Object({{"Map", "Westland"}})});
    ann.Ask(api::function::AddUserVirtualCurrency{9});
    EXPECT_THAT(Output({"events"}), AllOf(HasSubstr("Westland"), HasSubstr(R"(Currency {"Amount":9})")));
    ann.Ask(api::SetContactEmail{"ann@example.org"});
    EXPECT_THAT(Output({"outbox"}), AllOf(HasSubstr("To: ann@example.org"), HasSubstr("/link/confirm")));

    Output({"ban", "Annie", "--reason", "Walls"});
    // Post gives the raw answer, needed here because the text of the refusal is what is checked.
    EXPECT_THAT(ann.Post(api::GetProfile{}).body, HasSubstr(R"({"Walls":["Indefinite"]})"));
    Output({"unban", "Annie"});
    EXPECT_EQ(ann.Refusal(api::GetProfile{}), std::nullopt);
    Output({"ban", "Annie", "--hours", "1"});
    EXPECT_THAT(ann.Post(api::GetProfile{}).body, AllOf(HasSubstr("1002"), Not(HasSubstr("Indefinite"))));
}

TEST_F(Server, StopsCleanlyAndLeavesNoSecretInItsLogOrFiles) {
    ServerProcess server(data.Path());
    AccountCaller ann = server.Connect().As("secret-device");
    ann.Ask(kAnn);
    EXPECT_EQ(ann.Refusal(api::LoginWithEmail{kAnn.email, "mistyped-password"}), WrongEmailPassword);
    // Broken JSON that contains part of a password: the complaint about it must not carry the
    // input into the log.
    ann.server({.path = "/v1/login/email", .body = R"({"Password":"first-password)"});
    const std::string token = ann.Ask(api::GetMultiplayerToken{}).token;

    server.process.Terminate();
    std::string traces = server.process.ReadAll();
    EXPECT_EQ(server.process.Wait(), 0);
    // Gathers the content of every file behind the log, so that one search covers both. Each file
    // must be readable and writable by its owner alone.
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
        using std::filesystem::perms;
        EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
        traces += *ReadFile(file);
    }
    // Proves that the search can find something: the address is stored as plain text, and without
    // this check empty traces would pass.
    ASSERT_NE(traces.find(kAnn.email), std::string::npos);
    for (const std::string& secret :
         {std::string("-password"), std::string("secret-device"), ann.session.ticket, token}) {
        EXPECT_EQ(traces.find(secret), std::string::npos) << secret;
    }
    // A restart on the same folder must keep the fingerprint, since players hold addresses that
    // contain it.
    EXPECT_EQ(ServerProcess(data.Path()).address.fingerprint, server.address.fingerprint);
}

TEST_F(Server, LetsCurlLogInAsTheManualSays) {
    const ServerProcess server(data.Path());
    const std::string manual = *ReadFile(RAILHEAD_SOURCE_FOLDER "/docs/server.md");
    // Takes the text from the first line that starts with SERVER= up to the closing fence. If the
    // manual lacks that line, substr throws and the test fails.
    const std::size_t start = manual.find("\nSERVER=");
    const std::string script = manual.substr(start, manual.find("```", start) - start);
    // With -e the script stops at its first failing command, so the exit code speaks for every
    // step.
    const Ending ending = RunToEnd({"env", "ADDRESS=" + server.address.ToString(), "bash", "-ec", script});
    EXPECT_EQ(ending.code, 0);
    EXPECT_THAT(ending.output, HasSubstr(R"("DisplayName":"Curly")"));
}

TEST_F(Server, MailsARecoveryLinkThatSetsANewPasswordOnce) {
    Subprocess relay({"/usr/bin/python3", RAILHEAD_SOURCE_FOLDER "/tests/server/mail_sink.py"});
    // The first line that the relay prints is its port, and the settings must hold it before the
    // server starts.
    const Json settings = Json::Object(
        {{"smtpUrl", "smtp://127.0.0.1:" + relay.ReadLine()}, {"smtpSender", "server@example.org"}});
    ASSERT_TRUE(WriteFileAtomically(data / "server.json", settings.Text()));
    const ServerProcess server(data.Path());
    AccountCaller ann = server.Connect().As("phone");
    ann.Ask(kAnn);
    // Sent over a connection without a login, as by a player who has lost the password.
    server.Connect().Ask(api::RecoverAccount{kAnn.email});

    ASSERT_EQ(relay.ReadLine(), kAnn.email);
    std::string link;
    // The recipient comes first and the message after it; the bound of 20 lines keeps a mail
    // without a link from blocking the test for good.
    for (int lines = 0; lines < 20 && !link.starts_with("https://"); ++lines) link = relay.ReadLine();
    const auto submit = [&](const std::string& form) {
        // The option -k accepts the server's certificate unchecked, and --noproxy keeps the
        // request on this machine.
        return RunToEnd({"curl", "-sk", "--noproxy", "*", "-d", form, link}).output;
    };
    EXPECT_THAT(submit("password=second-password"), HasSubstr("password is set"));
    EXPECT_THAT(submit("password=third-password"), HasSubstr("has been used"));
    EXPECT_EQ(ann.Refusal(api::LoginWithEmail{kAnn.email, kAnn.password}), WrongEmailPassword);
    // Success with the second password shows that the refused third one changed nothing, and the
    // id shows that it is still the same account.
    EXPECT_EQ(ann.Ask(api::LoginWithEmail{kAnn.email, "second-password"}).playerId, ann.Id());
}

}  // namespace
}  // namespace railhead::test
