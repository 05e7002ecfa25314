/*
 * Plays friends, chat messages and parties through two or three simulated game clients that share
 * one cluster, so that what one player does can be checked on another's screen. Singletons such as
 * PhotonChatManager::instance are read inside Do, which picks the client whose state is meant. The
 * small query functions answer false or null while nothing has arrived yet, so RunUntil can poll
 * them from the first moment. Where a test expects that nothing happens, it lets a fixed time pass
 * instead and checks the state afterwards. Most tests first make a friendship through the fixture
 * and then go on from that state.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/backend/community/player_profile_manager.h"
#include "game/backend/gateway/play_fab_manager.h"
#include "game/frontend/dialogs/message_manager.h"
#include "game/frontend/dialogs/pop_up_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/social/friend_ui.h"
#include "game/matchmaking/social/invitation_ui.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "harness/game_client.h"
#include "online/chat/chat_client.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using harness::GameClient;
using testing::HasSubstr;

/// The row that `player` shows for `friendId`, or null.
FriendUI* RowOf(GameClient& player, const std::string& friendId) {
    return player.Do([&]() -> FriendUI* {
        const auto& rows = PhotonChatManager::instance->ActiveFriendsUIs;
        const auto row = rows.find(friendId);
        return row == rows.end() ? nullptr : row->second.Get();
    });
}

// False both when there is no row and when the row is still a pending request, so a wait on it may
// start before the request has arrived.
bool IsConfirmedFriend(GameClient& player, const std::string& friendId) {
    const FriendUI* row = RowOf(player, friendId);
    return row && player.Do([row] { return row->isConfirmed; });
}

// Asks for two things at once: the row's flag says online, and the row sits inside the online
// panel. A row that is flagged but still under another panel does not count. False also covers a
// missing row, so a negated check alone does not prove that the row still exists.
bool ShowsOnline(GameClient& player, const std::string& friendId) {
    const FriendUI* row = RowOf(player, friendId);
    return row && player.Do([row] {
        return row->isOnline && row->GetObject().IsWithin(*PhotonChatManager::instance->onlinePanel);
    });
}

// Judges by this player's own view of the party, so leader and member have to be asked separately.
// `size` counts the leader too: 1 is a leader alone in the party room, 2 is the leader and one
// member.
bool InPartyOf(GameClient& player, const std::string& leaderId, int size) {
    return player.Do([&] {
        const MatchMaking& lobby = *MatchMaking::instance;
        return lobby.IsInPartyRoom() && lobby.partyLeaderUserId == leaderId &&
               Rooms().CurrentRoom().PlayerCount() == size;
    });
}

// True for an invitation from anyone; the sender is not looked at.
bool HasInvitation(GameClient& player) {
    return player.Do([] { return !PhotonChatManager::instance->ActiveInvitationUIs.empty(); });
}

// Requests in the inbox are looked up by the asker's name, while the rows in RowOf are looked up
// by player id.
bool HasRequestFrom(GameClient& player, const std::string& name) {
    return player.Do([&] { return MessageManager::instance->ActiveFriendRequestUIs.contains(name); });
}

int Alerts(GameClient& player) {
    return player.Do([] { return MessageManager::instance->Alerts(); });
}

// Leaves a list that is already showing alone, so tests may call it again at any point without
// pressing the button twice.
void OpenFriendsList(GameClient& player) {
    if (!player.Ui().IsVisible("FriendsList")) player.Ui().Press("FriendsListButton");
}

// Hands the text straight to the chat, past the buttons, so a test can send words that the pages
// would not offer to this player.
void Send(GameClient& from, const std::string& to, std::string_view text) {
    from.Do([&] { PhotonChatManager::instance->SendChatMessage(to, text); });
}

class Friends : public testing::Test {
protected:
    // The body runs before the member `game` is destroyed, so the cluster can still be asked. This
    // makes an error counted in any client fail the test, even when its own expectations all held.
    ~Friends() override { EXPECT_EQ(game.ErrorCount(), 0); }

    /// Anna asks for Ben by name on her friends page, and Ben accepts on his.
    void BefriendThroughTheButtons(GameClient& anna, GameClient& ben) {
        // ASSERT macros return from the function they stand in, so this helper has to return void,
        // and a failed wait ends the helper rather than the test that called it.
        OpenFriendsList(anna);
        anna.Ui().Fill("FriendsList/FriendName", ben.Name());
        anna.Ui().Press("FriendsList/AddFriend");
        ASSERT_TRUE(game.RunUntil([&] { return RowOf(ben, anna.PlayerId()) != nullptr; }));
        EXPECT_TRUE(HasRequestFrom(ben, anna.Name())) << "the request waits in the inbox too";

        OpenFriendsList(ben);
        ASSERT_TRUE(game.RunUntil([&] { return ben.Ui().IsVisible("FriendsList/Friend/Accept"); }));
        EXPECT_FALSE(anna.Ui().IsVisible("FriendsList/Friend/Accept")) << "the asker has nothing to accept";
        ben.Ui().Press("FriendsList/Friend/Accept");
        ASSERT_TRUE(game.RunUntil([&] {
            return IsConfirmedFriend(anna, ben.PlayerId()) && IsConfirmedFriend(ben, anna.PlayerId());
        }));
        // Being confirmed and being shown online are waited for separately, and only Anna's view
        // of Ben is covered here. A test that needs Ben's view of Anna must wait for it itself.
        ASSERT_TRUE(game.RunUntil([&] { return ShowsOnline(anna, ben.PlayerId()); }));
        EXPECT_FALSE(HasRequestFrom(ben, anna.Name()));
    }

    /// Anna invites Ben, who takes up the invitation.
    void FormParty(GameClient& anna, GameClient& ben) {
        // Goes through the manager instead of the Invite button, so neither player's friends list
        // has to be open.
        anna.Do([&] { PhotonChatManager::instance->InviteFriend(ben.PlayerId()); });
        ASSERT_TRUE(game.RunUntil([&] { return HasInvitation(ben); }));
        // Takes the first invitation there is, so the wait above must have succeeded, and Ben
        // should hold no other invitation when this is called.
        ben.Do([] { PhotonChatManager::instance->ActiveInvitationUIs.begin()->second->Accept(); });
        ASSERT_TRUE(game.RunUntil([&] { return InPartyOf(ben, anna.PlayerId(), 2); }));
    }

    harness::GameCluster game;
};

TEST_F(Friends, TwoBecomeFriendsThroughTheirPagesAndSeeEachOtherComeAndGo) {
    GameClient& anna = game.AddPlayer({.name = "Anna"});
    // The 600 wins put Ben in a grade whose badge differs from the one at 0; the test below checks
    // both, so a row that merely kept the badge at 0 would fail.
    GameClient& ben = game.AddPlayer({.name = "Ben", .account = {.statistics = {{"Wins", 600}}}});
    // The placeholder stands in for an empty list, so this has to be read before the friendship
    // adds a row.
    EXPECT_TRUE(anna.Do([] { return PhotonChatManager::instance->placeholder->IsActiveSelf(); }));
    BefriendThroughTheButtons(anna, ben);
    // Ben's row wears the badge of his grade.
    const FriendUI* bensRow = RowOf(anna, ben.PlayerId());
    anna.Do([bensRow] {
        const auto& badges = PlayerProfileManager::instance->gradeSprites;
        EXPECT_EQ(bensRow->FriendGrade(), badges.at(PlayFabManager::GetGrade(600)));
        EXPECT_NE(bensRow->FriendGrade(), badges.at(0));
    });
    EXPECT_FALSE(ben.Ui().IsVisible("FriendsList/Friend/Accept"));
    EXPECT_FALSE(anna.Do([] { return PhotonChatManager::instance->placeholder->IsActiveSelf(); }));

    ASSERT_TRUE(game.RunUntil([&] { return ShowsOnline(ben, anna.PlayerId()); }));
    EXPECT_THAT(anna.Ui().Read("FriendsList/Online"), HasSubstr("Ben"));
    EXPECT_TRUE(anna.Ui().IsVisible("FriendsList/Online/Friend/Invite"));

    // Only the chat connection ends; Ben's client keeps running and can connect again further
    // down.
    ben.Do([] { PhotonChatManager::instance->Disconnect(); });
    ASSERT_TRUE(game.RunUntil([&] { return !ShowsOnline(anna, ben.PlayerId()); }));
    // The wait above would also end if the row had vanished. Finding Ben's name under Offline
    // shows that the row moved instead.
    EXPECT_THAT(anna.Ui().Read("FriendsList/Offline"), HasSubstr("Ben"));
    EXPECT_FALSE(anna.Ui().IsVisible("FriendsList/Friend/Invite")) << "nobody to invite while Ben is away";

    ben.Do([] { PhotonChatManager::instance->Connect(); });
    ASSERT_TRUE(game.RunUntil([&] { return ShowsOnline(anna, ben.PlayerId()); }));
    EXPECT_TRUE(anna.Ui().IsVisible("FriendsList/Online/Friend/Invite"));
}

TEST_F(Friends, AnInvitationReachesTheFriendWhoseJoinButtonTakesThemIntoTheParty) {
    GameClient& anna = game.AddPlayer({.name = "Anna"});
    GameClient& ben = game.AddPlayer({.name = "Ben"});
    BefriendThroughTheButtons(anna, ben);

    anna.Ui().Press("FriendsList/Online/Friend/Invite");
    ASSERT_TRUE(game.RunUntil([&] { return anna.Toast().starts_with("Successfully sent party invite."); }));
    EXPECT_FALSE(anna.Ui().IsVisible("FriendsList")) << "inviting closes the list";
    // The invitation alone puts Anna in a party room that she leads, with a count of 1 before Ben
    // has joined.
    ASSERT_TRUE(game.RunUntil([&] { return InPartyOf(anna, anna.PlayerId(), 1); }));

    ASSERT_TRUE(game.RunUntil([&] { return HasInvitation(ben); }));
    OpenFriendsList(ben);
    EXPECT_THAT(ben.Ui().Read("FriendsList/Invitation"), HasSubstr("Anna Invite"));
    ben.Ui().Press("FriendsList/Invitation/Join");
    ASSERT_TRUE(game.RunUntil([&] { return InPartyOf(ben, anna.PlayerId(), 2); }));
    ASSERT_TRUE(game.RunUntil([&] { return InPartyOf(anna, anna.PlayerId(), 2); }));
    EXPECT_FALSE(HasInvitation(ben));
    // The member's "joined" takes the offer away from its row on the leader's page.
    EXPECT_TRUE(game.RunUntil(
        [&] { return anna.Do([&] { return !RowOf(anna, ben.PlayerId())->inviteButton->IsActiveSelf(); }); }));

    // Only the leader brings others in.
    OpenFriendsList(ben);
    ben.Ui().Press("FriendsList/Online/Friend/Invite");
    EXPECT_EQ(ben.Toast(), "Only party leader can invite players");
    // Gives a wrongly sent invitation time to arrive; without it the next check would pass simply
    // because it came too early.
    game.Run(1s);
    EXPECT_FALSE(HasInvitation(anna));
}

TEST_F(Friends, AStrangersPartyWordsAreIgnoredWhileTheLeadersKickIsObeyed) {
    GameClient& anna = game.AddPlayer({.name = "Anna"});
    GameClient& ben = game.AddPlayer({.name = "Ben"});
    GameClient& cid = game.AddPlayer({.name = "Cid"});
    BefriendThroughTheButtons(anna, ben);
    FormParty(anna, ben);

    // Cid is neither a friend nor in the party, so each of these words reaches Ben from someone
    // with no standing there.
    for (const std::string_view verb :
         {"kick", "follow", "cache", "update_leadership", "leave", "update_leader"})
        Send(cid, ben.PlayerId(), verb);
    Send(cid, anna.PlayerId(), "update_leader");
    game.Run(3s);
    EXPECT_TRUE(InPartyOf(ben, anna.PlayerId(), 2)) << "a stranger's words change nothing";
    EXPECT_TRUE(InPartyOf(anna, anna.PlayerId(), 2));

    // Ben's row on the leader's screen offers the kick, which asks first.
    anna.Ui().Press("Kick");
    // Read before confirming, to show that the press opened the question and that the kick waits
    // for an answer.
    EXPECT_EQ(anna.Do([] { return PopUpManager::instance->heading->GetText(); }), "Kick player");
    anna.Ui().Press("PopUp/Confirm");
    // Ben's own state is checked first, then Anna's room, which must fall from 2 players to 1
    // while she stays its leader.
    ASSERT_TRUE(game.RunUntil([&] { return !ben.Do([] { return MatchMaking::instance->inParty; }); }));
    ASSERT_TRUE(game.RunUntil([&] { return InPartyOf(anna, anna.PlayerId(), 1); }));
}

TEST_F(Friends, ADeclinedRequestLeavesNeitherSideARow) {
    GameClient& anna = game.AddPlayer({.name = "Anna"});
    GameClient& ben = game.AddPlayer({.name = "Ben"});
    OpenFriendsList(anna);
    anna.Ui().Fill("FriendsList/FriendName", "Ben");
    anna.Ui().Press("FriendsList/AddFriend");
    OpenFriendsList(ben);
    ASSERT_TRUE(game.RunUntil([&] { return ben.Ui().IsVisible("FriendsList/Friend/Decline"); }));
    ben.Ui().Press("FriendsList/Friend/Decline");
    // Both sides are checked because the request had given the asker a row as well, not only the
    // one asked.
    ASSERT_TRUE(game.RunUntil([&] { return !RowOf(anna, ben.PlayerId()) && !RowOf(ben, anna.PlayerId()); }));
    EXPECT_FALSE(HasRequestFrom(ben, "Anna"));
    EXPECT_EQ(Alerts(ben), 0);
    EXPECT_TRUE(ben.Do([] { return PhotonChatManager::instance->placeholder->IsActiveSelf(); }));
}

TEST_F(Friends, ARequestMadeWhileTheOtherWasOffTheChatShowsOnceItIsBack) {
    GameClient& anna = game.AddPlayer({.name = "Anna"});
    GameClient& ben = game.AddPlayer({.name = "Ben"});
    ben.Do([] { PhotonChatManager::instance->Disconnect(); });
    game.Run(1s);
    OpenFriendsList(anna);
    anna.Ui().Fill("FriendsList/FriendName", "Ben");
    anna.Ui().Press("FriendsList/AddFriend");
    // Anna's own row shows that the request went through while Ben was still off the chat.
    ASSERT_TRUE(game.RunUntil([&] { return RowOf(anna, ben.PlayerId()) != nullptr; }));
    game.Run(2s);
    // The word that the list has changed went to nobody; a chat that comes back reads the list again.
    ben.Do([] { PhotonChatManager::instance->Connect(); });
    OpenFriendsList(ben);
    EXPECT_TRUE(game.RunUntil([&] { return ben.Ui().IsVisible("FriendsList/Friend/Accept"); }));
    EXPECT_TRUE(HasRequestFrom(ben, "Anna"));
}

TEST_F(Friends, AnyTextWithTheWordInviteIsAnInvitationAndASecondOneMovesTheFirst) {
    GameClient& anna = game.AddPlayer({.name = "Anna"});
    GameClient& cid = game.AddPlayer({.name = "Cid"});
    const std::string cidId = cid.PlayerId();
    // Returns how many invitations Anna holds and the room named by Cid's, or an empty string if
    // Cid has none. The values are copied out, so they stay valid after Do returns.
    const auto invitation = [&] {
        return anna.Do([&] {
            const auto& rows = PhotonChatManager::instance->ActiveInvitationUIs;
            return std::pair(rows.size(), rows.contains(cidId) ? rows.at(cidId)->room : std::string());
        });
    };
    Send(cid, anna.PlayerId(), "uninvited");
    ASSERT_TRUE(game.RunUntil([&] { return HasInvitation(anna); }));
    // The room is what remains of the text once the word is taken out: "uninvited" leaves "un" and
    // "d", hence "und".
    EXPECT_EQ(invitation(), std::pair(std::size_t{1}, std::string("und")));
    Send(cid, anna.PlayerId(), "inviteinvitegulch");
    // A wait for HasInvitation would end at once, since the first invitation is still there, so a
    // fixed time passes instead. Every "invite" is removed, which leaves "gulch", and the same row
    // now carries that room: the count and the alerts both stay at 1.
    game.Run(1s);
    EXPECT_EQ(invitation(), std::pair(std::size_t{1}, std::string("gulch")));
    EXPECT_EQ(Alerts(anna), 1);
    // Cid is no friend of Anna's, so the row names Cid by id.
    OpenFriendsList(anna);
    EXPECT_THAT(anna.Ui().Read("FriendsList/Invitation"), HasSubstr(cidId + " Invite"));

    anna.Ui().Press("FriendsList/Invitation/Dismiss");
    game.Run(0.1s);
    EXPECT_FALSE(HasInvitation(anna));
    EXPECT_EQ(Alerts(anna), 0);
}

TEST_F(Friends, NobodyConnectsToTheChatUnderAnothersId) {
    GameClient& anna = game.AddPlayer({.name = "Anna"});
    GameClient& cid = game.AddPlayer({.name = "Cid"});
    const std::string annaId = anna.PlayerId();
    // Anna must be connected first, or there would be no connection for the attempts under her id
    // to push out.
    ASSERT_TRUE(
        game.RunUntil([&] { return anna.Do([] { return PhotonChatManager::instance->isConnected; }); }));

    // The callback below writes here by reference, so this has to outlive every call to it.
    std::vector<protocol::DisconnectCause> refusals;
    Referable listening;
    cid.Do([&] {
        Use<ChatClient>().disconnected.Subscribe(
            listening, [&](protocol::DisconnectCause cause) { refusals.push_back(cause); });
    });
    // Cid's own ticket under Anna's id, then Anna's id with no ticket at all.
    for (const bool ownTicket : {true, false}) {
        cid.Do([&] {
            const std::string token = ownTicket ? Rooms().settings.credentials.token : std::string();
            Use<ChatClient>().Connect({annaId, token});
        });
        // Lets each attempt be answered before the next begins, so the two refusals are recorded
        // one by one.
        game.Run(1s);
    }
    // ElementsAre also fixes the number: exactly two disconnects, both for refused authentication,
    // and no other cause in between.
    EXPECT_THAT(refusals, testing::ElementsAre(protocol::DisconnectCause::AuthenticationRefused,
                                               protocol::DisconnectCause::AuthenticationRefused));
    EXPECT_TRUE(anna.Do([] { return PhotonChatManager::instance->isConnected; })) << "Anna was not replaced";
    // Cid's own connection comes back with the ticket that the login gave.
    ASSERT_TRUE(
        game.RunUntil([&] { return cid.Do([] { return PhotonChatManager::instance->isConnected; }); }));
}

TEST_F(Friends, MarkupInANameShowsAsItStands) {
    GameClient& anna = game.AddPlayer({.name = "Anna"});
    GameClient& bold = game.AddPlayer({.name = "<b>Al</b>"});
    // The helper types Name() into the search field, so the tags must also survive the lookup by
    // name, not only the display.
    BefriendThroughTheButtons(anna, bold);
    EXPECT_THAT(anna.Ui().Read("FriendsList/Friend"), HasSubstr("<b>Al</b>"));

    bold.Do([&] { PhotonChatManager::instance->InviteFriend(anna.PlayerId()); });
    ASSERT_TRUE(game.RunUntil([&] { return HasInvitation(anna); }));
    OpenFriendsList(anna);
    EXPECT_THAT(anna.Ui().Read("FriendsList/Invitation"), HasSubstr("<b>Al</b> Invite"));
}

}  // namespace
}  // namespace railhead
