/*
 * Runs the built game as a child process and judges it from outside, by its exit code, its output
 * and the files it leaves. Command assembles the environment and arguments, and the fixture's
 * temporary folder holds the game's data and, where a test needs it, an altered copy of the
 * assets.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/files.h"
#include "base/temporary_folder.h"
#include "support/subprocess.h"

namespace railhead::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Words = std::vector<std::string>;

class GameProgram : public testing::Test {
protected:
    Words Command(const Words& environment, const Words& options = {}) const {
        // Display variables inherited from the shell are dropped first, so a case sees a display
        // just when it names one. The order of the inserts matters to env: its options, then
        // assignments, then the program.
        Words words{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
        words.insert(words.end(), environment.begin(), environment.end());
        words.insert(words.end(), {AssetFolder().parent_path() / "bin/railhead", "--data", folder / "data"});
        words.insert(words.end(), options.begin(), options.end());
        return words;
    }

    void ExpectComplaint(const Words& command, int exitCode, const std::string& subject) const {
        Subprocess game(command);
        // Read before the wait, so that the output can explain a wrong exit code.
        const std::string said = game.ReadAll();
        EXPECT_EQ(game.Wait(), exitCode) << said;
        EXPECT_THAT(said, HasSubstr(subject));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }

    /// The setting for a copy of the assets that lacks `file`.
    std::string AssetsWithout(const std::string& file) const {
        // Without an overwrite option fs::copy throws on files that exist already, so call this
        // once per test.
        fs::copy(AssetFolder(), folder / "assets", fs::copy_options::recursive);
        fs::remove_all(folder / "assets" / file);
        return "RAILHEAD_ASSETS=" + (folder / "assets").string();
    }

    const std::string offscreen = "SDL_VIDEODRIVER=offscreen";
    TemporaryFolder folder;
};

TEST_F(GameProgram, SaysInOneLineWhyItCannotStart) {
    ExpectComplaint(Command({}), 1, "no display");
    ExpectComplaint(Command({offscreen, "MESA_GLES_VERSION_OVERRIDE=2.0"}), 1, "OpenGL ES 3");
    ExpectComplaint(Command({offscreen, "RAILHEAD_FONTS=" + folder.Path().string()}), 1,
                    "install the package fonts-");
    ExpectComplaint(Command({offscreen}, {"--size", "wide"}), 2, "1280x720");
}

TEST_F(GameProgram, NamesADamagedAsset) {
    const std::string assets = AssetsWithout("models/match/cart.glb");
    // The file is back under its name but holds plain text, so it is found and then fails to load.
    ASSERT_TRUE(WriteFileAtomically(folder / "assets/models/match/cart.glb", "glTF, but not for long"));
    ExpectComplaint(Command({offscreen, assets}), 1, "match/cart");
}

TEST_F(GameProgram, OpensAWindowAndEndsCleanlyWhenAsked) {
    const VirtualDisplay display;
    Subprocess game(Command({"DISPLAY=" + display.Name()}, {"--size", "640x360"}));
    // With --sync xdotool waits until the window shows, so no polling is needed.
    EXPECT_THAT(
        display.Xdotool({"search", "--sync", "--onlyvisible", "--name", "Railhead", "getwindowgeometry"}),
        HasSubstr("640x360"));
    game.Terminate();
    const std::string said = game.ReadAll();
    EXPECT_EQ(game.Wait(), 0) << said;
    EXPECT_TRUE(fs::exists(folder / "data/preferences.json"));
}

}  // namespace
}  // namespace railhead::test
