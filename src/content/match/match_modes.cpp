#include "content/match/match_modes.h"

#include "content/effects/combat_effects.h"
#include "content/maps/map_scene.h"
#include "content/match/mode_hud.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/match/colour_reference.h"
#include "game/match/game_menu_manager.h"
#include "game/modes/payload/payload_manager.h"
#include "game/modes/results/game_over.h"

namespace railhead {
namespace {

using namespace kit;

constexpr int kExplosions = 5;
/// Over the HUD, and under the persistent canvas with the end of the match.
constexpr int kScoreboardOrder = 2;
/// Each of the end's explosions is this much of an ordinary one.
constexpr float kExplosionScale = 0.8f;
constexpr float kTranslucent = 0.5f;
constexpr float kKillLine = 0.9f;
constexpr float kShield = 0.35f;

void SetPalette(ColourReference& palette) {
    palette.MyHealthColour = kGood;
    palette.TeamHealthColour = kOwnSide;
    palette.EnemyHealthColour = kOtherSide;
    palette.ShieldColour = kBrass;
    palette.TeamColour = kOwnSide;
    palette.TeamColourAlpha = kOwnSide.WithAlpha(kTranslucent);
    palette.EnemyColour = kOtherSide;
    palette.EnemyColourAlpha = kOtherSide.WithAlpha(kTranslucent);
    palette.TeamKillfeed = kOwnSide.WithAlpha(kKillLine);
    palette.EnemyKillfeed = kOtherSide.WithAlpha(kKillLine);
    // A shot's trail fades from its side's colour to nothing.
    palette.TeamTrail = Gradient({{0, kOwnSide}, {1, kOwnSide.WithAlpha(0)}});
    palette.EnemyTrail = Gradient({{0, kOtherSide}, {1, kOtherSide.WithAlpha(0)}});
    palette.TeamShieldColour = kOwnSide.WithAlpha(kShield);
    palette.EnemyShieldColour = kOtherSide.WithAlpha(kShield);
    palette.transparentPlayerMaterial.tint = Colour{}.WithAlpha(kTranslucent);
}

std::vector<Ref<Object>> AddExplosions(Scene& scene) {
    Object& group = scene.Create("randomExplosions");
    std::vector<Ref<Object>> explosions;
    for (int i = 0; i < kExplosions; ++i) {
        Object& explosion = group.CreateChild("Explosion");
        explosion.SetLocalScale(Vec3(kExplosionScale));
        BuildExplosion(explosion);
        explosion.SetActive(false);
        explosions.emplace_back(explosion);
    }
    return explosions;
}

}  // namespace

ui::Canvas& BuildMatchBasics(Scene& scene) {
    Object& root = scene.Create("MatchModes");
    SetPalette(root.Add<ColourReference>());
    GameMenuManager& menu = root.Add<GameMenuManager>();
    GameOver& gameOver = root.CreateChild("GameOver").Add<GameOver>();

    // Over the sticks, which take every touch of their halves of the screen.
    Canvas& screen = AddScreen(scene.Create("MatchCanvas"), 1);
    Canvas& board = AddScreen(scene.Create("ScoreboardCanvas"), kScoreboardOrder);
    menu.mainCanvas = screen;
    menu.matchUI = screen.GetObject();
    AddKillFeed(screen);
    AddScoreboard(screen, board, menu, gameOver, AddMatchChat(screen, board, menu));
    return screen;
}

ui::Canvas& BuildPayloadMode(Scene& scene, const MapScene& map) {
    Canvas& screen = BuildMatchBasics(scene);
    if (!map.payload || !map.path) return screen;

    PayloadManager& payload = map.payload->Add<PayloadManager>();
    payload.path = map.path;
    payload.randomExplosions = AddExplosions(scene);
    // The cart's load, which the third explosion takes away.
    payload.payloadBomb = map.payload->FindChild("Bomb");
    AddPayloadHud(screen, payload);
    return screen;
}

}  // namespace railhead
