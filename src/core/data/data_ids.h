#pragma once

// The vocabulary of the player's stored values. A member's name is its key, so no member may be renamed.

#include <string_view>

namespace ostrela {

enum class GameDataID {
    FreeGoldRechargeTime,
    FreeChestRechargeTime,
    FreeChestGetCount,
    WaypointDistance,
    WaypointPos,
    WaypointLevel,
    WeaponIndex,
    HelmIndex,
    UpperArmorIndex,
    LowerArmorIndex,
    WeaponLevel,
    HelmLevel,
    UpperArmorLevel,
    LowerArmorLevel,
    IsWeaponNew,
    IsHelmNew,
    IsUpperArmorNew,
    IsLowerArmorNew,
    Gold,
    PlayerExp,
    HealthPoint,
    AttackPoint,
    FatalityPoint,
    QuestRefreshTime,
    QuestType,
    QuestClearCount,
    QuestRequiredCount,
    QuestMonsterType,
    QuestShrineType,
    ReachStepStoneQuestTargetIndex,
    IsTutorialClear,
    IsRating,
    BestScore,
    SelectedLanguageCode,
    IsRegisterNotification,
    IsClearNotification,
    ShareKey,
    QuestReceiveCount,
    InterstitialAdCoolTime,
    TimeTrialBestScore,
    TimeTrialCount,
    SelectedMode,
    TimeTrialSeason,
    TimeTrialGemCount,
    IsPushNotificationOn,
    QuestSkipTime,
    MasterTicketAdTime,
    IsTimeTrialGemLevelUp,
};

// Counters of what the player has done.
enum class AchievementID {
    KillGoblin,
    KillFrog,
    KillSkeleton,
    EnterBossStage,
    KillMinos,
    GetPowerShrine,
    GetFatalityShrine,
    GetHealthShrine,
    GetGoldShrine,
    SuccessFatality,
    SuccessHaymaker,
    SuccessNormalAttack,
    Death_Fall_InField,
    Death_By_Goblin,
    Death_By_Frog,
    Death_By_Skeleton,
    Jump,
    EarnedGold,
    Death_By_MinosAttack,
    Death_By_MinosFall,
    GetMultiplePower,
    BuyLargeChest,
    Reset,
    GetFreeLargeChest,
    GetFreeGoldChestFromAd,
    GetXpBuffFromAd,
    RiverOfFlame_Death_Fall,
    RiverOfFlame_Death_By_Monster,
    RiverOfFlame_Death_By_Boss,
    RiverOfFlame_Clear,
    RiverOfFlame_Get_Small_Chest,
    RiverOfFlame_Get_Large_Chest,
};

// The keys that are read and written in the store directly. All but the date, the chests and the paid mails hold an
// integer that defaults to 0.
namespace StoredKey {

// 1 makes the reloaded game scene start a run at once.
inline constexpr std::string_view kIsRestart = "IsRestart";
// 1 tells the player that a saved game was restored.
inline constexpr std::string_view kIsRestore = "IsRestore";
// 1 from the tutorial's end until the small chest that rewards it has been opened.
inline constexpr std::string_view kIsTutorialClearStage = "IsTutorialClearStage";
// The tier of a season reward that waits to be claimed.
inline constexpr std::string_view kTimeTrialSeasonResult = "TimeTrialSeasonResult";
inline constexpr std::string_view kIsBgmMute = "IsBgmMute";
inline constexpr std::string_view kIsSfxMute = "IsSfxMute";
// 1 once the daily offer was taken.
inline constexpr std::string_view kIsFirstPurchase = "IsFirstPurchase";
// The midnight of the day on which the daily offer was put off.
inline constexpr std::string_view kFirstPurchasePopupDate = "FirstPurchasePopupDate";
// The chests that are the player's and not yet opened, a text of their names in order, such as "Small,Epic".
inline constexpr std::string_view kUnopenedChests = "UnopenedChests";
// The season mails whose chests were paid, a text of their post numbers, such as "12,57".
inline constexpr std::string_view kPaidSeasonMails = "PaidSeasonMails";

}  // namespace StoredKey
}  // namespace ostrela
