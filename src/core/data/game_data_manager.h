#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/data/data_ids.h"
#include "core/data/game_types.h"

namespace ostrela {

// The player's persistent values. Nothing is kept in memory and there is no save step: a value survives a restart from
// the moment it is written. A missing value reads as its default, and so does a stored index or kind that is out of
// range. Writes that belong together go inside Store().WriteTogether.
class GameDataManager {
public:
    using GameDataID = ostrela::GameDataID;
    using AchievementID = ostrela::AchievementID;
    // PlayerExp is the one 64-bit value, and the two recharge times are texts.
    using Value = std::variant<std::monostate, int, int64_t, std::string>;

    static constexpr int kNoLanguage = -1;
    // The step-stone quest asks for this tile first, and then for one so much farther each time.
    static constexpr int kFirstStepStoneTarget = 100;
    static constexpr int kStepStoneStride = 100;

    GameDataManager() = delete;

    // For the values that have no operations of their own below, and the worn pieces. Any other id is a logged error.
    static Value GetGameData(GameDataID dataId);
    static void SetGameData(GameDataID dataId, const Value& value);
    // A count stops at the limits of its type; experience is 64-bit.
    static void AddGameData(GameDataID dataId, const Value& value);
    // GetGameData for a caller that knows the id's kind.
    static int GetInt(GameDataID dataId) { return std::get<int>(GetGameData(dataId)); }
    static std::string GetText(GameDataID dataId) { return std::get<std::string>(GetGameData(dataId)); }
    static int64_t GetPlayerExp() { return std::get<int64_t>(GetGameData(GameDataID::PlayerExp)); }

    static int GetAchievementCount(AchievementID id);
    static void SetAchievementCount(AchievementID id, int count);
    static void AddAchievementCount(AchievementID id, int amount = 1);

    // Equipment. Level 0 is a piece that is not owned, and the index is that of the worn piece.
    static int GetEquipmentLevel(EquipmentType equipmentType, int index);
    static void SetEquipmentLevel(EquipmentType equipmentType, int index, int level);
    static int GetEquipmentIndex(EquipmentType equipmentType);
    static void SetEquipmentIndex(EquipmentType equipmentType, int index);
    static bool GetIsNewEquipment(EquipmentType equipmentType, int index);
    static void SetIsNewEquipment(EquipmentType equipmentType, int index, bool isNew);

    // Quests. A slot runs from 0 to 2, and the times are timer instants.
    static std::string GetQuestRefreshTime(int questSlotIndex);
    static void SetQuestRefreshTime(int questSlotIndex, std::string_view refreshTime);
    static std::string GetQuestSkipTime(int questSlotIndex);
    static void SetQuestSkipTime(int questSlotIndex, std::string_view refreshTime);
    static QuestType GetQuestType(int questSlotIndex);
    static void SetQuestType(int questSlotIndex, QuestType questType);
    static int GetQuestClearCount(int questSlotIndex);
    static void SetQuestClearCount(int questSlotIndex, int clearCount);
    static int GetQuestRequiredCount(int questSlotIndex);
    static void SetQuestRequiredCount(int questSlotIndex, int requiredCount);
    static MonsterType GetQuestMonsterType();
    static void SetQuestMonsterType(MonsterType monsterType);
    static ShrineType GetQuestShrineType();
    static void SetQuestShrineType(ShrineType shrineType);
    static int GetReachStepStoneQuestTargetIndex();
    static void SetReachStepStoneQuestTargetIndex(int index);
    static int GetQuestReceiveCount();
    static void SetQuestReceiveCount(int count);

    // The time trial. Its count is that of the master tickets, which also pay for the dungeon.
    static int GetTimeTrialCount();
    static void SetTimeTrialCount(int count);
    static void AddTimeTrialCount(int amount);
    static std::string GetFreeMasterTicketChargeTime();
    static void SetFreeMasterTicketChargeTime(std::string_view chargeTime);
    static int GetTimeTrialGemCount(int gemIndex);
    static void SetTimeTrialGemCount(int gemIndex, int count);
    static bool GetIsTimeTrialGemLevelUp(int gemIndex);
    static void SetIsTimeTrialGemLevelUp(int gemIndex, bool isLevelUp);
    static float GetTimeTrialBestScore();
    static void SetTimeTrialBestScore(float distance);

    // Progress and choices.
    static int GetBestScore();
    static void SetBestScore(int score);
    static bool GetIsTutorialClear();
    static void SetIsTutorialClear(bool isClear);
    static bool GetIsRating();
    static void SetIsRating(bool isRating);
    static GameMode GetSelectedMode();
    static void SetSelectedMode(GameMode gameMode);
    static bool GetIsPushNotificationOn();
    static void SetIsPushNotificationOn(bool isOn);
    static std::string GetShareKey();
    static void SetShareKey(std::string_view shareKey);
    static int GetInterstitialAdCoolTime();
    static void SetInterstitialAdCoolTime(int coolTime);
    // The notification flags and the season are kept for the server's record; the game itself reads none of them.
    static bool GetIsRegisterNotification();
    static void SetIsRegisterNotification(bool isRegist);
    static bool GetIsClearNotification();
    static void SetIsClearNotification(bool isClear);
    static int GetTimeTrialSeason();
    static void SetTimeTrialSeason(int season);
    static bool GetIsFromCIScene();
    static void SetIsFromCIScene(bool isCIScene);
    // kNoLanguage until one has been chosen.
    static int GetSelectedLanguageIndex();
    static void SetSelectedLanguageIndex(int languageIndex);
};

}  // namespace ostrela
