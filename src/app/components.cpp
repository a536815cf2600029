/*
 * Connects the game's component types with the scene loader through one function made up of Add
 * calls. The Game constructor runs it on the engine's registry before it asks for the first scene,
 * so the types are known by the time that scene is built. No component is attached to a node here:
 * registering makes a type available, and a scene or prefab file decides where it is used.
 * AudioManager is not in the list, as code adds it to a node made for the purpose. The groups
 * broadly follow the source folders core, gameplay, hud and lobby.
 */
#include "app/components.h"

#include "app/ci_scene_ui_controller.h"
#include "app/temp_controller.h"
#include "core/text/plug_in_manager.h"
#include "core/text/text_localization_controller.h"
#include "core/ui/android_back_button_manager.h"
#include "core/ui/exit_question.h"
#include "core/ui/loading_ui_controller.h"
#include "core/ui/popup_ui_controller.h"
#include "core/ui/sprite_change_controller.h"
#include "core/ui/storage_trouble_notice.h"
#include "gameplay/boss/boss_controller.h"
#include "gameplay/boss/boss_stage_controller.h"
#include "gameplay/hero/player_collision_controller.h"
#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_costume_controller.h"
#include "gameplay/hero/player_parameter_controller.h"
#include "gameplay/hero/weapon_trail_controller.h"
#include "gameplay/monsters/monster_controller.h"
#include "gameplay/path/target_tile_controller.h"
#include "gameplay/path/wheel_of_fortune_controller.h"
#include "gameplay/pickups/get_gem_action_controller.h"
#include "gameplay/pickups/get_gold_action_controller.h"
#include "gameplay/quests/quest_progress_ui_controller.h"
#include "gameplay/quests/quest_ui_controller.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/world/background_manager.h"
#include "gameplay/world/camera_controller.h"
#include "gameplay/world/environment_manager.h"
#include "gameplay/world/floor_controller.h"
#include "gameplay/world/scenery_effects.h"
#include "hud/earned_chest_ui_controller.h"
#include "hud/game_over_ui_controller.h"
#include "hud/level_up_ui_controller.h"
#include "hud/monster_info_ui_controller.h"
#include "hud/my_record_ui_controller.h"
#include "hud/play_ui_controller.h"
#include "hud/revive_ui_controller.h"
#include "lobby/character/character_stat_ui_ctrl.h"
#include "lobby/dungeon/instant_dungeon_select_ui_controller.h"
#include "lobby/equipment/armory_scroll_view_controller.h"
#include "lobby/equipment/blacksmith_ui_controller.h"
#include "lobby/equipment/bracelet_ui_controller.h"
#include "lobby/hub/game_ui_controller.h"
#include "lobby/settings/setting_ui_controller.h"
#include "lobby/shop/chest_model.h"
#include "lobby/shop/daily_first_purchase_ui_controller.h"
#include "lobby/shop/market_ui_controller.h"
#include "lobby/shop/master_key_in_app_ui_controller.h"
#include "lobby/shop/open_chest_ui_controller.h"
#include "lobby/time_trial/slot_reward_info_ui_controller.h"
#include "lobby/time_trial/slot_ui_controller.h"
#include "lobby/time_trial/time_trial_rank_ui_controller.h"
#include "lobby/time_trial/time_trial_reward_ui_controller.h"
#include "lobby/time_trial/time_trial_slot_ui_controller.h"
#include "platform/scene/component_registry.h"
#include "server/developer_screen.h"

namespace ostrela {

// A new component class needs a line here, and its header above, before a scene or prefab file can
// name it. A class that C++ code attaches with Node::Add can do without, because that call names
// the type itself.
void RegisterGameComponents(ComponentRegistry& registry) {
    // Start-up and server
    registry.Add<CISceneUIController>();
    registry.Add<PlugInManager>();
    registry.Add<TempController>();
    // No included header is named after this type, so it reaches this list through one named for
    // something else. An include that matches no line below, such as server/developer_screen.h,
    // may therefore still be needed.
    registry.Add<test>();

    // Core
    registry.Add<TextLocalizationController>();
    registry.Add<PlugInManager>();
    registry.Add<AndroidBackButtonManager>();
    registry.Add<ExitQuestion>();
    registry.Add<LoadingUIController>();
    registry.Add<PopupUIController>();
    registry.Add<SpriteChangeController>();
    registry.Add<StorageTroubleNotice>();

    // Gameplay
    registry.Add<GameManager>();
    registry.Add<TargetTileController>();
    registry.Add<WheelOfFortuneController>();
    registry.Add<BackgroundManager>();
    registry.Add<EnvironmentManager>();
    registry.Add<CameraController>();
    registry.Add<FloorController>();
    // Neither this type nor the three effect controllers after it has an include of its own name.
    // Their declarations come in through headers with other names, so look for them there before
    // taking out scenery_effects.h as unused.
    registry.Add<StartTileDestroyer>();
    registry.Add<ThemeFogEffectController>();
    registry.Add<ObeliskLightEffectController>();
    registry.Add<TimeTrialBackgroundEffectController>();
    registry.Add<BossStageController>();
    registry.Add<BossController>();
    // From here to WeaponTrailController the list holds the five types of gameplay/hero. They are
    // registered separately, and adding one does not bring in the others.
    registry.Add<PlayerController>();
    registry.Add<PlayerParameterController>();
    registry.Add<PlayerCollisionController>();
    registry.Add<PlayerCostumeController>();
    registry.Add<WeaponTrailController>();
    registry.Add<MonsterController>();
    registry.Add<GetGoldActionController>();
    registry.Add<GetGemActionController>();
    // The two quest interface classes stand here and not with the in-run interface below, in
    // keeping with their folder, gameplay/quests.
    registry.Add<QuestUIController>();
    registry.Add<QuestProgressUIController>();

    // In-run interface
    registry.Add<EarnedChestUIController>();
    registry.Add<GameOverUIController>();
    registry.Add<LevelUpUIController>();
    registry.Add<MonsterInfoUIController>();
    registry.Add<MyRecordUIController>();
    registry.Add<PlayUIController>();
    registry.Add<ReviveUIController>();

    // Lobby
    registry.Add<GameUIController>();
    registry.Add<CharacterStatUICtrl>();
    registry.Add<BlacksmithUIController>();
    registry.Add<ArmoryScrollViewController>();
    registry.Add<BraceletUIController>();
    registry.Add<SettingUIController>();
    registry.Add<ChestModel>();
    registry.Add<MarketUIController>();
    registry.Add<OpenChestUIController>();
    registry.Add<MasterKeyInAppUIController>();
    registry.Add<DailyFirstPurchaseUIController>();
    registry.Add<TimeTrialSlotUIController>();
    // This type and the next have no TimeTrial in their names, yet they come from lobby/time_trial
    // like the three others around them.
    registry.Add<SlotUIController>();
    registry.Add<SlotRewardInfoUIController>();
    registry.Add<TimeTrialRankUIController>();
    registry.Add<TimeTrialRewardUIController>();
    registry.Add<InstantDungeonSelectUIController>();
}

}  // namespace ostrela
