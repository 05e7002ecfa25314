/*
 * Checks what a connection promises: order and delivery on bad lines, the cause reported when it
 * ends, the host's limits, and that content stays unreadable on the wire. Talkers sets up a
 * cluster with two logged-in clients and an open chat connection for each. A test then changes a
 * client's line or sends something odd, runs the cluster, and looks at the messages and the cause
 * of the end. The Realtime cases run on both transports, the others on the one they name.
 */
#include "online/wire_client.h"
#include "protocol/chat_messages.h"
#include "protocol/message.h"
#include "protocol/voice_messages.h"

namespace railhead::test {
namespace {

using namespace std::chrono_literals;
using namespace protocol;
using harness::Transport;
using testing::ElementsAre;

constexpr LineFaults kBadLine{.delay = 10ms, .jitter = 30ms, .loss = 0.25, .duplicates = 0.2};

Bytes PrivateMessage(const std::string& receiver, const std::string& text) {
    return EncodeMessage<chat::Request>(chat::SendPrivate{receiver, text});
}

std::vector<std::string> Texts(WireClient& client) {
    std::vector<std::string> texts;
    for (const Bytes& message : client.Messages()) {
        // Both accessors throw on a message of another kind, so a stray notice fails the test and
        // is not skipped.
        texts.push_back(std::get<chat::Private>(DecodeMessage<chat::Notice>(message).value()).text);
    }
    return texts;
}

/// Two clients on the chat service, whose private messages serve as traffic.
class Talkers {
public:
    explicit Talkers(Transport transport, std::uint64_t seed = 1, harness::Tap tap = {})
        : cluster({.transport = transport, .seed = seed, .logSink = log.Sink()}) {
        anna.SetTap(std::move(tap));
        EXPECT_TRUE(cluster.RunUntil([&] { return annasChat.HasOpened() && bensChat.HasOpened(); }));
    }

    void TellBen(const std::string& text) { annasChat->Send(PrivateMessage(bensLogin.userId, text)); }
    // Stops as soon as the count is reached, so surplus messages go unnoticed unless the test runs
    // on and compares.
    bool BenHears(std::size_t count) {
        return cluster.RunUntil([&] { return bensChat.Messages().size() >= count; }, 60s);
    }
    // Empty when the connection is still up after 30 seconds, which then compares unequal to any
    // cause.
    std::optional<DisconnectCause> EndOf(WireClient& client) {
        return cluster.RunUntil([&] { return client.Cause().has_value(); }, 30s) ? client.Cause()
                                                                                 : std::nullopt;
    }

    // The order of these members matters. The cluster logs into the log, the logins need the
    // clients, and the connections need both. Destruction runs the other way, so the connections
    // go first and the log last.
    LoggedLines log;
    harness::Cluster cluster;
    harness::Client& anna = cluster.AddClient();
    harness::Client& ben = cluster.AddClient();
    Credentials annasLogin = cluster.LogIn(anna);
    Credentials bensLogin = cluster.LogIn(ben);
    WireClient annasChat{anna, ServiceId::Chat, annasLogin};
    WireClient bensChat{ben, ServiceId::Chat, bensLogin};
};

class Realtime : public testing::TestWithParam<Transport>, public Talkers {
protected:
    Realtime() : Talkers(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Transports, Realtime, testing::Values(Transport::Memory, Transport::Loopback),
                         [](const auto& info) {
                             return info.param == Transport::Memory ? "Memory" : "Loopback";
                         });

TEST_P(Realtime, ReliableMessagesArriveOnceAndInOrderOverABadLine) {
    anna.Line() = ben.Line() = kBadLine;
    std::vector<std::string> sent;
    for (int i = 0; i < 150; ++i) {
        // Some need more than one datagram.
        sent.push_back(std::to_string(i) + std::string(i % 10 == 0 ? 2000 : 0, '.'));
        TellBen(sent.back());
        if (i % 3 == 0) cluster.Step();
    }
    ASSERT_TRUE(BenHears(sent.size()));
    // BenHears returns at the 150th message. Any repeat still on its way gets time to arrive here
    // and would make the lists differ.
    cluster.Run(300ms);
    EXPECT_EQ(Texts(bensChat), sent);
}

TEST_P(Realtime, UnreliableMessagesGetLostButNeverRepeatOrGoBack) {
    Seated speaker(cluster, "room");
    Seated listener(cluster, "room");
    WireClient mouth(speaker.client, ServiceId::Voice, speaker.credentials);
    WireClient ear(listener.client, ServiceId::Voice, listener.credentials);
    for (WireClient* client : {&mouth, &ear})
        (*client)->Send(EncodeMessage<voice::Request>(voice::SetTokens{{"Red"}}));
    ASSERT_TRUE(cluster.RunUntil([&] { return mouth.HasOpened() && ear.HasOpened(); }));
    // Gives the tokens time to take effect while the line is still good, so that what is lost
    // later is lost to the line alone.
    cluster.Run(200ms);

    listener.client.Line() = kBadLine;
    constexpr int kSent = 90;
    for (int i = 0; i < kSent; ++i) {
        mouth->Send(EncodeMessage<voice::Request>(voice::Speak{i, {0}}), Delivery::Unreliable);
        cluster.Step();
    }
    int last = -1;
    for (const Bytes& message : ear.Messages()) {
        const int number = DecodeMessage<voice::Speech>(message).value().number;
        // The exchange yields the previous number and stores the new one. Numbers 0, 2, 5 compare
        // as -1 < 0, 0 < 2 and 2 < 5, while a repeated 2 would fail as 2 < 2.
        EXPECT_LT(std::exchange(last, number), number);
    }
    // With a quarter lost, about 67 of 90 should arrive. The bounds are wide, more than 22 and
    // fewer than 90, but the upper one still demands that something was lost and not sent again.
    EXPECT_THAT(ear.Messages().size(), testing::AllOf(testing::Gt(kSent / 4), testing::Lt(kSent)));
}

TEST_P(Realtime, AShortCutLosesNothingAndALongOneTimesOut) {
    anna.Line().cut = true;
    TellBen("still there");
    // Shorter than the timeout in force, so the connection survives and the message is delivered
    // once the line is back. The second cut follows a timeout lowered to 500 ms, so it ends the
    // connection soon.
    cluster.Run(1500ms);
    EXPECT_TRUE(bensChat.Messages().empty());
    anna.Line().cut = false;
    ASSERT_TRUE(BenHears(1));

    annasChat->SetTimeout(500ms);
    anna.Line().cut = true;
    EXPECT_EQ(EndOf(annasChat), DisconnectCause::TimedOut);
    EXPECT_FALSE(bensChat.Cause());
}

TEST_P(Realtime, LastWordsArriveBeforeTheGoodbye) {
    anna.Line() = kBadLine;
    for (const char* word : {"one", "two", "three"}) TellBen(word);
    annasChat->Close();
    // The cause is known at once, before the cluster runs again, although the three words may
    // still have to cross the bad line. The host dropping from two connections to one shows that
    // the goodbye got through.
    EXPECT_EQ(annasChat.Cause(), DisconnectCause::ByClient);
    ASSERT_TRUE(cluster.RunUntil([&] { return cluster.GetHost().ConnectionCount() == 1; }, 30s));
    ASSERT_TRUE(BenHears(3));
    EXPECT_THAT(Texts(bensChat), ElementsAre("one", "two", "three"));
}

TEST_P(Realtime, ABadClientIsDroppedAndNobodyElse) {
    // A valid token, but issued to another user than the one named.
    WireClient forger(anna, ServiceId::Chat, {bensLogin.userId, annasLogin.token});
    EXPECT_EQ(EndOf(forger), DisconnectCause::AuthenticationRefused);
    EXPECT_FALSE(forger.HasOpened());

    for (const ServiceId service : {ServiceId::Rooms, ServiceId::Chat, ServiceId::Voice}) {
        WireClient babbler(anna, service, annasLogin);
        babbler->Send(Bytes{0xdd, 0xff, 0xff, 0xff, 0xff});
        EXPECT_EQ(EndOf(babbler), DisconnectCause::Malformed);
    }

    WireClient flooder(anna, ServiceId::Chat, annasLogin);
    // Each request is well formed, so only the volume can end the connection: 60 times 100,000
    // bytes is about 6 MB, sent without a step in between.
    const Bytes harmless = EncodeMessage<chat::Request>(chat::Unsubscribe{std::string(100'000, 'x')});
    for (int i = 0; i < 60; ++i) flooder->Send(harmless);
    EXPECT_EQ(EndOf(flooder), DisconnectCause::OverLimit);

    // The receiver does not exist, and whatever comes back to Ben will do. It shows that his
    // connection still works in both directions.
    bensChat->Send(PrivateMessage("nobody", "fine"));
    EXPECT_TRUE(BenHears(1));
}

TEST_P(Realtime, AHostThatIsDownIsUnreachableUntilItIsBack) {
    cluster.KillHost();
    WireClient early(anna, ServiceId::Chat, annasLogin);
    EXPECT_EQ(EndOf(early), DisconnectCause::Unreachable);

    cluster.RestartHost();
    WireClient late(anna, ServiceId::Chat, annasLogin);
    EXPECT_TRUE(cluster.RunUntil([&] { return late.HasOpened(); }));
    cluster.GetHost().HangUp();
    EXPECT_EQ(EndOf(late), DisconnectCause::ByServer);
}

TEST(MemoryTransport, TheHostGivesUpOnAKilledClientAfterTenSeconds) {
    Talkers talkers(Transport::Memory);
    talkers.anna.Kill();
    talkers.cluster.Run(9s);
    EXPECT_EQ(talkers.cluster.GetHost().ConnectionCount(), 2);
    // 9 s and 1.5 s make 10.5 s since the kill. The two counts thus place the end between 9 and
    // 10.5 seconds.
    talkers.cluster.Run(1500ms);
    EXPECT_EQ(talkers.cluster.GetHost().ConnectionCount(), 1);
}

TEST(MemoryTransport, MeasuresTheRoundTrip) {
    Talkers talkers(Transport::Memory);
    talkers.anna.Line().delay = 150ms;
    talkers.cluster.Run(30s);
    // The delay applies in each direction, so 150 ms out and 150 ms back make 0.3 s. The long run
    // lets the measurement move away from the values taken before the delay was set.
    EXPECT_NEAR(ToSeconds(talkers.annasChat->RoundTrip()), 0.3, 0.04);
}

TEST(MemoryTransport, TheSameSeedGivesTheSameRun) {
    const auto digest = [](std::uint64_t seed, const char* text) {
        Talkers talkers(Transport::Memory, seed);
        talkers.anna.Line() = talkers.ben.Line() = kBadLine;
        for (int i = 0; i < 20; ++i) talkers.TellBen(text);
        talkers.cluster.Run(5s);
        return talkers.cluster.Digest();
    };
    EXPECT_EQ(digest(7, "hello"), digest(7, "hello"));
    EXPECT_NE(digest(7, "hello"), digest(8, "hello"));
    // Both words have the same length, so the digest has to cover content and not just sizes and
    // times.
    EXPECT_NE(digest(7, "hello"), digest(7, "hallo"));
}

TEST(MemoryTransport, AFullHostTurnsTheNextClientAway) {
    LoggedLines log;
    harness::ClusterSettings settings{.logSink = log.Sink()};
    settings.host.limits.connections = 1;
    harness::Cluster cluster(settings);
    // Takes the only place with its rooms connection. The limit counts connections and not
    // clients, so a second one from the same client is turned away.
    Seated first(cluster, "room");
    WireClient second(first.client, ServiceId::Chat, first.credentials);
    cluster.Run(1s);
    EXPECT_EQ(second.Cause(), DisconnectCause::OverLimit);
    EXPECT_FALSE(first.rooms.Cause());
}

TEST(Eavesdropper, SeesNeitherTokenNorLineOnTheWireOrInTheLog) {
    std::string capture;
    Talkers talkers(Transport::Loopback, 1, [&](Bytes& datagram, bool) { capture += AsText(datagram); });
    const std::string line = "meet me behind the water tower";
    const std::size_t before = capture.size();
    talkers.TellBen(line);
    ASSERT_TRUE(talkers.BenHears(1));

    // Proves that the tap saw the message go by. With an empty capture the searches below would
    // pass without meaning anything.
    EXPECT_GT(capture.size(), before + line.size());
    for (const std::string& secret : {line, talkers.annasLogin.token}) {
        EXPECT_EQ(capture.find(secret), std::string::npos);
        EXPECT_EQ(talkers.log.Text().find(secret), std::string::npos);
    }
}

TEST(Eavesdropper, WhoAltersAPacketEndsTheConnectionAndDeliversNothing) {
    Talkers talkers(Transport::Loopback);
    const std::string line(600, 'x');
    talkers.anna.SetTap([&](Bytes& datagram, bool toHost) {
        // Only a datagram above 600 bytes can hold the whole line, so the handshake's smaller ones
        // pass untouched. Byte 300 then lies within the content, and one flipped bit must be
        // enough.
        if (toHost && datagram.size() > line.size()) datagram[line.size() / 2] ^= 1;
    });
    talkers.TellBen(line);
    EXPECT_EQ(talkers.EndOf(talkers.annasChat), DisconnectCause::Malformed);
    EXPECT_TRUE(talkers.bensChat.Messages().empty());
}

}  // namespace
}  // namespace railhead::test
