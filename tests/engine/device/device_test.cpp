/*
 * Checks what a device lets through: which addresses reach linkOpened, who receives a stored
 * secret, and what a secret store yields when the desktop offers none.
 */
#include "engine/device/device.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/world.h"

namespace railhead::test {
namespace {

TEST(Device, OpensOnlyWebAndMailLinks) {
    World world;
    Device& device = Use<Device>();
    std::vector<std::string> opened;
    device.linkOpened.Subscribe(device, [&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"https://example.org/a?b=1", "file:///etc/passwd", "/bin/sh", "--help", "",
                                "https://example.org/\nrm", "mailto:sheriff@example.org"}) {
        device.OpenLink(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=1", "mailto:sheriff@example.org"));
}

TEST(Device, SecretsOutlastARestartAndAnswerOnlyTheLiving) {
    const auto secrets = std::make_shared<MemorySecrets>();
    // This World is a temporary that dies at the end of the statement, so the shared `secrets`
    // alone carries the password into the next one.
    World().runtime.Install<Device>(secrets).WriteSecret("password", "tumbleweed");

    World world;
    Device& device = world.runtime.Install<Device>(secrets);
    std::vector<std::optional<std::string>> answers;
    const auto note = [&](const std::optional<std::string>& secret) { answers.push_back(secret); };
    device.ReadSecret("password", device, note);
    {
        // It dies before the world steps, so its answer must be dropped; delivered anyway, it
        // would be a third entry in `answers`.
        Referable gone;
        device.ReadSecret("password", gone, note);
    }
    // Asked for between two reads, the erase must affect the later one alone, although both
    // answers arrive together in the step.
    device.EraseSecret("password");
    device.ReadSecret("password", device, note);
    EXPECT_TRUE(answers.empty());
    world.Step();
    EXPECT_THAT(answers, testing::ElementsAre("tumbleweed", std::nullopt));
}

TEST(Device, KeepsNoSecretOnADesktopWithoutAStore) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    const std::shared_ptr<SecretStore> secrets = OpenDesktopSecrets("test");
    secrets->Write("password", "tumbleweed");
    EXPECT_EQ(secrets->Read("password").get(), std::nullopt);
}

}  // namespace
}  // namespace railhead::test
