/*
 * Decodes a shipped character model and damaged copies of it, and sends a small picture through a
 * PNG file and the asset loader. Good input is checked for geometry and colours, bad input for an
 * error that says what is wrong: Model::Decode returns it in a Result, whereas Assets::Get throws
 * an AssetError.
 */
#include "engine/model/model.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/core/assets.h"
#include "engine/model/picture.h"
#include "support/temporary_folder.h"

namespace railhead::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Marshal() {
    return Assets::Shipped()->Read("models/characters/marshal.glb");
}

/// The file with the first `from` overwritten, so that all its lengths stay right.
std::string Overwritten(std::string file, std::string_view from, std::string_view to) {
    // As many characters go as come in, so the size never changes. `from` must occur in the file:
    // otherwise find gives npos and replace throws std::out_of_range.
    return file.replace(file.find(from), to.size(), to);
}

TEST(Model, ArrivesInGameCoordinatesWithThePalettesColours) {
    const Model model = *Model::Decode(Marshal());

    // Column 3 of the matrix is the node's position, so the right forearm must lie towards
    // positive x.
    EXPECT_GT(model.NodeToModel(*model.FindNode("RightForearm"))[3].x, 0.2f);
    const Mesh& chest = *model.FindNode("Chest")->mesh;
    EXPECT_THAT(chest.colours, testing::Contains(glm::u8vec4(0xF2, 0xB1, 0x34, 0xFF)));
    EXPECT_THAT(chest.parts, testing::Contains(testing::Field(&MeshPart::material, "team")));
    for (std::size_t i = 0; i < chest.indices.size(); i += 3) {
        const auto corner = [&](int n) { return chest.positions[chest.indices[i + n]]; };
        const glm::vec3 outward = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // The corner order must face the same way as the stored normal; mirroring an axis on
        // loading without also reversing the corners would turn this product negative.
        ASSERT_GT(glm::dot(outward, chest.normals[chest.indices[i]]), 0);
    }
}

TEST(Model, ADamagedFileIsRefusedWithTheReason) {
    const std::string good = Marshal();
    // Most copies differ from the good file in one value. Reading VEC4 where VEC3 is stored, for
    // example, asks for four numbers per element instead of three and so runs past the end of the
    // data.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not binary glTF"},
        {good.substr(0, good.size() / 2), "not binary glTF"},
        {Overwritten(good, R"("children":[1])", R"("children":[0])"), "do not form a tree"},
        {Overwritten(good, R"("scene":0)", R"("scene":7)"), "does not have"},
        {Overwritten(good, R"("type":"VEC3")", R"("type":"VEC4")"), "cut short"},
        {Overwritten(good, R"("NORMAL")", R"("NORMAX")"), "lacks positions, normals"},
    };
    for (const auto& [file, reason] : cases) {
        const Result<Model> model = Model::Decode(file);
        ASSERT_FALSE(model) << reason;
        EXPECT_THAT(model.Message(), HasSubstr(reason));
    }
}

TEST(Picture, SurvivesAPngFileButNotHalfOfOne) {
    // The second pixel is almost transparent, so colours multiplied by alpha on the way would not
    // come back as 1, 2, 3.
    const Picture picture{1, 2, {{255, 0, 10, 255}, {1, 2, 3, 4}}};
    const std::string file = picture.EncodePng();
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "pictures/whole.png", file));
    // A PNG ends in a closing chunk of 12 bytes, so cutting 24 also takes the end of the chunk
    // before it.
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "pictures/torn.png", file.substr(0, file.size() - 24)));
    Assets assets(folder.Path());

    EXPECT_EQ(assets.Get<Picture>("whole").height, 2);
    EXPECT_EQ(assets.Get<Picture>("whole").pixels, picture.pixels);
    EXPECT_THAT([&] { assets.Get<Picture>("torn"); },
                ThrowsMessage<AssetError>(HasSubstr("pictures/torn.png is damaged")));
}

}  // namespace
}  // namespace railhead::test
