/*
 * Runs whole starts of the game against a working, a refusing and a silent server, and against a
 * damaged or outdated store. The fixture fills the store with progress, and SavedGame turns what
 * would be saved into JSON, which serves as the yardstick before and after a start. Quit between
 * two starts ends the engine but keeps the data directory, so a second start sees what the first
 * one left.
 */
#include <fstream>
#include <functional>

#include "core/data/game_data_manager.h"
#include "core/text/localization_manager.h"
#include "platform/scene/time.h"
#include "server/account/authorize_manager.h"
#include "server/account/saved_game.h"
#include "server/web/encoder.h"
#include "support/game_test.h"
#include "support/tcp_peer.h"

namespace ostrela {
namespace {

// The start-up scene, followed by an empty game scene that leaves the stored values as it finds them.
class StartUpTest : public SandboxTest {
protected:
    StartUpTest() {
        WriteAsset("Scene/GameScene.xml", "<Scene/>");
        // Puts back the default first scene from a fresh LaunchOptions, so that StartGame goes
        // through the real start-up.
        options().firstScene = LaunchOptions().firstScene;
        // Values such as WaypointDistance 20 and TimeTrialCount 1 differ from the defaults 10 and
        // 5, so a start that resets them changes the JSON.
        const std::pair<const char*, int> progress[] = {{"PlayerExp_lowBits", 5000},
                                                        {"Gold", 777},
                                                        {"WaypointLevel", 2},
                                                        {"WaypointPos", 25},
                                                        {"WaypointDistance", 20},
                                                        {"WeaponIndex", 3},
                                                        {"WeaponLevel3", 2},
                                                        {"TimeTrialGemCount2", 40},
                                                        {"KillFrog", 9},
                                                        {"QuestType1", 4},
                                                        {"QuestRequiredCount1", 100},
                                                        {"TimeTrialCount", 1}};
        for (const auto& [key, value] : progress) store().SetInt(key, value);
        store().SetText("QuestRefreshTime1", "63909424800.25");
    }

    std::string SavedGame() {
        // After a Quit nothing is running, so the engine has to be brought up before the stored
        // values can be collected.
        engine();
        return Encoder::JsonEncode(*CollectSavedGame().GetRequestData());
    }

    // Returns the seconds that the start took.
    double StartWithDataWhole() {
        const std::string before = SavedGame();
        StartGame();
        EXPECT_EQ(SavedGame(), before);
        // Two equal JSON texts could both lack the progress, so one value is also checked against
        // its literal.
        EXPECT_EQ(store().GetInt("Gold"), 777);
        return Time::Current().elapsed;
    }
};

TEST_F(StartUpTest, WithTheEmbeddedServerEveryStartTakesTheSameFewFrames) {
    // The three flags start out opposite to what a finished start must leave: 1, 1 and 0 have to
    // become 0, 0 and 1.
    for (const char* flag : {"IsRestart", "IsRestore"}) store().SetInt(flag, 1);
    store().SetInt("IsFromCIScene", 0);
    const double seconds = StartWithDataWhole();
    EXPECT_LT(seconds, 0.15);
    EXPECT_EQ(store().GetInt("IsRestart") + store().GetInt("IsRestore"), 0);
    EXPECT_EQ(store().GetInt("IsFromCIScene"), 1);
    const std::string shareKey = GameDataManager::GetShareKey();
    // "USERNAME" is what GetShareKey returns for a fresh directory, so another value shows that
    // the sign-in stored a key.
    EXPECT_NE(shareKey, "USERNAME");

    // Eleven seconds outlast the ten that a silent server is given, so a fallback that is still
    // armed would show up as a second send.
    Wait(11);
    EXPECT_EQ(_log.Count("AuthorizedV3 ) send!"), 1) << "the sign-in's fallback must not authorise again";
    Quit();
    // The comparison is exact on purpose: a second start, now with a share key, must take neither
    // a frame more nor less.
    EXPECT_EQ(StartWithDataWhole(), seconds);
    EXPECT_EQ(GameDataManager::GetShareKey(), shareKey);
}

TEST_F(StartUpTest, ARefusedConnectionCostsNoTime) {
    // Without a call to Listen the peer refuses connections, so the failure is known at once.
    const TcpPeer deaf;
    options().engine.settings["OSTRELA_SERVER_URL"] = deaf.url();
    EXPECT_LT(StartWithDataWhole(), 0.15);
    EXPECT_EQ(_log.Count("SaveV3"), 0);
}

TEST_F(StartUpTest, AServerThatNeverAnswersIsGivenTenSecondsAndTwoMore) {
    TcpPeer silent;
    // Listening without answering lets the connection succeed, so that only the timeout can end
    // the wait.
    silent.Listen();
    options().engine.settings["OSTRELA_SERVER_URL"] = silent.url();
    engine();
    Time::SetScale(4);
    // The tolerance admits 12 to 12.5 seconds, which is the ten, the two more and up to half a
    // second of other frames.
    EXPECT_NEAR(StartWithDataWhole(), 12.25, 0.25);
    EXPECT_EQ(_log.Count("[[AsyncRequest]] TIMEOUT"), 1);
}

TEST_F(StartUpTest, ADeviceThatLostItsStoreOrFellBehindGetsItsGameBack) {
    ExpectErrorsInLog();
    const std::string played = SavedGame();
    // This start has to run with the data whole, because the game that comes back later can only
    // be what it handed on.
    StartGame();
    Quit();
    // Both run after a Quit. The first overwrites the database file with bytes that are no
    // database; the second keeps the store readable but lowers the experience from 5000 to 4000.
    const std::function<void()> setBacks[] = {
        [&] { std::ofstream(options().engine.dataDirectory + "/settings.db") << std::string(4096, 'x'); },
        [&] {
            store().SetInt("PlayerExp_lowBits", 4000);
            store().SetInt("Gold", 5);
            store().SetInt("WeaponIndex", 0);
            store().SetText("QuestRefreshTime1", "0");
        },
    };
    for (const auto& setBack : setBacks) {
        setBack();
        // Proves that the setback took hold; otherwise the equality after the start would say
        // nothing.
        EXPECT_NE(SavedGame(), played);
        StartGame();
        EXPECT_EQ(SavedGame(), played);
        Quit();
    }
}

TEST_F(StartUpTest, LastWeeksRewardIsKnownBeforeTheGameSceneOpens) {
    StartGame();
    AuthorizeManager::GetSharedInstance().PostTimeTrialScore(100, 1, 2, 3, 20);
    Wait(0.1f);
    Quit();
    // The clock moves between the two runs, so the second start is the first to see the new week.
    // Its result must be stored when StartGame returns, without a further wait.
    SetClock("2026-03-25 09:00:00");
    StartGame();
    EXPECT_EQ(store().GetInt("TimeTrialSeasonResult"), 1);
}

TEST_F(StartUpTest, OnlyTheFirstStartAsksTheDeviceForItsLanguage) {
    WriteAsset("LocalizationXML/local_ko.xml", "<text><Ostrela><HELLO>안녕</HELLO></Ostrela></text>");
    // The first pass stores index 1 for "ko". The second device reports "de", yet the stored 1
    // must win.
    for (const char* locale : {"ko", "de"}) {
        options().engine.device.locale = locale;
        StartGame();
        EXPECT_EQ(store().GetInt("SelectedLanguageCode"), 1);
        EXPECT_EQ(Localized("HELLO"), "안녕");
        Quit();
    }
}

}  // namespace
}  // namespace ostrela
