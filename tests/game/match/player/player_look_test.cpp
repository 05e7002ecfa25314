/*
 * Plays short matches between three clients and checks how each client shows every avatar: body
 * model, attached items, weapon mesh, shield, pick and team colours. The fixture seats the
 * players, publishes their looks as properties of the room player, loads the scene from the first
 * seat and waits until each client holds three avatars. Tests then use CopyOf to find one owner's
 * avatar on one viewer's client, and compare the names, meshes and tints found on it. Objects
 * belong to one client's runtime, so they are mostly inspected inside that member's Do. A changed
 * look shows only after Redress has made its owner take a new avatar.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/registry.h"
#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/effects/ribbon.h"
#include "engine/model/model.h"
#include "engine/ui/image.h"
#include "engine/view/mesh_renderer.h"
#include "game/match/colour_reference.h"
#include "game/match/controls/controls_manager.h"
#include "game/match/damage/weapon_bytes.h"
#include "game/match/game_manager.h"
#include "game/match/player/player_health.h"
#include "game/match/player/player_manager.h"
#include "game/match/player/player_shield.h"
#include "game/match/player/skin_list.h"
#include "game/match/player/skin_references.h"
#include "game/matchmaking/match_making.h"
#include "game/one_room.h"
#include "game/weapons/guns/assault_rifle.h"
#include "game/weapons/guns/shotgun.h"
#include "game/weapons/melee.h"
#include "harness/ui_driver.h"
#include "online/objects/network_object.h"

namespace railhead::test {
namespace {

/// What a player has published before the match: the texts of "skin" and "Weapon_selections", if any.
struct Published {
    // Left unset, it is published as a default Value and not as an empty string, so "nothing
    // chosen" and "chosen but blank" remain separate cases.
    std::optional<std::string> skin;
    std::optional<std::string> weapons;
};

// Lists all four slots whatever the arguments: a slot without an item gets an empty val and is not
// left out. Look("Chr_Gambler_01", "") therefore still has a hair entry, and the tests expect that
// entry to leave the head bare.
std::string Look(std::string main, std::string hair, std::string facialHair = "", std::string back = "") {
    return SkinList{.list = {{.key = skin_slots::kMain, .val = std::move(main)},
                             {.key = skin_slots::kHair, .val = std::move(hair)},
                             {.key = skin_slots::kFacialHair, .val = std::move(facialHair)},
                             {.key = skin_slots::kBack, .val = std::move(back)}}}
        .Text();
}

// The index goes in unchecked, which lets the broken looks ask for skins 9 and -1 by the same
// route as the valid ones.
std::string RifleSkin(int index) {
    return WeaponSelections{.weaponSkinSelections = {{.weapon = "AssaultRifle", .selection = index}}}.Text();
}

/// Riflemen of Blue, Red and Blue who have published their looks and loaded "Westland" together.
class PlayerLooks : public testing::Test {
protected:
    // Indexed by seat. Client 0 sees a team mate in seat 2 and an enemy in seat 1, while client 1
    // sees enemies in both other seats.
    static constexpr std::array kTeams{Team::Blue, Team::Red, Team::Blue};

    // The looks come in as an argument because the scene is loaded before the constructor ends; a
    // test body could only publish after the first avatars exist. By default nobody publishes
    // anything.
    explicit PlayerLooks(std::array<Published, 3> looks = {}) : room(3, {.maxPlayers = 6}, GameRegistry()) {
        room.GiveTitleData();
        for (std::size_t i = 0; i < kTeams.size(); ++i) {
            room[i].Build([&] {
                Object& lobby = room[i].client.GetRuntime().GetScenes().Persistent().Create("MatchMaking");
                // The component is switched off at once, yet it must exist: the next block reaches
                // it through MatchMaking::instance to set the team.
                lobby.Add<MatchMaking>().SetEnabled(false);
            });
            room[i].Do([&] {
                MatchMaking::instance->SetPlayerTeam(kTeams[i]);
                Publish(looks[i]);
            });
        }
        // Lets the teams and looks reach the other clients before the first seat loads the scene.
        room.cluster.Run(0.5s);
        room[0].Do([] { Rooms().LoadScene("Westland"); });
        room.Await([&] {
            // Each member is asked for itself, since one client may already hold its own avatar
            // and both copies while another is still loading.
            return std::ranges::all_of(room.Members(), [](OneRoom::Member& member) {
                return member.Do([] { return Runtime::Current().FindAll<PlayerManager>().size() == 3; });
            });
        });
        // An avatar can be found a frame before its new model is shown, so a little more time
        // passes before any test looks at it.
        room.cluster.Run(0.2s);
    }

    static void Publish(const Published& look) {
        RoomPlayer& self = Rooms().LocalPlayer();
        // Both properties are written every time, so a look without weapons also clears the
        // selections of the one before. The table of broken looks depends on this, as all its
        // cases run in one room.
        self.SetProperty(look_properties::kSkin, look.skin ? Value(*look.skin) : Value());
        self.SetProperty(look_properties::kWeaponSelections, look.weapons ? Value(*look.weapons) : Value());
    }

    /// Player `owner` publishes another look and takes a new avatar, which dresses itself in it.
    void Redress(std::size_t owner, const Published& look, const char* operatorName = "AssaultRifle") {
        room[owner].Do([&] {
            // Has to come before SelectOperator, because the new avatar dresses itself in what is
            // published at that time.
            Publish(look);
            GameManager::instance->SelectOperator(operatorName);
        });
        // Gives the new avatar time to appear on the other clients too, so a caller may inspect
        // any viewer straight afterwards.
        room.cluster.Run(0.5s);
    }

    // Asks the owner's client for its actor number, then looks in the viewer's runtime for the
    // avatar with that playerID. Tests also call this from inside room[viewer].Do, so Do must
    // nest, even from one member into another. The reference is to the avatar of the moment: fetch
    // it again once the owner has taken a new one.
    PlayerManager& CopyOf(std::size_t owner, std::size_t viewer) {
        const int actor = room[owner].Do([] { return Rooms().LocalPlayer().Actor(); });
        // The return type is spelled out because a deduced one would drop the reference and return
        // the component by value.
        return room[viewer].Do([&]() -> PlayerManager& {
            for (const Ref<PlayerManager>& avatar : Runtime::Current().FindAll<PlayerManager>()) {
                if (avatar->playerID == actor) return *avatar;
            }
            // Reached when the viewer has no avatar of that actor, so a missing copy ends the test
            // with an error and not with a bad reference.
            throw std::runtime_error("no copy");
        });
    }

    /// The names of what hangs on an attach point of the character model.
    static std::vector<std::string> Worn(const PlayerManager& copy, std::string_view point) {
        std::vector<std::string> names;
        // The model must have the attach point, as the result of FindChild is used directly.
        // Everything on the point is listed, so ElementsAre with one name also proves that nothing
        // else hangs there.
        for (const Object* item : copy.skinParent->FindChild(point)->Children()) names.push_back(item->name);
        return names;
    }

    // Weapon "Shotgun" with index 2 loads BakedMeshes/WeaponSkins/Shotgun/2 and takes the mesh of
    // its first node. It reads Runtime::Current(), so call it inside a member's Do. The shared
    // pointers compare by address: equal means the very same mesh, not one that looks alike.
    static std::shared_ptr<const Mesh> SkinMesh(std::string_view weapon, int index) {
        return Runtime::Current()
            .GetAssets()
            .Get<Model>(fmt::format("BakedMeshes/WeaponSkins/{}/{}", weapon, index))
            .nodes.front()
            .mesh;
    }
    static std::shared_ptr<const Mesh> RifleMesh(int index) { return SkinMesh("AssaultRifle", index); }

    static std::shared_ptr<const Mesh> ShownMesh(const PlayerManager& copy) {
        return copy.currentWeapon->Get<MeshRenderer>()->mesh;
    }

    OneRoom room;
};

// The three looks overlap on purpose in part. Seats 0 and 2 share a model but differ in hair and
// rifle skin, and seats 1 and 2 share the hair but differ in model, so dressing a copy in another
// owner's look shows up in at least one slot. Seat 1 publishes no weapon selection.
class PublishedLooks : public PlayerLooks {
protected:
    PublishedLooks()
        : PlayerLooks(
              {Published{
                   .skin = Look("Chr_Gambler_01", "", "facialhair/Handlebar_Moustache_01", "back/Bedroll_01"),
                   .weapons = RifleSkin(2)},
               Published{.skin = Look("SM_Chr_Business_Male_01", "hair/SM_Chr_Attach_Business_Male_Hair_01")},
               Published{.skin = Look("Chr_Gambler_01", "hair/SM_Chr_Attach_Business_Male_Hair_01"),
                         .weapons = RifleSkin(0)}}) {}
};

TEST_F(PublishedLooks, EveryCopyWearsItsOwnersLookAndAnEmptyHairSlotStaysBare) {
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        SCOPED_TRACE(viewer);
        room[viewer].Do([&] {
            const PlayerManager& first = CopyOf(0, viewer);
            EXPECT_THAT(Worn(first, "HairSlot"), testing::IsEmpty());
            EXPECT_THAT(Worn(first, "FacialHairSlot"), testing::ElementsAre("Handlebar_Moustache_01"));
            EXPECT_THAT(Worn(first, "BackSlot"), testing::ElementsAre("Bedroll_01"));
            const PlayerManager& second = CopyOf(1, viewer);
            // A dressed avatar's skinParent carries the name of the published model, whereas an
            // undressed one keeps the template's "marshal".
            EXPECT_EQ(second.skinParent->name, "SM_Chr_Business_Male_01");
            EXPECT_THAT(Worn(second, "HairSlot"),
                        testing::ElementsAre("SM_Chr_Attach_Business_Male_Hair_01"));
            EXPECT_THAT(Worn(second, "FacialHairSlot"), testing::IsEmpty());
            for (const PlayerManager* copy : {&first, &second}) {
                // The template's own model has gone, and the new one is shown and moved by the animator.
                EXPECT_EQ(copy->GetObject().GetAllInChildren<SkinReferences>().size(), 1);
                EXPECT_TRUE(copy->skinParent->IsActive());
                EXPECT_EQ(copy->skinParent->Parent(), &copy->GetObject());
            }
        });
    }
}

TEST_F(PublishedLooks, TheNewModelIsHiddenUntilTheNextFrameAndThenAnimated) {
    room[2].Do([] {
        GameManager::instance->SelectOperator("AssaultRifle");
        // Read in the same Do as SelectOperator, before a frame can pass. localPlayer already
        // refers to the new avatar here, and one step later its model would be visible.
        const PlayerManager& own = *GameManager::instance->localPlayer->Get<PlayerManager>();
        EXPECT_FALSE(own.newSkinModel->IsActiveSelf());
    });
    room.cluster.Step();
    room[2].Do([] {
        const PlayerManager& own = *GameManager::instance->localPlayer->Get<PlayerManager>();
        EXPECT_TRUE(own.skinParent->IsActive());
        own.anim->SetBool("Aim", true);
    });
    // Time for the animator to bring the arm into the aiming pose; right after SetBool the rifle
    // would not yet have moved.
    room.cluster.Run(0.2s);
    // The animator moves the new model's arm: the rifle in its hand points where the avatar faces.
    room[2].Do([] {
        const PlayerManager& own = *GameManager::instance->localPlayer->Get<PlayerManager>();
        EXPECT_LT(Angle(own.firePoint->Forward(), own.GetObject().Forward()), 1);
    });
}

TEST_F(PublishedLooks, OperatorsOfOtherSkinChoicesShowTheirMeshesOnEveryClientAndShootFromThem) {
    const std::string look = Look("Chr_Gambler_01", "hair/SM_Chr_Attach_Business_Male_Hair_01");
    // The text is written by hand because RifleSkin names only the rifle. After this the seats
    // show rifle 2, shotgun 2 and rifle 0, so no two of them share a mesh.
    Redress(1, {.skin = look, .weapons = R"({"weaponSkinSelections":[{"weapon":"Shotgun","selection":2}]})"},
            "Shotgun");
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        SCOPED_TRACE(viewer);
        room[viewer].Do([&] {
            EXPECT_EQ(ShownMesh(CopyOf(0, viewer)), RifleMesh(2));
            EXPECT_EQ(ShownMesh(CopyOf(2, viewer)), RifleMesh(0));
            // Guards the two checks above: were both indices to give one mesh, they would pass
            // whichever selection was shown.
            EXPECT_NE(RifleMesh(0), RifleMesh(2));
            EXPECT_EQ(ShownMesh(CopyOf(1, viewer)), SkinMesh("Shotgun", 2));
            // Each gun shoots from the model in hand, not from the template's.
            for (const std::size_t owner : {0u, 1u}) {
                const PlayerManager& copy = CopyOf(owner, viewer);
                EXPECT_EQ(copy.firePoint->Parent(), copy.currentWeapon.Get());
                EXPECT_EQ(copy.currentWeapon->Parent(), copy.skinReferences->weaponParent.Get());
                // Each operator has its own gun component, so the lookup depends on the owner:
                // AssaultRifle for seat 0, and Shotgun for seat 1 after its redress.
                const Object& avatar = copy.GetObject();
                const Ref<Object> gunPoint =
                    owner == 0 ? avatar.Get<AssaultRifle>()->firePoint : avatar.Get<Shotgun>()->firePoint;
                // The gun's own point may lie at any depth below the weapon, while the avatar's
                // firePoint has to be its direct child.
                EXPECT_TRUE(gunPoint->IsWithin(*copy.currentWeapon));
            }
        });
    }
}

TEST_F(PublishedLooks, TheShieldAndThePickHangHiddenInEveryHandAndOnlyTheOwnersPickStrikes) {
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        for (std::size_t owner = 0; owner < 3; ++owner) {
            SCOPED_TRACE(testing::Message() << owner << " seen by " << viewer);
            room[viewer].Do([&] {
                const PlayerManager& copy = CopyOf(owner, viewer);
                const Object* hand = copy.skinReferences->weaponParent.Get();
                const Ref<Object> shield = copy.playerShield->shieldWeapon;
                // A failed ASSERT leaves only this lambda, so the loops go on to the next pair. It
                // also keeps the lines below from following an empty reference.
                ASSERT_TRUE(shield && copy.meleeWeapon);
                EXPECT_EQ(shield->Parent(), hand);
                EXPECT_EQ(copy.meleeWeapon->Parent(), hand);
                EXPECT_FALSE(shield->IsActiveSelf());
                EXPECT_FALSE(copy.meleeWeapon->IsActiveSelf());
                EXPECT_EQ(copy.meleeScript->isOwner, owner == viewer);
                // Of the nine pairs of owner and viewer, the three where they are the same link
                // the pick to this very copy; in the other six the link is null.
                EXPECT_EQ(copy.meleeScript->playerManager.Get(), owner == viewer ? &copy : nullptr);
            });
        }
    }
}

TEST_F(PublishedLooks, EachClientColoursItsOwnSideAsTeamAndTheOtherAsEnemyAgainAfterARespawn) {
    // Runs once before the fall and once after the respawn. It calls CopyOf anew for each pair, so
    // the second pass looks at the avatars that exist by then.
    const auto expectColours = [&] {
        for (std::size_t viewer = 0; viewer < 3; ++viewer) {
            for (std::size_t owner = 0; owner < 3; ++owner) {
                SCOPED_TRACE(testing::Message() << owner << " seen by " << viewer);
                room[viewer].Do([&] {
                    const ColourReference& palette = *ColourReference::instance;
                    // The side is relative to the viewer and not tied to Blue or Red. Client 1,
                    // the only Red, expects team colours on itself and enemy colours on both
                    // others; client 0 expects team colours on seats 0 and 2.
                    const bool team = kTeams[owner] == kTeams[viewer];
                    const PlayerManager& copy = CopyOf(owner, viewer);
                    EXPECT_EQ(copy.healthBar->tint, team ? palette.TeamColour : palette.EnemyColour);
                    EXPECT_EQ(copy.nameTag->tint, team ? palette.TeamColourAlpha : palette.EnemyColourAlpha);
                    EXPECT_EQ(copy.trailRenderer->tint, team ? palette.TeamColour : palette.EnemyColour);
                    EXPECT_EQ(copy.playerShield->shieldMesh->Get<MeshRenderer>()->material.tint,
                              team ? palette.TeamShieldColour : palette.EnemyShieldColour);
                    // The body takes the side's colour as the accent of its material, unlike the
                    // shield, whose tint is set.
                    EXPECT_EQ(copy.skinParent->GetInChildren<MeshRenderer>()->material.accent,
                              team ? palette.TeamColour : palette.EnemyColour);
                });
            }
        }
    };
    expectColours();

    // Red's player falls; while it is down every client's palette is smudged, and the respawn puts it right.
    room[1].Do([] {
        GameManager::instance->localPlayer->Get<PlayerHealth>()->HurtSelf(200, weapon_bytes::kOutOfBounds);
    });
    room.cluster.Run(0.5s);
    for (std::size_t viewer = 0; viewer < 3; ++viewer) {
        room[viewer].Do([&] {
            PlayerManager& copy = CopyOf(1, viewer);
            // Only the bar and the shield are smudged; the name tag, the trail and the body are
            // simply compared again.
            copy.healthBar->tint = kBlack;
            copy.playerShield->shieldMesh->Get<MeshRenderer>()->material.tint = kBlack;
        });
    }
    room.cluster.Run(3.5s);
    // Four seconds have passed since the blow, 0.5 and then 3.5. The test stops here if the player
    // is still down, because the colours are only promised again after the respawn.
    ASSERT_FALSE(room[1].Do([] { return GameManager::instance->localPlayer->Get<PlayerHealth>()->dead; }));
    expectColours();
}

/// A look that a peer publishes, and what every client makes of it.
struct BadLook {
    const char* what;
    Published published;
    /// Else the avatar keeps the template's model and weapon, and has no shield or pick.
    bool dressed;
    // Read only for a dressed avatar. Zero is also what a refused weapon selection falls back to.
    int meshIndex = 0;
    // The expected content of the hair slot, read only for a dressed avatar. Empty means that the
    // published item was dropped.
    std::vector<std::string> hair;
};

TEST_F(PlayerLooks, APeersBrokenLookKeepsWhatCanBeShownAndDropsTheRest) {
    // A valid item, so in the cases with a bad model it shows that a good hat does not save the
    // look.
    const std::string hat = "hair/SM_Chr_Attach_Business_Male_Hair_01";
    // As the attach point names what it wears.
    const std::string worn = "SM_Chr_Attach_Business_Male_Hair_01";
    // The cases fail at two levels. Without a usable main model the whole look is dropped, valid
    // hat included. With one, a bad item costs only itself and a bad weapon selection falls back
    // to mesh 0, as index 9 does while the hat stays on. The last case expects mesh 1, which
    // proves that the checks can tell a kept selection from the fallback.
    const BadLook cases[] = {
        {"no look at all", {}, false},
        {"no JSON", {.skin = "{\"list\": [{\"key\""}, false},
        {"no list", {.skin = R"({"list": "Chr_Gambler_01"})"}, false},
        {"no model",
         {.skin = R"({"list": [{"key": "skin_hair", "val": "hair/SM_Chr_Attach_Business_Male_Hair_01"}]})"},
         false},
        {"a model of no name", {.skin = R"({"list": [{"key": "skin_main", "val": 7}]})"}, false},
        {"an unknown model", {.skin = Look("gunslinger", hat)}, false},
        {"a model outside its folder", {.skin = Look("../operators/AssaultRifle", hat)}, false},
        {"an empty model", {.skin = Look("", hat)}, false},
        {"an item for a model", {.skin = Look(hat, hat)}, false},
        {"an unknown item", {.skin = Look("Chr_Gambler_01", "sunbonnet")}, true},
        {"an item outside its folder", {.skin = Look("Chr_Gambler_01", "../weapons/Melee")}, true},
        {"a model for an item", {.skin = Look("Chr_Gambler_01", "SM_Chr_Business_Male_01")}, true},
        {"an item of no name",
         {.skin =
              R"({"list": [{"key": "skin_main", "val": "Chr_Gambler_01"}, {"key": "skin_hair", "val": ["x"]}]})"},
         true},
        {"a skin that is not sold",
         {.skin = Look("Chr_Gambler_01", hat), .weapons = RifleSkin(9)},
         true,
         0,
         {worn}},
        {"a skin below zero",
         {.skin = Look("Chr_Gambler_01", hat), .weapons = RifleSkin(-1)},
         true,
         0,
         {worn}},
        {"a skin of no number",
         {.skin = Look("Chr_Gambler_01", hat),
          .weapons = R"({"weaponSkinSelections": [{"weapon": "AssaultRifle",
                                                       "selection": "2"}]})"},
         true,
         0,
         {worn}},
        {"skins in no JSON", {.skin = Look("Chr_Gambler_01", hat), .weapons = "[{"}, true, 0, {worn}},
        {"a good look, to compare",
         {.skin = Look("Chr_Gambler_01", hat), .weapons = RifleSkin(1)},
         true,
         1,
         {worn}},
    };
    for (const BadLook& look : cases) {
        SCOPED_TRACE(look.what);
        // Every case gives seat 0 a fresh avatar, so the room is built once and the cases follow
        // each other in it.
        Redress(0, look.published);
        for (std::size_t viewer = 0; viewer < 3; ++viewer) {
            room[viewer].Do([&] {
                const PlayerManager& copy = CopyOf(0, viewer);
                EXPECT_EQ(static_cast<bool>(copy.playerShield->shieldWeapon), look.dressed) << viewer;
                EXPECT_EQ(static_cast<bool>(copy.meleeWeapon), look.dressed) << viewer;
                // Holds for dressed and undressed alike: the new model replaces the template's and
                // never joins it.
                EXPECT_EQ(copy.GetObject().GetAllInChildren<SkinReferences>().size(), 1) << viewer;
                if (!look.dressed) {
                    // The template's own model, which wears a hat and a moustache, and its own gun.
                    EXPECT_EQ(copy.skinParent->name, "marshal") << viewer;
                    EXPECT_THAT(Worn(copy, "FacialHairSlot"), testing::ElementsAre("handlebar_moustache"));
                    EXPECT_EQ(copy.currentWeapon->name, "assault_rifle") << viewer;
                    // Ends the check for this viewer only. What follows expects a weapon skin from
                    // the published look, which an undressed avatar lacks.
                    return;
                }
                EXPECT_EQ(Worn(copy, "HairSlot"), look.hair) << viewer;
                EXPECT_EQ(ShownMesh(copy), RifleMesh(look.meshIndex)) << viewer;
            });
        }
    }
}

TEST_F(PlayerLooks, WithoutALookTheStrikeAndTheShieldStillGoWithoutTheirModels) {
    // The fixture published no look, so this avatar has neither pick nor shield model. The strike
    // and both shield calls must still run through; the last line confirms from another client
    // that the pick really was absent.
    room[0].Do([] { ControlsManager::instance->Melee(); });
    room.cluster.Run(1s);
    room[0].Do([] { ControlsManager::instance->ActivateShield(true); });
    room.cluster.Run(0.5s);
    room[0].Do([] { ControlsManager::instance->ActivateShield(false); });
    room.cluster.Run(0.5s);
    EXPECT_FALSE(CopyOf(0, 1).meleeWeapon);
}

}  // namespace
}  // namespace railhead::test
