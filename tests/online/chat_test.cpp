/*
 * Runs chat clients against a simulated host over a line with 30 ms of delay. Each Chatter records
 * the events of its ChatClient in lists, and the tests send, cut or reconnect, run the cluster for
 * a while, and compare those lists. The cases cover status watching, private messages, channels
 * within a room, a login from a second device, and the limits on length and rate.
 */
#include "online/chat/chat_client.h"
#include "online/wire_client.h"

namespace railhead::test {
namespace {

using namespace std::chrono_literals;
using protocol::DisconnectCause;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A player in a room, online in the chat, who notes what the chat client reports.
struct Chatter : Seated {
    Chatter(harness::Cluster& cluster, const std::string& room) : Seated(cluster, room) {
        // The subscriptions come before Connect, so that no event is missed; going online waits
        // for the connected event.
        chat.connected.Subscribe(chat, [this] { chat.SetStatus(ChatClient::kOnline); });
        chat.disconnected.Subscribe(chat, [this](DisconnectCause cause) { ends.push_back(cause); });
        chat.statusChanged.Subscribe(
            chat, [this](const std::string& id, int status) { statuses.emplace_back(id, status); });
        chat.privateMessage.Subscribe(chat, [this](const std::string& sender, const std::string& text) {
            privates.emplace_back(sender, text);
        });
        chat.Connect(credentials);
        cluster.Run(1s);
    }

    // The channel must have been subscribed to before, as the result of FindChannel is
    // dereferenced unchecked.
    const std::vector<ChatLine>& Lines(const std::string& channel) {
        return chat.FindChannel(channel)->lines;
    }

    ChatClient& chat = client.Use<ChatClient>();
    std::vector<DisconnectCause> ends;
    std::vector<std::pair<std::string, int>> statuses;
    std::vector<std::pair<std::string, std::string>> privates;
};

class Chat : public testing::Test {
protected:
    // Declared before the cluster, which writes to its sink, so that it is still alive while the
    // cluster is torn down.
    LoggedLines log;
    harness::Cluster cluster{{.line = {.delay = 30ms}, .logSink = log.Sink()}};
    Chatter anna{cluster, "gulch"};
    Chatter ben{cluster, "gulch"};
};

TEST_F(Chat, AWatcherFollowsAStatusUntilItStopsWatching) {
    anna.chat.Watch({ben.Id(), "nobody"});
    cluster.Run(1s);
    // Watching reports the present state at once: 2 for ben, who is online, and 0 for an id that
    // nobody uses. The exchange empties the list, so the next check sees only newer changes.
    EXPECT_THAT(std::exchange(anna.statuses, {}), ElementsAre(Pair(ben.Id(), 2), Pair("nobody", 0)));

    ben.client.Line().cut = true;
    // Long enough for the cut line to be given up at both ends: ben sees a time-out, and anna is
    // told 0.
    cluster.Run(12s);
    EXPECT_THAT(ben.ends, ElementsAre(DisconnectCause::TimedOut));
    ben.client.Line().cut = false;
    ben.chat.Connect(ben.credentials);
    cluster.Run(1s);
    EXPECT_THAT(std::exchange(anna.statuses, {}), ElementsAre(Pair(ben.Id(), 0), Pair(ben.Id(), 2)));

    anna.chat.Unwatch({ben.Id()});
    cluster.Run(1s);
    ben.chat.Disconnect();
    cluster.Run(1s);
    EXPECT_THAT(anna.statuses, IsEmpty());
    EXPECT_EQ(ben.ends.back(), DisconnectCause::ByClient);
}

TEST_F(Chat, PrivateMessagesAreEchoedAndNeverKept) {
    anna.chat.SendPrivate(ben.Id(), "cache");
    anna.chat.SendPrivate(ben.Id(), "follow");
    cluster.Run(1s);
    ben.chat.Disconnect();
    cluster.Run(1s);
    // Ben is offline now: anna still gets her echo, but the text is not waiting for him when he
    // returns.
    anna.chat.SendPrivate(ben.Id(), "leave");
    cluster.Run(1s);
    ben.chat.Connect(ben.credentials);
    cluster.Run(1s);

    const std::string& id = anna.Id();
    EXPECT_THAT(ben.privates, ElementsAre(Pair(id, "cache"), Pair(id, "follow")));
    EXPECT_THAT(anna.privates, ElementsAre(Pair(id, "cache"), Pair(id, "follow"), Pair(id, "leave")));
}

TEST_F(Chat, ALineReachesOnlySubscribersInThePublishersRoom) {
    Chatter elsewhere(cluster, "another match");
    Chatter rival(cluster, "gulch");
    for (Chatter* red : {&anna, &ben, &elsewhere}) red->chat.Subscribe("Red");
    rival.chat.Subscribe("Blue");
    cluster.Run(1s);
    anna.chat.Publish("Red", "push");
    cluster.Run(1s);
    // Rival joins Red only after the line was published, and must not be given it afterwards.
    rival.chat.Subscribe("Red");
    cluster.Run(1s);

    EXPECT_THAT(anna.Lines("Red"), ElementsAre(ChatLine{anna.Id(), "push"}));
    EXPECT_THAT(ben.Lines("Red"), ElementsAre(ChatLine{anna.Id(), "push"}));
    EXPECT_THAT(elsewhere.Lines("Red"), IsEmpty());
    EXPECT_THAT(rival.Lines("Red"), IsEmpty());
}

TEST_F(Chat, ANewerConnectionReplacesTheOlderAndChannelsOutlastTheLoss) {
    ben.chat.Subscribe("all");
    WireClient secondDevice(cluster.AddClient(), protocol::ServiceId::Chat, ben.credentials);
    cluster.Run(1s);
    EXPECT_THAT(ben.ends, ElementsAre(DisconnectCause::Replaced));

    ben.chat.Connect(ben.credentials);
    cluster.Run(1s);
    anna.chat.Publish("all", "welcome back");
    cluster.Run(1s);
    // Ben's return pushes out the second device in turn. He does not subscribe again, yet the line
    // below reaches him.
    EXPECT_EQ(secondDevice.Cause(), DisconnectCause::Replaced);
    EXPECT_THAT(ben.Lines("all"), ElementsAre(ChatLine{anna.Id(), "welcome back"}));
}

TEST_F(Chat, AnOverlongTextIsCutAndAFloodCostsOnlyTheSender) {
    // One byte is left below the limit, and é takes two in UTF-8. The cut must fall before the
    // whole character, so the text arrives one byte short of the limit and not with half a
    // character.
    const std::string start(protocol::chat::kMaxTextBytes - 1, 'a');
    anna.chat.SendPrivate(ben.Id(), start + "é and more");
    cluster.Run(1s);
    EXPECT_THAT(ben.privates, ElementsAre(Pair(anna.Id(), start)));

    for (int i = 0; i < 1000; ++i) anna.chat.SendPrivate(ben.Id(), "spam");
    cluster.Run(1s);
    EXPECT_THAT(anna.ends, ElementsAre(DisconnectCause::OverLimit));
    // Of the 1000 messages fewer than 300 get through before the sender is disconnected, and the
    // receiver keeps its connection.
    EXPECT_LT(ben.privates.size(), 300);
    EXPECT_TRUE(ben.chat.IsConnected());
}

}  // namespace
}  // namespace railhead::test
