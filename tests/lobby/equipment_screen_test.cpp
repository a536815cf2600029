/*
 * Plays through the equipment screen as a user would, by taps and drags, and compares what it
 * shows with the piece data, the store and the hero. Tests first write pieces to the store, then
 * open the screen, choose a tab and pick a slot. The picked piece stays the screen's focus, so the
 * texts, preview and equip button read afterwards all speak of it. The later tests carry the
 * equipped pieces into a fight, leave and reopen the screen, and look at the bracelet's tab, which
 * replaces the pieces.
 */
#include <algorithm>
#include <limits>
#include <numeric>

#include <fmt/core.h>

#include "core/constants.h"
#include "core/equipment/equipment_piece.h"
#include "core/text/number_text.h"
#include "gameplay/hero/player_costume_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/world/background_manager.h"
#include "gameplay/world/camera_controller.h"
#include "lobby/lobby_test.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_view.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"

namespace ostrela {
namespace {

using enum EquipmentType;

constexpr std::string_view kScreen = "BlacksmithUIController";
constexpr std::string_view kLobbyTab = "GameUIController._menuTabButton[0]";
constexpr std::string_view kStrip = "ArmoryScrollViewController._scrollRect";

std::string Field(std::string_view name) {
    return fmt::format("{}.{}", kScreen, name);
}

// The child is appended as it stands and so must bring its own slash: Slot(2, "/NewNotiImage")
// ends in "[2]/NewNotiImage". The index is that of the piece, not of its place in the strip, which
// sorting changes.
std::string Slot(int index, std::string_view child = "") {
    return fmt::format("ArmoryScrollViewController._equipmentItemImage[{}]{}", index, child);
}

// How far the preview's lowest vertex is above its turntable's origin, where the pedestal's top is.
float HeightAboveTurntable(const MeshView& preview) {
    const Node& model = preview.node();
    // A mesh without vertices leaves this huge value in place, which then fails the check against
    // zero.
    float lowest = std::numeric_limits<float>::max();
    for (const MeshVertex& vertex : preview.mesh()->vertices()) {
        // Scale, then rotation, then position: the node's own transform without its parents', so
        // the height is measured in the parent's space.
        const Vec3 point = model.localPosition() + model.localRotation() * (vertex.position * model.localScale());
        lowest = std::min(lowest, point.y);
    }
    return lowest;
}

class EquipmentScreenTest : public LobbyTest {
protected:
    // Writes straight to the store, so the tests call it before OpenScreen. Level 0 stands for a
    // piece that is not owned.
    void StorePiece(EquipmentPiece piece, int level, bool isNew = false) {
        store().SetInt(fmt::format("{}Level{}", EnumName(piece.type), piece.index), level);
        store().SetInt(fmt::format("Is{}New{}", EnumName(piece.type), piece.index), isNew);
    }

    // Chooses no tab. Tests that pick weapons straight afterwards rely on the screen opening on
    // that tab.
    void OpenScreen() {
        OpenLobby(GameMode::Normal);
        Tap(kLobbyTab);
    }
    void ChooseTab(EquipmentType type) { Tap(Field(fmt::format("_equipmentUITab[{}]", Index(type)))); }

    // Drags the strip until the slot is in its middle or the strip at its end, and taps the slot.
    void Pick(int index) {
        const Vec2 middle = CentreOf(kStrip);
        Press(middle);
        MoveTo(middle + Vec2(40, 0));
        // The slot's centre is read after the first move, so this second move covers exactly the
        // distance still missing, whatever the first 40 did to the strip. With the middle at 360
        // and the slot at 900, the finger goes from 400 to -140, which is 540 to the left.
        MoveTo(middle + Vec2(40 + middle.x - CentreOf(Slot(index)).x, 0));
        // The finger rests before it lifts, so that the strip is not let go in mid-drag.
        Wait(0.4f);
        Release();
        Tap(Slot(index));
    }

    // The pieces' indices from left to right.
    std::vector<int> Order(EquipmentType type) {
        std::vector<int> order(Constants::_equipmentCount[Index(type)]);
        std::iota(order.begin(), order.end(), 0);
        // Sorts the indices by where their slots stand now, so the strip must be at rest. If piece
        // 1 stands leftmost, the result begins with 1.
        std::ranges::sort(order, {}, [this](int index) { return CentreOf(Slot(index)).x; });
        return order;
    }

    std::string SpriteOf(std::string_view target) { return Find(target).Get<Image>().sprite()->path(); }
    // Needs a hero in the scene, so the lobby must be open first. The reference points at the
    // hero's own renderer and shows later changes of dress.
    static const MeshView& HeroMesh(EquipmentPiece piece) {
        return *Hero().node().Get<PlayerCostumeController>().renderers(piece.type)[piece.RendererIndex()];
    }
};

TEST_F(EquipmentScreenTest, APieceFromTheShopIsCountedAtOnceAndCanBeWorn) {
    OpenScreen();
    // The counters must catch up even on the one tab that shows no pieces.
    ChooseTab(Bracelet);
    Open("GameUIController._menuTabButton[1]");
    Open("MarketUIController._chestSelectButton[2]");
    Open("MarketUIController._buyButton");
    Wait(1);
    Tap("MarketUIController._chestAnchor[2]/Chest0");
    Until("OpenChestUIController._gachaEquipmentInfoUI");
    Open("OpenChestUIController._gachaEquipmentInfoUI/OKButton");
    const std::vector<EquipmentPiece> pieces = EquipmentPiece::All();
    // Takes the first piece marked new, which is the bought one as long as the test stores no
    // other new piece.
    const auto found = std::ranges::find_if(pieces, &EquipmentPiece::IsNew);
    ASSERT_NE(found, pieces.end());

    Tap(kLobbyTab);
    // Checked before the piece is picked, because picking it takes its mark away.
    EXPECT_TRUE(IsShown(Field(fmt::format("_newNotiImage[{}]", Index(found->type)))));
    ChooseTab(found->type);
    Pick(found->index);
    Tap(Field("_equipButton"));
    EXPECT_EQ(EquipmentPiece::Worn(found->type), *found);
}

TEST_F(EquipmentScreenTest, AFoundPieceIsMarkedUntilItIsLookedAt) {
    StorePiece({Helm, 2}, 1, true);
    StorePiece({Helm, 3}, 1, true);
    OpenScreen();
    // Kept as a reference so that the badge's own switch can be read while the equipment screen is
    // open.
    const Image& lobbyBadge = Find("GameUIController._newNotiImage[0]").Get<Image>();
    EXPECT_FALSE(IsShown(Field("_newNotiImage[0]")));
    EXPECT_EQ(TextOf(Field("_newNotiCountText[1]")), "2");

    ChooseTab(Helm);
    // Choosing the tab does not count as looking: the mark is still there and goes when the piece
    // itself is picked.
    EXPECT_TRUE(IsShown(Slot(2, "/NewNotiImage")));
    Pick(2);
    EXPECT_FALSE(IsShown(Slot(2, "/NewNotiImage")));
    EXPECT_EQ(TextOf(Field("_newNotiCountText[1]")), "1");
    // One new helm is left, so the lobby's badge must stay on until that one has been picked too.
    EXPECT_TRUE(lobbyBadge.isEnabled());

    Pick(3);
    EXPECT_FALSE(IsShown(Field("_newNotiCountText[1]")));
    EXPECT_FALSE(lobbyBadge.isEnabled());
}

TEST_F(EquipmentScreenTest, TheSortButtonGoesRoundItsKeysAndTheFrameStaysOnItsPiece) {
    // At this level a common piece beats every rare one.
    for (const EquipmentType type : {Weapon, UpperArmor}) StorePiece({type, 1}, 90);
    OpenScreen();
    for (const auto& [type, stat] : {std::pair{Weapon, StatType::Attack}, {UpperArmor, StatType::Health}}) {
        SCOPED_TRACE(EnumName(type));
        ChooseTab(type);
        // The first of three orders is by index. Three taps on the button lead through the stat
        // and the rarity back to it.
        EXPECT_TRUE(std::ranges::is_sorted(Order(type)));
        EXPECT_EQ(TextOf(Field("_sortingTypeText[1]")), EnumName(stat));

        Tap(Field("_sortingButton"));
        EXPECT_EQ(Order(type).front(), 1);
        // Pieces with equal values may stand in either order, since is_sorted objects only to a
        // value that rises.
        EXPECT_TRUE(std::ranges::is_sorted(Order(type), std::greater{}, [type = type, stat = stat](int index) {
            const EquipmentPiece piece{type, index};
            return piece.Stat(stat, piece.Level());
        }));
        // Piece 0 is the focused one and has lost the first place to piece 1, so the frame must
        // have moved along with it.
        EXPECT_EQ(CentreOf("ArmoryScrollViewController._selectedImage"), CentreOf(Slot(0)));

        Tap(Field("_sortingButton"));
        EXPECT_TRUE(std::ranges::is_sorted(Order(type), std::greater{}, [type = type](int index) {
            return EquipmentPiece{type, index}.GetRarity();
        }));
        // This is the screen's own marker for the current sort key, not the strip's frame of the
        // same name.
        EXPECT_EQ(CentreOf(Field("_selectedImage")), CentreOf(Field("_sortingTypeText[2]")));

        Tap(Field("_sortingButton"));
        EXPECT_TRUE(std::ranges::is_sorted(Order(type)));
        // The next tab must not inherit this.
        Tap(Field("_sortingButton"));
    }
}

TEST_F(EquipmentScreenTest, APieceIsComparedWithTheWornOneAndOnlyAnOwnedOneCanBeEquipped) {
    StoreWornPiece(Weapon, 4);
    StorePiece({Weapon, 2}, 20);
    OpenScreen();
    const auto attack = [](int index, int level) {
        // Fractions are dropped from each value before the subtraction, as in two printed numbers:
        // 12.1 against 10.9 gives 12 - 10 = 2, while the cut difference of 1.2 would be 1.
        return static_cast<int>(EquipmentPiece{Weapon, index}.Stat(StatType::Attack, level));
    };
    // The gain is measured against the worn piece 4 at level 1. Piece 16 is not owned, so it shows
    // level 0 but is compared as it would be at level 1.
    const struct {  // NOLINT(clang-analyzer-optin.performance.Padding): a table read once
        int index;
        int level;
        int gain;
        std::string_view button;
        bool canEquip;
    } cases[] = {
        {4, 1, 0, "Equipped", false},
        {0, 1, attack(0, 1) - attack(4, 1), "Equip", true},
        {2, 20, attack(2, 20) - attack(4, 1), "Equip", true},
        {16, 0, attack(16, 1) - attack(4, 1), "Equip", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.index);
        Pick(each.index);
        EXPECT_EQ(TextOf(Field("_focusedLevelText")), fmt::format("Lv. {}", each.level));
        EXPECT_EQ(TextOf(Field("_equipButton")), each.button);
        EXPECT_EQ(IsInteractable(Field("_equipButton")), each.canEquip);
        EXPECT_EQ(IsShown(Field("_lockedImage")), each.level == 0);
        EXPECT_EQ(IsShown(Slot(each.index, "/LockImage")), each.level == 0);
        // A piece that is not owned stands in dimmer light.
        EXPECT_EQ(BackgroundManager::_sharedInstance->_marketLight->_intensity, each.level == 0 ? 0.5f : 1.5f);
        // Asserted, because the lines below read a comparison that has to be on the screen. With
        // no gain there is nothing to compare, and the loop goes on to the next case.
        ASSERT_EQ(IsShown(Field("_compareText")), each.gain != 0);
        if (each.gain == 0) continue;
        // The text gives the size of the difference without a sign; the arrow tells its direction.
        EXPECT_EQ(TextOf(Field("_compareText")), std::to_string(std::abs(each.gain)));
        EXPECT_EQ(SpriteOf(Field("_compareStateImage")), each.gain > 0 ? "UI/Icon/ArrowUp" : "UI/Icon/ArrowDown");
    }
}

TEST_F(EquipmentScreenTest, EveryPieceCanBeReachedAndIsShownAsItself) {
    OpenScreen();
    for (const EquipmentPiece piece : EquipmentPiece::All()) {
        SCOPED_TRACE(piece.DisplayName());
        // Relies on All() listing the pieces of a type together with index 0 first; otherwise Pick
        // would look for a piece under the wrong tab.
        if (piece.index == 0) ChooseTab(piece.type);
        Pick(piece.index);
        // The first helm is the one piece shown by its short name.
        const bool isFirstHelm = piece == EquipmentPiece{Helm, 0};
        EXPECT_EQ(TextOf(Field("_equipmentNameText")), isFirstHelm ? piece.ShortName() : piece.DisplayName());
        EXPECT_EQ(SpriteOf(Field("_equipmentShortcutImage")), piece.IconPath());
        EXPECT_TRUE(IsShown(Field(fmt::format("_equipmentEffectAnchor/fx_{}", EnumName(piece.GetRarity())))));

        const MeshView& preview = Find(Field(fmt::format("_focused{}Obj", EnumName(piece.type)))).Get<MeshView>();
        EXPECT_TRUE(preview.isActive());
        // The preview must use the same mesh as the hero's renderer for this piece, so that both
        // show one shape.
        EXPECT_EQ(preview.mesh(), HeroMesh(piece).mesh());
        EXPECT_EQ(preview.sharedMaterial().texture->path(), piece.TexturePath());
        EXPECT_NEAR(HeightAboveTurntable(preview), 0, 0.01f) << "the piece should stand on its pedestal";
    }
    // The tabs share one row of slots, so a slot beyond the open type's last piece has to be
    // hidden.
    EXPECT_FALSE(IsShown(Slot(11)));
}

TEST_F(EquipmentScreenTest, ExtraStatisticsTakeTheirLinesInOrder) {
    StorePiece({LowerArmor, 10}, 4);
    OpenScreen();
    ChooseTab(LowerArmor);
    Pick(10);
    const auto value = [](StatType stat) { return NumberText(EquipmentPiece{LowerArmor, 10}.Stat(stat, 4)); };
    // The main stat stands on the first line without a name; the extra ones follow with theirs.
    EXPECT_EQ(TextOf(Field("_focusedStatText[0]")), value(StatType::Health));
    EXPECT_EQ(TextOf(Field("_focusedStatText[1]")), "Regeneration " + value(StatType::HealthRegen));
    EXPECT_EQ(TextOf(Field("_focusedStatText[2]")), "Gold Chance " + value(StatType::GoldBoost) + "%");

    // A piece without extra stats must clear the lines that the one before it filled.
    Pick(0);
    EXPECT_FALSE(IsShown(Field("_focusedStatText[1]")));
}

TEST_F(EquipmentScreenTest, TheHeroWearsWhatIsEquippedAndFightsWithIt) {
    const EquipmentPiece sword{Weapon, 16}, helm{Helm, 1};
    StorePiece(sword, 10);
    StorePiece(helm, 5);
    StoreWaypoint(45);
    OpenScreen();
    const auto& sheet = Hero().node().Get<PlayerParameterController>();
    // Copies of the values before the change. The sheet is a live reference, so the comparisons
    // after the loop set new values against these.
    const int attack = sheet.GetAttack(), health = sheet.GetHealth();

    for (const EquipmentPiece piece : {sword, helm}) {
        ChooseTab(piece.type);
        Pick(piece.index);
        Tap(Field("_equipButton"));
        EXPECT_EQ(EquipmentPiece::Worn(piece.type), piece);
        EXPECT_EQ(TextOf(Field("_equipButton")), "Equipped");
        EXPECT_TRUE(IsShown(Slot(piece.index, "/EquippedImage")));
        // Piece 0 was worn until now, so both its mark and, below, its mesh on the hero must go.
        EXPECT_FALSE(IsShown(Slot(0, "/EquippedImage")));
        EXPECT_TRUE(HeroMesh(piece).isActive());
        EXPECT_FALSE(HeroMesh({piece.type, 0}).isActive());
    }
    EXPECT_GT(sheet.GetAttack(), attack);
    EXPECT_GT(sheet.GetHealth(), health);

    Back();
    Tap("GameUIController._adventureModeButton");
    _pilot.WaitForTurn();
    EXPECT_EQ(Hero()._playerHp, sheet.GetHealth());
    // Held as a Ref so that the test can ask after the jump whether the monster still exists
    // before reading it.
    const Ref<MonsterController> monster = &TargetTile()->_monsterObj->Get<MonsterController>();
    // With more health than the old attack, the monster can fall to one normal blow only through
    // the new sword.
    ASSERT_GT(monster->_hp, attack) << "the first sword would not fell it";
    _pilot.Jump(Aim::Normal);
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->_hp, 0);
    EXPECT_LT(Hero()._playerHp, sheet.GetHealth()) << "it was an exchange of blows, not a Fatality";
}

TEST_F(EquipmentScreenTest, EveryWayOutReturnsToTheLobbyAndTheScreenReopensAsItWasLeft) {
    OpenScreen();
    ChooseTab(UpperArmor);
    Pick(3);
    // The back key, the screen's own button, and a second tap on the tab that opened it.
    const std::function<void()> waysOut[] = {[this] { Back(); }, [this] { Tap(Field("_backButton")); },
                                             [this] { Tap(kLobbyTab); }};
    for (const auto& leave : waysOut) {
        leave();
        EXPECT_FALSE(IsShown(kScreen));
        // The back key must be used up by closing the screen and not also bring up the question to
        // quit.
        EXPECT_FALSE(IsShown("PopupUIController._okButton"));
        EXPECT_TRUE(CameraRig().camera().isActive());
        Tap(kLobbyTab);
        // The extra parentheses keep the macro from taking the comma inside the braces as the end
        // of its argument.
        EXPECT_EQ(TextOf(Field("_equipmentNameText")), (EquipmentPiece{UpperArmor, 3}.DisplayName()));
    }
}

TEST_F(EquipmentScreenTest, TheBraceletTakesThePlaceOfThePieces) {
    store().SetInt("IsTimeTrialGemLevelUp3", 1);
    OpenScreen();
    // Helm comes second to show that the pieces return once the bracelet's tab is left.
    for (const EquipmentType type : {Bracelet, Helm}) {
        ChooseTab(type);
        EXPECT_EQ(IsShown(Field("_braceletUICtrl/Gem3/LevelUpImage")), type == Bracelet);
        for (const auto part : {"_focusedUIAnchor", "_focusedObjAnchor", "_armoryScrollCtrl", "_sortingTypeText[0]"}) {
            EXPECT_EQ(IsShown(Field(part)), type != Bracelet) << part;
        }
    }
}

// Only damaged data holds a negative count: the gem shows level 0, promises nothing and raises nothing.
TEST_F(EquipmentScreenTest, AGemCountBelowZeroStandsAtLevelZeroAndGivesNoBonus) {
    // Launches again after each write, so that the character screen is built from the new count.
    const auto attackWith = [this](int redGems) {
        store().SetInt("TimeTrialGemCount3", redGems);
        Launch();
        Open(kCharacterTab);
        return std::stoi(TextOf("CharacterStatUICtrl._statText[1]"));
    };
    const int attackAtLevelOne = attackWith(0);
    // A count of 0 stands at level 1, so -4 must fall to level 0. With a base of 10, level 1 gives
    // 10.2, rounded up to 11, while level 0 leaves 10.
    EXPECT_EQ(attackWith(-4), attackAtLevelOne - 1) << "level 1 adds 2% and rounds up";

    // The last launch stored -4, so the rows read from here on describe level 0.
    Back();
    Tap(kLobbyTab);
    ChooseTab(Bracelet);
    const std::string row = Field("_braceletUICtrl/Gem3/");
    EXPECT_EQ(TextOf(row + "LevelText"), Localized("LVUP_LEVEL") + " 0");
    EXPECT_EQ(TextOf(row + "StatText0"), "- " + ReplaceAll(Localized("OPTION_GEM_4"), "*Number", "0%"));
    EXPECT_EQ(TextOf(row + "LevelGauge/HpText"), "0 / 15");
}

}  // namespace
}  // namespace ostrela
