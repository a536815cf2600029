/*
 * Gives each remaining stored value a getter and a setter of its own type, for ids that the
 * generic operations mostly refuse. A getter builds the key, with a slot or gem index where there
 * are several of a value, and supplies what a missing value reads as; its setter must use the same
 * key and stored type. Setters store what they are given, so range checks happen on reading, and
 * comparing or counting on is left to the caller, except in AddTimeTrialCount.
 */
#include "core/constants.h"
#include "core/data/game_data_manager.h"
#include "core/data/progress_limits.h"
#include "core/data/stored_value.h"
#include "core/data/timer.h"

namespace ostrela {
namespace {

using namespace stored_value;

// Applies only while no count is stored; a player who has spent every ticket has a stored 0 and
// stays at 0.
constexpr int kStartingTickets = 5;
constexpr int kFirstAdCoolTime = 2;
// This value has no GameDataID, so its key is spelled out here. Changing the text would orphan the
// stored flag.
constexpr std::string_view kIsFromCIScene = "IsFromCIScene";

}  // namespace

std::string GameDataManager::GetQuestRefreshTime(int questSlotIndex) {
    // A slot whose time was never set reads as a timer that has run out, not as an empty text.
    return Store().GetText(Key(GameDataID::QuestRefreshTime, questSlotIndex), kTimerRunOut);
}

void GameDataManager::SetQuestRefreshTime(int questSlotIndex, std::string_view refreshTime) {
    // The text is stored as it comes, so it must be in the form that the timer code reads.
    Store().SetText(Key(GameDataID::QuestRefreshTime, questSlotIndex), refreshTime);
}

std::string GameDataManager::GetQuestSkipTime(int questSlotIndex) {
    // Kept under a key apart from the refresh time, so setting one leaves the other as it was.
    return Store().GetText(Key(GameDataID::QuestSkipTime, questSlotIndex), kTimerRunOut);
}

void GameDataManager::SetQuestSkipTime(int questSlotIndex, std::string_view refreshTime) {
    Store().SetText(Key(GameDataID::QuestSkipTime, questSlotIndex), refreshTime);
}

QuestType GameDataManager::GetQuestType(int questSlotIndex) {
    return GetEnum<QuestType>(Key(GameDataID::QuestType, questSlotIndex));
}

void GameDataManager::SetQuestType(int questSlotIndex, QuestType questType) {
    SetEnum(Key(GameDataID::QuestType, questSlotIndex), questType);
}

int GameDataManager::GetQuestClearCount(int questSlotIndex) {
    // Progress and goal are separate values. Nothing here compares them or resets the progress
    // when the slot's quest type changes.
    return Store().GetInt(Key(GameDataID::QuestClearCount, questSlotIndex));
}

void GameDataManager::SetQuestClearCount(int questSlotIndex, int clearCount) {
    Store().SetInt(Key(GameDataID::QuestClearCount, questSlotIndex), clearCount);
}

int GameDataManager::GetQuestRequiredCount(int questSlotIndex) {
    return Store().GetInt(Key(GameDataID::QuestRequiredCount, questSlotIndex));
}

void GameDataManager::SetQuestRequiredCount(int questSlotIndex, int requiredCount) {
    Store().SetInt(Key(GameDataID::QuestRequiredCount, questSlotIndex), requiredCount);
}

MonsterType GameDataManager::GetQuestMonsterType() {
    // The key has no slot, so all slots share one monster type, and setting it for one quest
    // changes it for any other that reads it.
    return GetEnum<MonsterType>(Key(GameDataID::QuestMonsterType));
}

void GameDataManager::SetQuestMonsterType(MonsterType monsterType) {
    SetEnum(Key(GameDataID::QuestMonsterType), monsterType);
}

ShrineType GameDataManager::GetQuestShrineType() {
    // Only the shrines that have a name can be asked for.
    const int namedCount = static_cast<int>(Constants::_shrineNameKey.size());
    // An index at or past the number of names reads as the default. With five names, 0 to 4 would
    // be accepted and a stored Newbee, 5, would not.
    return static_cast<ShrineType>(GetIndex(Key(GameDataID::QuestShrineType), namedCount));
}

void GameDataManager::SetQuestShrineType(ShrineType shrineType) {
    // Any shrine can be stored, but one without a name does not come back from the getter.
    SetEnum(Key(GameDataID::QuestShrineType), shrineType);
}

int GameDataManager::GetReachStepStoneQuestTargetIndex() {
    // Holds the tile itself, not a count of finished quests: 100 at first, then whatever the
    // caller stores, such as 200.
    return Store().GetInt(Key(GameDataID::ReachStepStoneQuestTargetIndex), kFirstStepStoneTarget);
}

void GameDataManager::SetReachStepStoneQuestTargetIndex(int index) {
    Store().SetInt(Key(GameDataID::ReachStepStoneQuestTargetIndex), index);
}

int GameDataManager::GetQuestReceiveCount() {
    return Store().GetInt(Key(GameDataID::QuestReceiveCount));
}

void GameDataManager::SetQuestReceiveCount(int count) {
    Store().SetInt(Key(GameDataID::QuestReceiveCount), count);
}

int GameDataManager::GetTimeTrialCount() {
    return Store().GetInt(Key(GameDataID::TimeTrialCount), kStartingTickets);
}

void GameDataManager::SetTimeTrialCount(int count) {
    Store().SetInt(Key(GameDataID::TimeTrialCount), count);
}

void GameDataManager::AddTimeTrialCount(int amount) {
    // Starts from the getter so that the starting tickets count: with nothing stored, adding 1
    // stores 6 and taking 1 stores 4. Adding to the raw stored value would lose those five.
    // CountPlus keeps the sum within an int.
    SetTimeTrialCount(CountPlus(GetTimeTrialCount(), amount));
}

std::string GameDataManager::GetFreeMasterTicketChargeTime() {
    // The time is a text like the quest times, and with none stored the timer counts as run out.
    return Store().GetText(Key(GameDataID::MasterTicketAdTime), kTimerRunOut);
}

void GameDataManager::SetFreeMasterTicketChargeTime(std::string_view chargeTime) {
    Store().SetText(Key(GameDataID::MasterTicketAdTime), chargeTime);
}

int GameDataManager::GetTimeTrialGemCount(int gemIndex) {
    // Each gem has its own key; the index is one of the gem constants, from kBlueGem, 0, to
    // kYellowGem, 4.
    return Store().GetInt(Key(GameDataID::TimeTrialGemCount, gemIndex));
}

void GameDataManager::SetTimeTrialGemCount(int gemIndex, int count) {
    Store().SetInt(Key(GameDataID::TimeTrialGemCount, gemIndex), count);
}

bool GameDataManager::GetIsTimeTrialGemLevelUp(int gemIndex) {
    return GetFlag(Key(GameDataID::IsTimeTrialGemLevelUp, gemIndex));
}

void GameDataManager::SetIsTimeTrialGemLevelUp(int gemIndex, bool isLevelUp) {
    SetFlag(Key(GameDataID::IsTimeTrialGemLevelUp, gemIndex), isLevelUp);
}

float GameDataManager::GetTimeTrialBestScore() {
    // Stored as a float, so it has to be read and written with the float calls, unlike the integer
    // BestScore, which is a separate record.
    return Store().GetFloat(Key(GameDataID::TimeTrialBestScore));
}

void GameDataManager::SetTimeTrialBestScore(float distance) {
    // Overwrites without comparing, so the caller must first check that the distance beats the
    // stored one.
    Store().SetFloat(Key(GameDataID::TimeTrialBestScore), distance);
}

int GameDataManager::GetBestScore() {
    return Store().GetInt(Key(GameDataID::BestScore));
}

void GameDataManager::SetBestScore(int score) {
    // A lower score would replace a higher one here too; the comparison belongs to the caller.
    Store().SetInt(Key(GameDataID::BestScore), score);
}

bool GameDataManager::GetIsTutorialClear() {
    return GetFlag(Key(GameDataID::IsTutorialClear));
}

void GameDataManager::SetIsTutorialClear(bool isClear) {
    SetFlag(Key(GameDataID::IsTutorialClear), isClear);
}

bool GameDataManager::GetIsRating() {
    return GetFlag(Key(GameDataID::IsRating));
}

void GameDataManager::SetIsRating(bool isRating) {
    SetFlag(Key(GameDataID::IsRating), isRating);
}

GameMode GameDataManager::GetSelectedMode() {
    return GetEnum<GameMode>(Key(GameDataID::SelectedMode));
}

void GameDataManager::SetSelectedMode(GameMode gameMode) {
    SetEnum(Key(GameDataID::SelectedMode), gameMode);
}

bool GameDataManager::GetIsPushNotificationOn() {
    // Notifications are on until the player turns them off, so a missing value has to read as
    // true.
    return GetFlag(Key(GameDataID::IsPushNotificationOn), true);
}

void GameDataManager::SetIsPushNotificationOn(bool isOn) {
    SetFlag(Key(GameDataID::IsPushNotificationOn), isOn);
}

std::string GameDataManager::GetShareKey() {
    // Until a key is set the result is this word, so a caller recognises an unset key by comparing
    // with it, not by testing for an empty text.
    return Store().GetText(Key(GameDataID::ShareKey), "USERNAME");
}

void GameDataManager::SetShareKey(std::string_view shareKey) {
    Store().SetText(Key(GameDataID::ShareKey), shareKey);
}

int GameDataManager::GetInterstitialAdCoolTime() {
    // The default holds only until the first write; a stored 0 is returned as 0.
    return Store().GetInt(Key(GameDataID::InterstitialAdCoolTime), kFirstAdCoolTime);
}

void GameDataManager::SetInterstitialAdCoolTime(int coolTime) {
    Store().SetInt(Key(GameDataID::InterstitialAdCoolTime), coolTime);
}

// Unlike the other flags, these two count anything but 0 as set.
bool GameDataManager::GetIsRegisterNotification() {
    // A stored 2 or -1 therefore reads as true.
    return Store().GetInt(Key(GameDataID::IsRegisterNotification)) != 0;
}

void GameDataManager::SetIsRegisterNotification(bool isRegist) {
    SetFlag(Key(GameDataID::IsRegisterNotification), isRegist);
}

bool GameDataManager::GetIsClearNotification() {
    return Store().GetInt(Key(GameDataID::IsClearNotification)) != 0;
}

void GameDataManager::SetIsClearNotification(bool isClear) {
    SetFlag(Key(GameDataID::IsClearNotification), isClear);
}

int GameDataManager::GetTimeTrialSeason() {
    return Store().GetInt(Key(GameDataID::TimeTrialSeason));
}

void GameDataManager::SetTimeTrialSeason(int season) {
    Store().SetInt(Key(GameDataID::TimeTrialSeason), season);
}

bool GameDataManager::GetIsFromCIScene() {
    // Reads as true until it is first written, so a new install counts as coming from that scene.
    return GetFlag(kIsFromCIScene, true);
}

void GameDataManager::SetIsFromCIScene(bool isCIScene) {
    SetFlag(kIsFromCIScene, isCIScene);
}

int GameDataManager::GetSelectedLanguageIndex() {
    // Indices 0 to 14 are valid. A missing value and one out of range, such as 15, both give
    // kNoLanguage, which keeps "not chosen" apart from language 0.
    return GetIndex(Key(GameDataID::SelectedLanguageCode), kLanguageCount, kNoLanguage);
}

void GameDataManager::SetSelectedLanguageIndex(int languageIndex) {
    // Storing kNoLanguage makes the language read as not chosen again.
    Store().SetInt(Key(GameDataID::SelectedLanguageCode), languageIndex);
}

}  // namespace ostrela
