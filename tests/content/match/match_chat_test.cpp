/*
 * Drives the match chat of four simulated clients in one cluster and checks who receives a line,
 * how it is drawn and when it disappears. The fixture starts a three-player match and a lone match
 * in a second room, then waits until the chat has joined on all four. Tests speak through Say,
 * which works the real chat widgets and lets simulated time pass, and read back through Log,
 * StrangersLog and ColourOf, which parse the markup of the channel text. State lives in the
 * clients' runtimes, so singletons such as ChatManager::instance are read inside Do on the client
 * concerned.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>

#include "content/kit/theme.h"
#include "content/match/match_room.h"
#include "content/registry.h"
#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/text/unicode.h"
#include "game/common/scene_names.h"
#include "game/match/player/player_manager.h"
#include "game/matchmaking/match_making.h"
#include "game/matchmaking/social/chat_manager.h"
#include "game/matchmaking/social/photon_chat_manager.h"
#include "online/chat/chat_client.h"
#include "online/rooms/rooms_client.h"

namespace railhead {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// "Rider1" and "Rider3" play for Blue and "Rider2" for Red in one match, each with its chat connection; at
/// the same time "Stranger" plays for Blue alone in a match of another room.
class MatchChat : public testing::Test {
protected:
    // Indexed by member: kTeams[1] is Red, so kRider2 is the lone opponent and kRider1 and kRider3
    // are team-mates.
    static constexpr std::array kTeams{Team::Blue, Team::Red, Team::Blue};
    static constexpr std::size_t kRider1 = 0;
    static constexpr std::size_t kRider2 = 1;
    static constexpr std::size_t kRider3 = 2;

    // Chat lines carry the sender's user id, as the hand-made channel in a later test shows, so
    // the room is created with published user ids for the receivers to match against.
    MatchChat()
        : room(3, {.maxPlayers = 6, .publishUserIds = true}, GameRegistry()),
          stranger(room.cluster.AddClient()) {
        room.GiveTitleData();
        // Runs for each member with its index counted from 0, so kRider1 (0) becomes "Rider1" and
        // kRider3 (2) becomes "Rider3"; the expected log lines depend on these names.
        test::StartMatch(room, kTeams, scenes::kWestland, [](Object&, std::size_t i) {
            Rooms().SetNickname(fmt::format("Rider{}", i + 1));
            AddChatConnection();
        });
        StartStranger();
        // Starting a match doesn't mean that its chat is ready. A line sent before a receiver has
        // joined could be missed, and the checks that a line is absent would then prove nothing.
        room.Await([&] {
            return std::ranges::all_of(
                       room.Members(),
                       [](test::OneRoom::Member& member) { return member.Do([] { return Joined(); }); }) &&
                   stranger.Do([] { return Joined(); });
        });
        room.cluster.Run(1s);
    }

    /// Connected at once; the friends, which it would fetch when it starts, play no part here.
    static void AddChatConnection() {
        Runtime::Current()
            .GetScenes()
            .Persistent()
            .Create("PhotonChatManager")
            .Add<PhotonChatManager>([](PhotonChatManager& chat) { chat.SetEnabled(false); })
            .Connect();
    }
    // Call it inside Do, after AddChatConnection: the connection's instance is dereferenced
    // unchecked, while ChatManager::instance may still be null before the match scene is up. A
    // non-empty team shows that the chat view knows which side it speaks for.
    static bool Joined() {
        return PhotonChatManager::instance->isConnected && ChatManager::instance &&
               !ChatManager::instance->team.empty();
    }

    // Builds by hand, in a fixed order, what StartMatch does for the others: log in, connect,
    // enter a room, set up the persistent objects and the team, then load the match scene.
    void StartStranger() {
        RoomsClient& rooms = stranger.Use<RoomsClient>();
        // The credentials have to be in the settings before Connect is called below.
        rooms.settings.credentials = room.cluster.LogIn(stranger);
        stranger.Do([&] { rooms.Connect(); });
        room.Await([&] { return rooms.IsConnected(); });
        stranger.Do([&] {
            rooms.SetNickname("Stranger");
            rooms.CreateRoom({.name = "elsewhere", .maxPlayers = 6, .publishUserIds = true});
        });
        room.Await([&] { return rooms.InRoom(); });
        // The same kind of title data that GiveTitleData supplies to the room's members is copied
        // below, key by key, into this client's own gateway.
        const auto content = services::TitleContent::Load(AssetFolder());
        stranger.Do([&] {
            stranger.GetRuntime().Build([&] {
                Scene& persistent = Runtime::Current().GetScenes().Persistent();
                // Both managers are added disabled; they are here to hold data, the team in one
                // and the title data in the other.
                persistent.Create("MatchMaking").Add<MatchMaking>().SetEnabled(false);
                persistent.Create("PlayFabManager").Add<PlayFabManager>([&](PlayFabManager& gateway) {
                    gateway.SetEnabled(false);
                    for (const auto& [key, value] : content.titleData) gateway.titleData[key] = value;
                });
            });
            AddChatConnection();
            MatchMaking::instance->SetPlayerTeam(Team::Blue);
        });
        room.cluster.Run(0.5s);
        // The team was set beforehand, because the match scene starts with whatever side
        // MatchMaking holds.
        stranger.Do([&] { rooms.LoadScene(scenes::kWestland); });
        room.Await(
            [&] { return stranger.Do([] { return !Runtime::Current().FindAll<PlayerManager>().empty(); }); });
    }

    // The driver's step callback advances the whole cluster and not just this member, so the other
    // clients keep running while a press or a key is played out.
    harness::UiDriver Hand(std::size_t member) {
        return {room[member].client.GetRuntime(), [this] { room.cluster.Step(); }};
    }

    /// Opens the chat if it is closed, types, and sends with Enter or with the send button.
    void Say(std::size_t member, std::string_view text, bool withButton = false) {
        harness::UiDriver hand = Hand(member);
        if (!room[member].Do([] { return ChatManager::instance->chatPanel->IsActiveSelf(); }))
            hand.Press("Chat");
        hand.Fill("ChatInput", text);
        withButton ? hand.Press("ChatSend") : hand.PressKey(Key::Enter);
        // Gives the line time to reach the other clients. Tests that measure time must count this
        // second too.
        room.cluster.Run(1s);
    }

    // A missing text widget reads as an empty log, so a positive check fails on it instead of
    // crashing.
    static std::string Markup(Ref<ui::Text> text) { return text ? text->GetText() : std::string(); }
    /// The log as the player reads it.
    static std::string Read(const std::string& markup) {
        // 28 is the base text size given to the parser; characters outside any size tag come back
        // with it. Tags that the parser understands are dropped from the characters, so what
        // remains is what is shown.
        return ui::EncodeUtf8(ui::ParseMarkup(markup, 28).characters);
    }
    std::string Log(std::size_t member) {
        return room[member].Do([] { return Read(Markup(ChatManager::instance->channelText)); });
    }
    std::string StrangersLog() {
        return stranger.Do([] { return Read(Markup(ChatManager::instance->channelText)); });
    }
    /// The colour of the first character of `words` in the member's log.
    std::optional<Colour> ColourOf(std::size_t member, std::string_view words) {
        // The search runs over decoded characters, not UTF-8 bytes, because styles are indexed by
        // character. Words that are absent give nullopt, which equals no colour, so a comparison
        // fails cleanly.
        return room[member].Do([&]() -> std::optional<Colour> {
            const ui::StyledText styled = ui::ParseMarkup(Markup(ChatManager::instance->channelText), 28);
            const std::size_t at = styled.characters.find(ui::DecodeUtf8(words));
            if (at == std::u32string::npos) return std::nullopt;
            return styled.styles[at].colour;
        });
    }

    // Must stay declared before stranger, which the constructor initialises from this room's
    // cluster.
    test::OneRoom room;
    harness::Client& stranger;
};

TEST_F(MatchChat, TeamLinesReachTheTeamAloneAndLinesForAllTheWholeRoomButNoOtherRoom) {
    Say(kRider1, "hold the cart");
    EXPECT_THAT(Log(kRider1), HasSubstr("Rider1 : hold the cart\n"));
    EXPECT_THAT(Log(kRider3), HasSubstr("Rider1 : hold the cart\n"));
    EXPECT_THAT(Log(kRider2), Not(HasSubstr("hold the cart")));
    EXPECT_THAT(StrangersLog(), Not(HasSubstr("hold the cart")));
    // One's own name, a team-mate's and an opponent's each in its colour.
    EXPECT_EQ(ColourOf(kRider1, "Rider1"), kit::kGood);
    EXPECT_EQ(ColourOf(kRider3, "Rider1"), kit::kOwnSide);

    // The leading slash addresses the whole room and is not shown: "/good game" arrives as "(All)
    // Rider2 : good game". This line also covers the send button, where the one before used Enter.
    Say(kRider2, "/good game", true);
    for (const std::size_t member : {kRider1, kRider2, kRider3}) {
        EXPECT_THAT(Log(member), HasSubstr("(All) Rider2 : good game\n")) << member;
    }
    EXPECT_EQ(ColourOf(kRider1, "(All) Rider2"), kit::kOtherSide);
    // The text of a line for all has a colour of its own, apart from that of the sender's name
    // checked just above.
    EXPECT_EQ(ColourOf(kRider1, "good game"), Colour::Hex(0xF2A03C));
    EXPECT_THAT(StrangersLog(), Not(HasSubstr("good game")));

    // The stranger's team and "all" in its own room reach nobody here.
    stranger.Do([] {
        // Uses the input field and the send handler directly. Both lines go out in one Do, the one
        // for all first, so the log must show them next to each other in that order.
        ChatManager::instance->inputField->SetText("/anyone there");
        ChatManager::instance->OnClickSend();
        ChatManager::instance->inputField->SetText("blue elsewhere");
        ChatManager::instance->OnClickSend();
    });
    room.cluster.Run(1s);
    EXPECT_THAT(StrangersLog(), HasSubstr("(All) Stranger : anyone there\nStranger : blue elsewhere\n"));
    for (const std::size_t member : {kRider1, kRider2, kRider3}) {
        EXPECT_THAT(Log(member), Not(HasSubstr("Stranger"))) << member;
    }

    // An empty field sends nothing.
    const std::string before = Log(kRider3);
    // The whole log is compared, not a phrase, so even a bare "Rider1 : " line would fail the
    // test.
    Say(kRider1, "", true);
    EXPECT_EQ(Log(kRider3), before);
}

TEST_F(MatchChat, NewLinesShowOnTheOverlayWhileThePanelIsClosedAndGoThreeSecondsAfterTheLast) {
    // Gives an empty string when the panel is hidden, so "" below stands for no overlay on screen.
    const auto overlay = [&] {
        return room[kRider3].Do([] {
            ChatManager& chat = *ChatManager::instance;
            return chat.outputPanel->IsActiveSelf() ? Read(Markup(chat.outputText)) : std::string();
        });
    };
    // Say itself runs a second, so "one" is already about three seconds old at the first check and
    // "two" about one.
    Say(kRider1, "one");
    room.cluster.Run(1s);
    Say(kRider1, "two");
    EXPECT_EQ(overlay(), "Rider1 : one\nRider1 : two\n");
    // "two" is now about 2.5 seconds old and "one" about 4.5, yet both still show: a new line
    // restarts the time for the whole overlay. One more second takes "two" to about 3.5 and clears
    // it.
    room.cluster.Run(1.5s);
    EXPECT_EQ(overlay(), "Rider1 : one\nRider1 : two\n");
    room.cluster.Run(1s);
    EXPECT_EQ(overlay(), "");

    // With the panel open the lines go to the log alone; Escape closes it.
    Hand(kRider3).Press("Chat");
    Say(kRider1, "three");
    EXPECT_EQ(overlay(), "");
    EXPECT_THAT(Log(kRider3), HasSubstr("Rider1 : three\n"));
    Hand(kRider3).PressKey(Key::Escape);
    EXPECT_FALSE(room[kRider3].Do([] { return ChatManager::instance->chatPanel->IsActiveSelf(); }));
}

TEST_F(MatchChat, MarkupInANameOrALineShowsAsItWasTyped) {
    // The name changes after the match has begun; the second that follows lets it reach Rider1,
    // whose client draws it.
    room[kRider3].Do([] { Rooms().SetNickname("<b>Boss</b>"); });
    room.cluster.Run(1s);
    Say(kRider3, "<color=#7CC24E>Rider2</color> : <size=90>surrender");
    EXPECT_THAT(Log(kRider1),
                HasSubstr("<b>Boss</b> : <color=#7CC24E>Rider2</color> : <size=90>surrender\n"));
    const std::string markup = room[kRider1].Do([] { return Markup(ChatManager::instance->channelText); });
    const ui::StyledText styled = ui::ParseMarkup(markup, 28);
    // The text check shows that the tags survive as characters; this one shows that they had no
    // effect either. A working tag would leave a bold character or one of size 90.
    EXPECT_TRUE(std::ranges::none_of(
        styled.styles, [](const ui::CharacterStyle& style) { return style.bold || style.size != 28; }));
}

TEST_F(MatchChat, LinesOfSendersOutsideTheRoomOrWithoutATeamAreDropped) {
    // A player of the room who has left the teams can still publish on "all".
    room[kRider2].Do([] { Rooms().LocalPlayer().SetTeam(Team::None); });
    room.cluster.Run(1s);
    // Published straight through the connection, past the chat view, so the sender's own side
    // can't hold it back and the dropping has to happen at the receiver.
    room[kRider2].Do([] { PhotonChatManager::instance->PublishMessage("all", "/nobody's line"); });
    room.cluster.Run(1s);
    EXPECT_THAT(Log(kRider1), Not(HasSubstr("nobody's line")));

    // The service keeps the channels to a room; a line that still comes from elsewhere names nobody here.
    const std::string strangerId = stranger.Do([] { return Rooms().LocalPlayer().UserId(); });
    const std::string mateId = room[kRider3].Do([] { return Rooms().LocalPlayer().UserId(); });
    room[kRider1].Do([&] {
        // Each line is a pair of sender id and text. The unknown sender comes first, so the second
        // line also proves that dropping one line doesn't stop the rest from being read.
        ChatChannel channel{"Blue", {{strangerId, "forged order"}, {mateId, "real order"}}};
        ChatManager::instance->GetMessages(channel);
        // GetMessages empties the channel, dropped lines included, so they can't come up again on
        // the next read.
        EXPECT_TRUE(channel.lines.empty());
    });
    EXPECT_THAT(Log(kRider1), Not(HasSubstr("forged order")));
    EXPECT_THAT(Log(kRider1), HasSubstr("Rider3 : real order\n"));
}

TEST_F(MatchChat, TheChannelsAreLeftWhenTheMatchEndsAndNothingSaidMeanwhileIsKept) {
    // Only the match scene goes. The chat connection sits in the persistent scene and outlives it,
    // which is why it can still be used below.
    room[kRider1].Do([] { Runtime::Current().GetScenes().Unload(scenes::kWestland); });
    room.cluster.Run(1s);
    room[kRider1].Do([] {
        ChatClient& chat = Runtime::Current().Use<ChatClient>();
        EXPECT_EQ(chat.FindChannel("Blue"), nullptr);
        EXPECT_EQ(chat.FindChannel("all"), nullptr);
        // A channel with no chat view to read it keeps nothing.
        PhotonChatManager::instance->Subscribe("all");
    });
    room.cluster.Run(1s);
    Say(kRider2, "/while you were away");
    room[kRider1].Do([] {
        const ChatChannel* all = Runtime::Current().Use<ChatClient>().FindChannel("all");
        // Guards the dereference that follows; a failure leaves this lambda only, not the whole
        // test.
        ASSERT_NE(all, nullptr);
        EXPECT_TRUE(all->lines.empty());
    });

    // The next match, on the other side.
    room[kRider1].Do([] {
        // Set before loading, so that the new chat view takes up Red and not the Blue of the last
        // match.
        MatchMaking::instance->SetPlayerTeam(Team::Red);
        Runtime::Current().GetScenes().Load(scenes::kWestland);
    });
    // Joined comes first in the condition, as it checks that the new ChatManager exists before its
    // team is read.
    room.Await(
        [&] { return room[kRider1].Do([] { return Joined() && ChatManager::instance->team == "Red"; }); });
    room.cluster.Run(1s);
    Say(kRider3, "blue secret");
    // Rider2 is Red too by now. Its line arriving shows that the channel works, so the missing
    // blue line is not just silence.
    Say(kRider2, "red plan");
    EXPECT_THAT(Log(kRider1), Not(HasSubstr("blue secret")));
    EXPECT_THAT(Log(kRider1), Not(HasSubstr("while you were away")));
    EXPECT_THAT(Log(kRider1), HasSubstr("Rider2 : red plan\n"));
    room[kRider1].Do([] { EXPECT_EQ(Runtime::Current().Use<ChatClient>().FindChannel("Blue"), nullptr); });
}

}  // namespace
}  // namespace railhead
