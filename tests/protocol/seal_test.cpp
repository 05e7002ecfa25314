/*
 * Exercises sealed packets between a client and a host whose seals are built from the same keys
 * and challenge. One end locks a message and the other unlocks it under the same delivery kind.
 * The seals keep state between calls, so the order of Lock and Unlock calls is part of what each
 * test checks.
 */
#include "protocol/transport/seal.h"

#include <gmock/gmock.h>

namespace railhead::protocol {
namespace {

using enum Delivery;

class Sealing : public testing::Test {
protected:
    const Entropy entropy = SeededEntropy(1);
    const KeyPair clientKeys = KeyPair::Generate(entropy);
    const KeyPair hostKeys = KeyPair::Generate(entropy);
    const Key challenge{1};
    Seal client = *Seal::ForClient(clientKeys, hostKeys.publicKey, challenge);
    Seal host = *Seal::ForHost(hostKeys, clientKeys.publicKey, challenge);
    const Bytes message{1, 2, 3};
};

TEST_F(Sealing, RefusesAPacketWithAnyByteAltered) {
    for (const Delivery delivery : {Reliable, Unreliable}) {
        const Bytes packet = client.Lock(message, delivery);
        for (std::size_t i = 0; i < packet.size(); ++i) {
            Bytes altered = packet;
            altered[i] ^= 0x10;
            EXPECT_FALSE(host.Unlock(altered, delivery)) << "byte " << i;
            // Every shorter length is tried, from the empty packet at 0 to one byte short of
            // whole.
            EXPECT_FALSE(host.Unlock(ByteView(packet).first(i), delivery)) << "cut at " << i;
        }
        EXPECT_EQ(host.Unlock(packet, delivery), message) << "forgeries must not use up the packet's number";
    }
}

TEST_F(Sealing, RefusesAPacketThatIsPlayedAgainOrElsewhere) {
    for (const Delivery delivery : {Reliable, Unreliable}) {
        const Bytes packet = client.Lock(message, delivery);
        EXPECT_FALSE(client.Unlock(packet, delivery)) << "back at its sender";
        EXPECT_FALSE(Seal::ForHost(hostKeys, clientKeys.publicKey, Key{2})->Unlock(packet, delivery))
            << "on a later connection";
        EXPECT_FALSE(Seal::ForHost(KeyPair::Generate(entropy), clientKeys.publicKey, challenge)
                         ->Unlock(packet, delivery))
            << "at an impostor";
        // Runs after the three refusals, so it also shows that none of them spoiled the packet for
        // its rightful receiver.
        EXPECT_TRUE(host.Unlock(packet, delivery));
        EXPECT_FALSE(host.Unlock(packet, delivery)) << "twice";
    }
}

TEST_F(Sealing, LetsOnlyUnreliablePacketsGoMissing) {
    const Bytes overtaken = client.Lock(message, Unreliable);
    EXPECT_TRUE(host.Unlock(client.Lock(message, Unreliable), Unreliable));
    // Never opened before, yet refused, because a later unreliable packet has already been
    // accepted.
    EXPECT_FALSE(host.Unlock(overtaken, Unreliable));

    const Bytes withheld = client.Lock(message, Reliable);
    // The withheld packet leaves a gap, and a reliable stream does not continue past one.
    EXPECT_FALSE(host.Unlock(client.Lock(message, Reliable), Reliable));
    EXPECT_FALSE(host.Unlock(ByteView(overtaken).subspan(4), Reliable));
}

}  // namespace
}  // namespace railhead::protocol
