#include "services/accounts/accounts_fixture.h"

namespace railhead::test {
namespace {

using protocol::DisconnectCause;
using testing::VariantWith;

/// The path and query of the link in a mail.
std::string LinkIn(const services::Mail& mail) {
    const std::size_t start = mail.body.find("/link/");
    return mail.body.substr(start, mail.body.find('\n', start) - start);
}

TEST_F(Accounts, AGuestBecomesAFullAccountAndKeepsItsProgress) {
    EXPECT_EQ(stranger.Refusal(api::LoginWithDevice{.deviceId = "new phone"}), NoSuchAccount);
    EXPECT_EQ(Guest("ann's phone").Id(), ann.Id());
    ann.Ask(api::function::AddUserVirtualCurrency{7});
    RegisterAnn();

    stranger.session = stranger.Ask(api::LoginWithEmail{"ann@EXAMPLE.org", "first password"});
    EXPECT_EQ(stranger.Coins(), 7);
    EXPECT_EQ(stranger.Ask(api::LoginWithUserName{"aNN", "first password"}).playerId, ann.Id());

    EXPECT_EQ(bob.Refusal(api::LoginWithEmail{"ann@example.org", "guess"}), WrongEmailPassword);
    EXPECT_EQ(bob.Refusal(api::LoginWithUserName{"ann", "guess"}), WrongUserNamePassword);
    EXPECT_EQ(bob.Refusal(api::LoginWithEmail{"nobody@example.org", "guess"}), NoSuchAccount);
    EXPECT_EQ(bob.Refusal(api::LoginWithUserName{"", ""}), NoSuchAccount);
    EXPECT_EQ(bob.Refusal(api::GetProfile{}), std::nullopt) << "failed logins leave the ticket valid";
}

TEST_F(Accounts, CredentialsMustBeFreeAndWellFormed) {
    RegisterAnn();
    EXPECT_EQ(ann.Refusal(api::AddCredentials{"other", "other@example.org", "secret"}), AlreadyExists);
    const std::pair<api::AddCredentials, api::ErrorCode> cases[] = {
        {{"ANN", "bob@example.org", "secret"}, AlreadyExists},
        {{"bob", "ann@example.ORG", "secret"}, AlreadyExists},
        {{"b_b", "bob@example.org", "secret"}, InvalidInput},
        {{"bob", "bob@example.org\r\nBcc: all@example.org", "secret"}, InvalidInput},
        {{"bob", "bob@example.org", "short"}, InvalidInput},
    };
    for (const auto& [request, code] : cases) EXPECT_EQ(bob.Refusal(request), code) << WriteRecord(request);
}

TEST_F(Accounts, GuessingIsStoppedWithoutLockingTheOwnerOut) {
    RegisterAnn();
    const api::LoginWithEmail right{"ann@example.org", "first password"};
    stranger.peer = "elsewhere";
    for (int guess = 0; guess < 10; ++guess) {
        ASSERT_EQ(stranger.Refusal(api::LoginWithUserName{"ann", "guess"}), WrongUserNamePassword);
    }
    EXPECT_EQ(stranger.Refusal(right), TooManyRequests);
    EXPECT_EQ(ann.Refusal(right), std::nullopt);
    now += 10min;
    EXPECT_EQ(stranger.Refusal(right), std::nullopt);
}

TEST_F(Accounts, ForgedAndExpiredTicketsAreRefused) {
    const std::string token = ann.Ask(api::GetMultiplayerToken{}).token;
    for (const std::string& forged : {std::string(), ann.session.ticket + "0", token}) {
        stranger.session.ticket = forged;
        EXPECT_EQ(stranger.Refusal(api::GetUserData{}), InvalidTicket);
    }
    const auto refused = VariantWith<DisconnectCause>(DisconnectCause::AuthenticationRefused);
    EXPECT_THAT(service.Check({bob.Id(), token}), refused);
    EXPECT_THAT(service.Check({ann.Id(), ann.session.ticket}), refused);

    now += 24h - 1s;
    EXPECT_EQ(ann.Refusal(api::GetUserData{}), std::nullopt);
    EXPECT_FALSE(std::get<protocol::Identity>(service.Check({ann.Id(), token})).bot);
    now += 1s;
    EXPECT_EQ(ann.Refusal(api::GetUserData{}), InvalidTicket);
    EXPECT_THAT(service.Check({ann.Id(), token}),
                VariantWith<DisconnectCause>(DisconnectCause::TicketExpired));
}

TEST_F(Accounts, ABanRefusesLoginsTicketsAndTokensUntilItEnds) {
    const std::string token = ann.Ask(api::GetMultiplayerToken{}).token;
    services::Account account = store->FindAccount(services::AccountKey::Id, ann.Id()).value();
    account.ban = {"Cheating", now + 2h};
    store->PutAccount(account);

    EXPECT_EQ(
        ann.Post(api::LoginWithDevice{"ann's phone"}).body,
        R"({"code":1002,"message":"This account is banned","details":{"Cheating":["2026-01-01T02:00:00Z"]}})");
    EXPECT_EQ(ann.Refusal(api::GetUserData{}), Banned);
    EXPECT_THAT(service.Check({ann.Id(), token}),
                VariantWith<DisconnectCause>(DisconnectCause::AuthenticationRefused));
    now += 2h;
    EXPECT_EQ(ann.Refusal(api::GetUserData{}), std::nullopt);
}

TEST_F(Accounts, ARecoveryLinkSetsAPasswordOnceWithinAnHourAndEndsOldSessions) {
    EXPECT_EQ(ann.Refusal(api::function::SendRecoveryEmail{}), NotFound);
    RegisterAnn();
    stranger.Ask(api::RecoverAccount{"ann@example.org"});
    const std::string stale = LinkIn(store->Outbox().back());
    now += 1h;
    EXPECT_EQ(service.Handle({.path = stale, .body = "password=too+late"}).status, 410);

    ann.Ask(api::SetContactEmail{"thief@example.org"});
    ann.Ask(api::function::SendRecoveryEmail{});
    EXPECT_EQ(store->Outbox().back().to, "Ann@example.org");
    const std::string link = LinkIn(store->Outbox().back());
    EXPECT_EQ(service.Handle({.method = protocol::HttpMethod::Get, .path = link}).status, 200);
    EXPECT_EQ(service.Handle({.path = link, .body = "password=tiny"}).status, 400);
    EXPECT_EQ(service.Handle({.path = link, .body = "password=new+%26+better"}).status, 200);
    EXPECT_EQ(service.Handle({.path = link, .body = "password=third+one"}).status, 410);

    EXPECT_EQ(ann.Refusal(api::GetProfile{}), InvalidTicket);
    EXPECT_EQ(ann.Refusal(api::LoginWithUserName{"ann", "first password"}), WrongUserNamePassword);
    EXPECT_EQ(ann.Refusal(api::LoginWithUserName{"ann", "new & better"}), std::nullopt);
}

TEST_F(Accounts, OnlyTheLinkMailedToAnAddressConfirmsIt) {
    ann.Ask(api::SetContactEmail{"mine@example.org"});
    ann.Ask(api::SetContactEmail{"theirs@example.org"});
    const auto outbox = store->Outbox();
    EXPECT_EQ(service.Handle({.path = LinkIn(outbox.at(0))}).status, 410);
    EXPECT_FALSE(ann.Ask(api::GetProfile{}).contactEmails.at(0).confirmed);
    EXPECT_EQ(service.Handle({.path = LinkIn(outbox.at(1))}).status, 200);
    EXPECT_TRUE(ann.Ask(api::GetProfile{}).contactEmails.at(0).confirmed);

    for (int mails = 2; mails < 10; ++mails) ann.Ask(api::function::SendVerificationEmail{});
    EXPECT_EQ(ann.Refusal(api::function::SendVerificationEmail{}), TooManyRequests);
}

TEST_F(Accounts, TheHostsBotsKeepTheirAccountsAndGetNewPasswords) {
    ann.Ask(api::SetDisplayName{"boxcar"});
    const auto earlier = service.PrepareBots(2);
    std::set<std::string> names;
    std::map<std::string, int> kinds;
    const auto bots = service.PrepareBots(5);
    for (const services::BotLogin& bot : bots) {
        stranger.session = stranger.Ask(api::LoginWithEmail{bot.email, bot.password});
        names.insert(stranger.Ask(api::GetProfile{}).account.displayName);
        ++kinds[stranger.Ask(api::GetUserData{}).data.at("Bot_type")];
        const auto verdict = service.Check({stranger.Id(), stranger.Ask(api::GetMultiplayerToken{}).token});
        EXPECT_TRUE(std::get<protocol::Identity>(verdict).bot);
    }
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"AssaultRifleBot", 3}, {"ShotgunBot", 2}}));
    EXPECT_EQ(earlier[0].email, bots[0].email);
    EXPECT_EQ(stranger.Refusal(api::LoginWithEmail{earlier[0].email, earlier[0].password}),
              WrongEmailPassword);
    EXPECT_EQ(stranger.Refusal(api::LoginWithDevice{"host bot 0"}), NoSuchAccount);
}

TEST_F(Accounts, MalformedRequestsGetAnError) {
    for (const char* body : {"{", "[]", "null", R"({"Amount":"5"})", R"({"Amount":99999999999})"}) {
        const auto response = service.Handle(
            {.path = "/v1/function/AddUserVirtualCurrency", .bearer = ann.session.ticket, .body = body});
        EXPECT_EQ(ReadRecord<api::Error>(response.body)->code, InvalidInput) << body;
    }
    EXPECT_EQ(service.Handle({.path = "/v1/function/GrantEverything", .bearer = ann.session.ticket}).status,
              404);
}

}  // namespace
}  // namespace railhead::test
