/*
 * Plays through advertisements, achievements and leaderboards as a player would meet them, on
 * screens that are tapped and closed. Callbacks append letters to _trace, so one string shows
 * which of them ran, how often and in what order. Quit followed by another start stands for a
 * restart, and what must survive it lies in the data directory: the saved game in settings.db, and
 * the services' own folder beside it. The later tests destroy one of the two and check that the
 * other makes up for it.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <gmock/gmock.h>

#include "core/dialog_test.h"
#include "core/services/achievements.h"
#include "core/services/ad_mob_manager.h"
#include "core/services/rewarded_ad_manager.h"
#include "core/text/localization_manager.h"
#include "gameplay/monsters/monster_controller.h"
#include "platform/audio/speaker.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/setting.h"
#include "platform/scene/scenes.h"
#include "platform/services/game_services.h"
#include "platform/services/service_screen.h"
#include "support/run_test.h"

namespace ostrela {
namespace {

// Serves both lists: the index is an achievement's in one and a place counted from 0 in the other.
std::string ListRow(int index, std::string_view child) {
    return fmt::format("ServiceScreen/Window/Panel/Rows/Row{}/{}", index, child);
}

// What the achievements list highlights, by Achievement.
std::vector<bool> UnlockedInList(Driver& driver) {
    ShowAchievementsScreen();
    std::vector<bool> unlocked;
    for (const Achievement achievement : EnumValues<Achievement>()) {
        unlocked.push_back(driver.IsShown(ListRow(Index(achievement), "Highlight")));
    }
    // The list is closed again here, so a caller can go on with the game as it was.
    driver.Tap("ServiceScreen._closeButton");
    return unlocked;
}

// The expected counterpart of UnlockedInList. The other entries stay false, so comparing the two
// also catches an unlock too many.
std::vector<bool> OnlyUnlocked(std::initializer_list<Achievement> achievements) {
    std::vector<bool> unlocked(kEnumCount<Achievement>);
    for (const Achievement achievement : achievements) unlocked[Index(achievement)] = true;
    return unlocked;
}

// The saved game is gone, as when a phone is cleared or replaced; the rest of the data directory stays.
void LoseSavedGame(const std::string& dataDirectory) {
    // SQLite may keep committed rows in the -wal file, so deleting settings.db alone would not be
    // a whole loss. Removing a file that does not exist is no error.
    for (const char* file : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
        std::filesystem::remove(fmt::format("{}/{}", dataDirectory, file));
    }
}

class AdvertisingTest : public DialogTest {
protected:
    // The two instances are fetched for their effect: they start loading advertisements, and the
    // step lets the answers come in. Whatever is to influence those first loads must be set before
    // this call.
    void StartAdvertising() {
        LoadDialogs();
        AdMobManager::GetSharedInstance();
        RewardedAdManager::GetSharedInstance();
        Step();
    }
    // Touches only loads that begin later; a video that is already loaded still plays.
    void FailEveryLoad() { engine().config().settings["OSTRELA_AD_FAIL_LOADS"] = "1"; }
    // The trace gets an r for a reward and an f for a failure.
    void AskForVideo() { RewardedAdManager::GetSharedInstance().ShowVideoAds(Trace('r'), Trace('f')); }
    // A video offers its button only after its hold, so this waits for the button first. The step
    // after the tap gives the callbacks their turn.
    void CloseCard() {
        Until(kCloseService);
        Tap(kCloseService);
        Step();
    }
    // Tells whether this run end brought up an interstitial, which holds only if no service screen
    // was open before.
    bool EndRun() {
        AdMobManager::GetSharedInstance().CountRunEnd();
        return ServiceScreen::IsAnyOpen();
    }
};

TEST_F(AdvertisingTest, AVideoHoldsThePlayerForThreeRealSecondsAndThenRewardsOnce) {
    StartAdvertising();
    // With the game's time stopped, the card can only come to its end by real time.
    Time::SetScale(0);
    AskForVideo();
    Wait(2.8f);
    EXPECT_FALSE(IsShown(kCloseService));
    // At 2.8 seconds neither a tap where the button will be nor the back key closes the card, and
    // neither reaches the game beneath it.
    TapCorner();
    Back();
    EXPECT_EQ(_trace, "");

    // 2.8 and 0.3 make 3.1 seconds, just past the hold.
    Wait(0.3f);
    Back();
    Step();
    EXPECT_FALSE(ServiceScreen::IsAnyOpen());
    EXPECT_EQ(_trace, "r") << "the key that closed the card was also the game's";

    AskForVideo();
    CloseCard();
    // With no card open the back key is the game's again and adds the b.
    Back();
    EXPECT_EQ(_trace, "rrb");
}

TEST_F(AdvertisingTest, ALoadThatFailsLaterDoesNotAnswerAFinishedRequest) {
    StartAdvertising();
    AskForVideo();
    // The video on screen was loaded before this, so it still rewards. What fails is the load that
    // follows it, and that failure must not add an f to the request already answered.
    FailEveryLoad();
    CloseCard();
    Wait(1);
    EXPECT_EQ(_log.Count("HandleRewardBasedVideoFailedToLoad"), 1);
    EXPECT_EQ(_trace, "r");

    // No video is loaded now, so the failure callback runs inside the call, without a step.
    AskForVideo();
    EXPECT_EQ(_trace, "rf");
}

TEST_F(AdvertisingTest, TheCardOutlastsASceneLoadButTheCallbacksDoNot) {
    StartAdvertising();
    AskForVideo();
    // Loads the scene anew beneath the card. The video is then watched to its end, yet no r is
    // added, because the callbacks belonged to the scene that is gone.
    LoadDialogs();
    TapCorner();
    CloseCard();
    EXPECT_EQ(_trace, "");
}

TEST_F(AdvertisingTest, WithoutAdvertisementsThePlayerIsToldAndARunEndsUndisturbed) {
    // Must come before StartAdvertising, which begins the loads.
    FailEveryLoad();
    StartAdvertising();
    OfferRewardedVideo(Trace('r'));
    EXPECT_EQ(TextOf("PopupUIController._scriptText"), Localized("POPUP_NOADV_TEXT"));
    Tap(kOk);
    // Two run ends, because the second is the one that would show an interstitial.
    EXPECT_FALSE(EndRun());
    EXPECT_FALSE(EndRun());
    EXPECT_EQ(_trace, "");
}

TEST_F(AdvertisingTest, EverySecondRunEndShowsASilentInterstitialThatRespectsTheMuteSwitch) {
    StartAdvertising();
    for (const bool isMuted : {false, true}) {
        AudioManager::GetSharedInstance().SetSfxMute(isMuted);
        // Each round uses up one pair of run ends, so the next round starts on an even count
        // again.
        EXPECT_FALSE(EndRun());
        ASSERT_TRUE(EndRun());
        EXPECT_TRUE(IsShown(kCloseService));
        Wait(0.2f);
        EXPECT_EQ(Listener::Volume(), 0);
        Tap(kCloseService);
        // The volume gets time to return after the card closes. With the mute switch on it has to
        // stay at 0.
        Wait(1.2f);
        EXPECT_EQ(Listener::Volume(), isMuted ? 0 : 1);
    }
}

// The debug log hears every report of the advertising service, and the count of run ends names its showings; a time
// trial's record counts silently.
TEST_F(AdvertisingTest, TheServicesReportsAndTheRunEndsShowingsReachTheLog) {
    StartAdvertising();
    EXPECT_EQ(_log.Count("HandleAdLoaded event received"), 1);
    AskForVideo();
    Wait(0.5f);
    // Leaving the application while the video is open is what makes the service report it.
    Pause();
    Resume();
    EXPECT_EQ(_log.Count("HandleRewardBasedVideoLeftApplication event received"), 1);
    CloseCard();

    AdMobManager& interstitials = AdMobManager::GetSharedInstance();
    for (const bool isRecord : {false, true}) {
        EXPECT_FALSE(EndRun());
        // Both kinds of ending feed the same count, so a record as the second one also brings up
        // the interstitial. Only the first round logs its showing, hence the single "Play
        // Interstitial" below.
        isRecord ? interstitials.CountTimeTrialRecord() : interstitials.CountRunEnd();
        ASSERT_TRUE(ServiceScreen::IsAnyOpen());
        CloseCard();
        Wait(1.2f);
    }
    EXPECT_EQ(_log.Count("Play Interstitial"), 1);
    // The one match is the HandleAdLoaded message from the start.
    EXPECT_EQ(_log.Count("HandleAd"), 1) << "the service's own interstitial is never shown";

    Quit();
    FailEveryLoad();
    StartAdvertising();
    EXPECT_EQ(_log.Count("HandleFailedToReceiveAd event received with message: loads are set to fail"), 1);
}

class GameServicesTest : public DialogTest {
protected:
    static std::string Row(int index, std::string_view child) { return ListRow(index, child); }
    // Needs a loaded scene with the node #Screen. The answer arrives with the step, so what the
    // test does after this call is done by a signed-in player.
    void SignIn() {
        GameServices::Get().SignIn({&Find("#Screen"), [this](bool success) { _trace += success ? 's' : 'f'; }});
        EXPECT_FALSE(GameServices::Get().isSignedIn()) << "no service answers inside the call";
        Step();
    }
};

TEST_F(GameServicesTest, WhatASignedInPlayerEarnsIsListedAfterARestart) {
    Log::Recording log;
    LoadDialogs();
    // Neither this unlock nor the score of 999 counts, since nobody is signed in yet; both must be
    // absent from the lists after the restart.
    UnlockAchievement(Achievement::HundredGoblins);
    ReportLeaderboardScore(999);
    SignIn();
    EXPECT_EQ(log.Count("Acheivement Unlock Success"), 0);
    UnlockAchievement(Achievement::BossClear);
    Step();
    EXPECT_EQ(log.Count("Acheivement Unlock Success"), 1);
    // Given out of order and with 55 twice. The rows below show 140, 55, 55, 12 and 8, so a
    // repeated score keeps both its places.
    for (const int score : {12, 140, 3, 55, 8, 55}) ReportLeaderboardScore(score);
    Quit();

    LoadDialogs();
    ShowAchievementsScreen();
    for (const Achievement achievement : EnumValues<Achievement>()) {
        EXPECT_EQ(IsShown(Row(Index(achievement), "Highlight")), achievement == Achievement::BossClear);
    }
    TapCorner();
    Back();
    EXPECT_FALSE(ServiceScreen::IsAnyOpen());

    ShowLeaderboardScreen();
    // The space before the score is part of the check: without it a row ending in 112 would pass
    // for 12.
    for (int place = 0; const int score : {140, 55, 55, 12, 8}) {
        EXPECT_TRUE(TextOf(Row(place++, "Title")).ends_with(fmt::format(" {}", score)));
    }
    Tap(kCloseService);
    EXPECT_FALSE(ServiceScreen::IsAnyOpen());
    // A single s: the second start lists what was earned without signing in again.
    EXPECT_EQ(_trace, "s");
}

// Before the services had a store of their own, settings.db held what they kept. It must count, outlive the loss of
// settings.db, and never take back what was earned since.
TEST_F(GameServicesTest, WhatSettingsDbHeldFromBeforeStillCountsWhenItIsLost) {
    const auto& settings = options().engine.settings;
    const std::string leaderboard = settings.at("OSTRELA_LEADERBOARD_ID");
    // The boss's entry at 100 has to show as unlocked. The frogs' entry of 40 is older than the
    // unlock made below and must not undo it.
    store().SetInt("GameServices.Achievement." + settings.at("OSTRELA_ACHIEVEMENT_BOSS_ID"), 100);
    store().SetInt("GameServices.Achievement." + settings.at("OSTRELA_ACHIEVEMENT_FROGS_ID"), 40);
    store().SetText("GameServices.Leaderboard." + leaderboard, "140,55,12");
    LoadDialogs();
    SignIn();
    UnlockAchievement(Achievement::HundredFrogs);
    ReportLeaderboardScore(200);
    Step();
    Quit();

    // The first round has both stores to read, and must not list the old scores twice. The second
    // has only what the services took over. The order matters, since the loss is for good.
    for (const bool isLost : {false, true}) {
        SCOPED_TRACE(isLost ? "settings.db lost" : "settings.db kept");
        if (isLost) LoseSavedGame(options().engine.dataDirectory);
        LoadDialogs();
        EXPECT_EQ(UnlockedInList(*this), OnlyUnlocked({Achievement::HundredFrogs, Achievement::BossClear}));
        EXPECT_EQ(GameServices::Get().BestScores(leaderboard), (std::vector{200, 140, 55, 12}));
        Quit();
    }
}

std::string RandomBytes(int count) {
    // The fixed seed yields the same bytes on each run, so a failure can be repeated. The cast
    // keeps the low byte of each number.
    std::mt19937 random(7);
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(random()));
    return bytes;
}

constexpr std::string_view kPopup = "PopupUIController";
constexpr std::string_view kOk = "PopupUIController._okButton";

std::vector<int> BestScores() {
    return GameServices::Get().BestScores(Setting("OSTRELA_LEADERBOARD_ID"));
}

// A player past the tutorial, whose saved game tells of what he has done.
class SavedGameCountersTest : public RunTest {
protected:
    // The counters are stored under the names of their ids. They must be written before StartGame,
    // whose sign-in reports them.
    void StoreCount(AchievementID id, int count) { store().SetInt(EnumName(id), count); }
};

// Each sign-in gives the services what the counters show, but replaces no score that they hold.
TEST_F(SavedGameCountersTest, EachSignInReportsWhatTheCountersTellOf) {
    // 122 and 100 reach the hundred, 99 does not. The two kills of Minos are matched by the two
    // clears of the dungeon, so none is left to count for BossClear.
    StoreCount(AchievementID::KillGoblin, 122);
    StoreCount(AchievementID::KillFrog, 99);
    StoreCount(AchievementID::KillSkeleton, 100);
    StoreCount(AchievementID::KillMinos, 2);
    StoreCount(AchievementID::RiverOfFlame_Clear, 2);
    StoreValue(GameDataID::ReachStepStoneQuestTargetIndex, 200);
    StoreValue(GameDataID::BestScore, 57);
    StartGame();
    EXPECT_EQ(UnlockedInList(*this),
              OnlyUnlocked({Achievement::HundredGoblins, Achievement::HundredSkeletons, Achievement::FirstStepStone}))
        << "both bosses were beaten in the dungeon";
    EXPECT_EQ(BestScores(), std::vector{57});
    Quit();

    // A third kill against two clears leaves one from outside the dungeon, and that one earns
    // BossClear.
    StoreCount(AchievementID::KillMinos, 3);
    // Higher than the 57 that the services hold by now, and still not taken over.
    StoreValue(GameDataID::BestScore, 80);
    StartGame();
    EXPECT_EQ(UnlockedInList(*this), OnlyUnlocked({Achievement::HundredGoblins, Achievement::HundredSkeletons,
                                                   Achievement::BossClear, Achievement::FirstStepStone}));
    EXPECT_EQ(BestScores(), std::vector{57}) << "the saved game's best counts only where they hold none";
}

// A player past the tutorial whose next frog is his hundredth.
class LostSavedGameTest : public RunTest {
protected:
    // Stored before the game starts, so that the one frog killed by KillAFrog brings the count to
    // a hundred.
    LostSavedGameTest() { store().SetInt(EnumName(AchievementID::KillFrog), 99); }

    std::string ServicesFolder() { return options().engine.dataDirectory + "/game-services"; }
    // From the start, up to the lobby after a run that killed the hundredth frog.
    void EarnTheFrogsAndABestScore() {
        StartRun();
        KillAFrog();
        _pilot.Jump(Aim::Fatality, 3);
        // The miss ends the run, after the jumps before it have earned a score.
        _pilot.Jump(Aim::Miss);
        GoToLobby();
        // One run leaves exactly one score. If this fails, only this helper returns and the
        // calling test goes on.
        ASSERT_THAT(BestScores(), testing::ElementsAre(testing::Gt(0)));
    }
    // The popup that the start shows once the lobby is open, closed.
    std::string TakePopupText() {
        Until(kPopup);
        // Read before the tap that closes the popup.
        std::string text = TextOf("PopupUIController._scriptText");
        Tap(kOk);
        return text;
    }

    // Needs a running run with a hero in it. The frog is killed through its own method, not by a
    // jump, so the test does not depend on what the course happens to hold. The wait gives the
    // kill time to be counted.
    void KillAFrog() {
        auto& frog = Spawn("Prefab/Enemy/Forest/Frog", Vec3(0, 0, 2)).Get<MonsterController>();
        frog.SetMonster(Hero().node(), 1);
        frog.FataltiyByPlayer(false);
        Wait(0.1f);
    }
};

// Only the kill that makes a hundred reports the achievement, so the services must keep it whatever befalls the
// saved game.
TEST_F(LostSavedGameTest, TheHundredthFrogAndTheBestScoreOutliveItOnceTheServerGivesItBack) {
    EarnTheFrogsAndABestScore();
    ASSERT_EQ(_log.Count("Acheivement Unlock Success"), 1);
    // The scores and the count are noted before Quit, to be compared with what the next start
    // shows.
    const std::vector<int> scores = BestScores();
    const int frogs = GameDataManager::GetAchievementCount(AchievementID::KillFrog);
    Quit();

    LoseSavedGame(options().engine.dataDirectory);
    StartGame();
    // Checked first, because the rest only means something if the counters are back.
    ASSERT_EQ(GameDataManager::GetAchievementCount(AchievementID::KillFrog), frogs) << "the server gave the game back";
    EXPECT_EQ(UnlockedInList(*this), OnlyUnlocked({Achievement::HundredFrogs}));
    EXPECT_EQ(BestScores(), scores);
}

// When the services lose their own file instead, the saved game shows what they held: a kind's kills at a hundred or
// more, and the best tile.
TEST_F(LostSavedGameTest, WhatTheServicesFileLosesComesBackFromTheSavedGame) {
    ExpectErrorsInLog();
    EarnTheFrogsAndABestScore();
    const std::vector<int> scores = BestScores();
    Quit();

    // Has the same file name as the saved game but lies in the services' folder, so LoseSavedGame
    // does not touch it.
    const std::string file = ServicesFolder() + "/settings.db";
    struct Loss {
        std::string_view name;
        std::function<void()> befall;
        // Whether a popup tells the player. A folder that is simply absent passes without a word,
        // while a file that is there but damaged or empty is reported.
        bool isTold;
    };
    const Loss losses[] = {
        {"the folder deleted", [&] { std::filesystem::remove_all(ServicesFolder()); }, false},
        {"the file overwritten", [&] { std::ofstream(file) << RandomBytes(3000); }, true},
        {"the file emptied", [&] { std::ofstream(file, std::ios::trunc).close(); }, true},
    };
    // The losses follow each other in one data directory. Each round thus relies on the one before
    // having built the file again; an ofstream creates no folder, so it could not write where the
    // folder is still missing.
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        loss.befall();
        StartGame();
        if (loss.isTold) {
            EXPECT_EQ(TakePopupText(), Localized("POPUP_SERVICES_DAMAGED"));
        }
        EXPECT_EQ(UnlockedInList(*this), OnlyUnlocked({Achievement::HundredFrogs}));
        EXPECT_EQ(BestScores(), scores);
        Wait(1);
        EXPECT_FALSE(IsShown(kPopup)) << "the player is told once";
        Quit();
    }
}

// A plain file where the folder belongs: the player is told, the unlock is no success, and the start after the folder
// can be made again has it back.
TEST_F(LostSavedGameTest, AServicesFolderThatCannotBeMadeIsToldAndMadeGoodLater) {
    ExpectErrorsInLog();
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(ServicesFolder()) << "in the way";
    StartGame();
    EXPECT_EQ(TakePopupText(), Localized("POPUP_SERVICES_UNWRITABLE"));
    EarnTheFrogsAndABestScore();
    // The list shows the unlock from memory, even though nothing could be written.
    EXPECT_EQ(UnlockedInList(*this), OnlyUnlocked({Achievement::HundredFrogs}));
    EXPECT_EQ(_log.Count("Acheivement Unlock Success"), 0) << "the unlock was held in memory only";
    const std::vector<int> scores = BestScores();
    Quit();

    std::filesystem::remove(ServicesFolder());
    // What was held in memory ended with Quit, so the unlock and the score come from the saved
    // game here. This time they can be stored, and the unlock is logged as its one success.
    StartGame();
    EXPECT_EQ(UnlockedInList(*this), OnlyUnlocked({Achievement::HundredFrogs}));
    EXPECT_EQ(BestScores(), scores);
    EXPECT_EQ(_log.Count("Acheivement Unlock Success"), 1);
}

}  // namespace
}  // namespace ostrela
