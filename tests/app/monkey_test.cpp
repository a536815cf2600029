#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>

#include <fmt/core.h>

#include "core/constants.h"
#include "core/data/data_ids.h"
#include "core/data/game_data_manager.h"
#include "core/data/game_types.h"
#include "core/text/localization_manager.h"
#include "driver/autopilot.h"
#include "driver/target.h"
#include "gameplay/hero/player_controller.h"
#include "lobby/shop/chest_model.h"
#include "platform/base/enum_names.h"
#include "platform/base/fault.h"
#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/pointer_target.h"
#include "support/game_test.h"
#include "support/tcp_peer.h"

namespace ostrela {
namespace {

// Game seconds for each start. OSTRELA_MONKEY_MINUTES makes a long session, OSTRELA_MONKEY_SEED another one, and
// OSTRELA_MONKEY_PICTURE names a file for the screen on which a player was left stranded.
constexpr double kShortSessionSeconds = 150;
constexpr uint32_t kDefaultSeed = 1;
// Keeps the starts of one seed apart.
constexpr uint32_t kSeedSpread = 2654435761u;
constexpr int kActsBetweenWaysHome = 40;
// Back keys or taps on a way out, each after up to two seconds for the screen to settle.
constexpr int kMostStepsHome = 60;
constexpr int kFramesToSettle = 120;
constexpr int kRememberedActs = 40;
constexpr int kMostStrandings = 10;

constexpr std::string_view kAdventure = "GameUIController._adventureModeButton";
// Buttons that lead towards the lobby where the back key alone does not.
constexpr std::string_view kLeaveRun = "QuestUIController._goToMainButton";
constexpr std::string_view kWaysOut[] = {"ServiceScreen._closeButton",
                                         "OpenChestUIController._getChestButton",
                                         "OpenChestUIController._gachaEquipmentInfoUI/OKButton",
                                         "QuestUIController._okButton",
                                         kLeaveRun,
                                         "GameOverUIController._goToMainButton",
                                         "TimeTrialSlotUIController._rewardBackButton",
                                         "TimeTrialSlotUIController._ignoreButton",
                                         "TimeTrialSlotUIController._mainButton",
                                         "TimeTrialSlotUIController._spinButton"};
constexpr std::string_view kExitQuestion = "POPUP_EXIT_TEXT";
constexpr std::string_view kQuitQuestion = "POPUP_ANDROID_QUIT_TEXT";
constexpr std::string_view kPickingChests = "MarketUIController._pickingUI";
// Screens that may stand in front of the chests.
constexpr std::string_view kCovers[] = {"QuestUIController", "DailyFirstPurchaseUIController", "PopupUIController",
                                        "OpenChestUIController"};

double EnvironmentNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtod(text, nullptr) : fallback;
}

// How the player stands when the game starts.
struct Start {
    const char* name;
    std::function<void(SettingsStore&)> prepare;
};

void StoreLevel(SettingsStore& store, int level) {
    const int64_t exp = Constants::_requiredExp.at(level - 1);
    store.SetInt("PlayerExp_lowBits", static_cast<int>(exp));
    store.SetInt("PlayerExp_highBits", static_cast<int>(exp >> 32));
}

void StoreIds(SettingsStore& store, std::initializer_list<std::pair<GameDataID, int>> values) {
    for (const auto& [id, value] : values) store.SetInt(EnumName(id), value);
}

void PrintTo(const Start& start, std::ostream* stream) {
    *stream << start.name;
}

const Start kStarts[] = {
    {"Fresh", [](SettingsStore&) {}},
    {"Advanced",
     [](SettingsStore& store) {
         StoreLevel(store, 30);
         StoreIds(store, {{GameDataID::IsTutorialClear, 1},
                          {GameDataID::Gold, 60000},
                          {GameDataID::TimeTrialCount, 4},
                          {GameDataID::WaypointLevel, 3},
                          {GameDataID::WaypointPos, 45},
                          {GameDataID::WaypointDistance, 25},
                          {GameDataID::AttackPoint, 40},
                          {GameDataID::WeaponIndex, 3}});
         store.SetInt("TimeTrialGemCount2", 500);
         store.SetInt("WeaponLevel3", 2);
     }},
    {"Broke",
     [](SettingsStore& store) {
         StoreLevel(store, 5);
         StoreIds(store, {{GameDataID::IsTutorialClear, 1}, {GameDataID::Gold, 0}, {GameDataID::TimeTrialCount, 0}});
     }},
};

// A player who presses anything at any moment, leaves and comes back, changes the clock, and plays without videos or
// without a server. Whatever he does, nothing is negative, and a few back keys or plain ways out reach the lobby.
class Monkey : public GameTest, public testing::WithParamInterface<Start> {
protected:
    Monkey()
        : _seed(static_cast<uint32_t>(EnvironmentNumber("OSTRELA_MONKEY_SEED", kDefaultSeed))),
          _random(_seed * kSeedSpread + GetParam().name[0]) {
        options().engine.seed = _seed;
        if (_seed % 2 == 0) options().engine.settings["OSTRELA_AD_FAIL_LOADS"] = "1";
        if (_seed % 3 != 1) options().engine.settings["OSTRELA_SERVER_URL"] = _deaf.url();
        GetParam().prepare(store());
    }

    void Play(double gameSeconds) {
        StartGame();
        double played = 0;
        for (int act = 1; played < gameSeconds; ++act) {
            // A restart sets the game's own count back to nought.
            const double before = Time::Current().unscaledElapsed;
            Act();
            const double after = Time::Current().unscaledElapsed;
            played += after >= before ? after - before : after;
            ExpectNothingNegative();
            if (act % kActsBetweenWaysHome == 0) GoHome();
            if (_strandings >= kMostStrandings) break;
        }
        GoHome();
        RecordProperty("GameSeconds", static_cast<int>(played));
        std::printf("played %.0f game seconds from seed %u\n", played, _seed);
    }

private:
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(_random); }
    float Share() { return std::uniform_real_distribution<float>(0, 1)(_random); }
    float Seconds(float most) { return most * Share(); }
    Vec2 AnyPixel() {
        const PixelRect picture = Screen::Picture();
        return Vec2(picture.origin) + Vec2(Share(), Share()) * Vec2(picture.size);
    }

    void Note(std::string what) {
        _acts.push_back(fmt::format("{:.1f} s: {}", Time::Current().unscaledElapsed, std::move(what)));
        if (_acts.size() > kRememberedActs) _acts.pop_front();
    }

    std::string History() {
        std::string lines = fmt::format("seed {}, start {}; the last acts:\n", _seed, GetParam().name);
        for (const std::string& act : _acts) lines += act + "\n";
        const Node* button = FindTarget(kAdventure);
        const PointerTarget* hit = button ? PointerRouter::TargetAt(CentrePixelOf(*button)) : nullptr;
        return lines + DescribeState(*this) +
               fmt::format("\nthe first mode's button is {}, a press there reaches {}",
                           button && button->isShown() ? "shown" : "not shown", hit ? hit->node().Path() : "nothing");
    }

    void Act() {
        const int roll = Roll(100);
        if (roll < 30) return PressATarget();
        if (roll < 42) return TapAnywhere();
        if (roll < 50) return Hold();
        if (roll < 60) return JumpIfReady();
        if (roll < 66) return DragAnywhere();
        if (roll < 76) return PressBack();
        if (roll < 80) return LeaveAndComeBack();
        if (roll < 83) return ChangeClock();
        if (roll < 85) return Restart();
        const float seconds = Seconds(3);
        Note(fmt::format("wait {:.1f}", seconds));
        Wait(seconds);
    }

    void PressATarget() {
        std::vector<const Node*> targets;
        engine().tree().ForEachComponent([&](Component& component) {
            if (dynamic_cast<PointerTarget*>(&component) && component.node().isShown()) {
                targets.push_back(&component.node());
            }
        });
        if (targets.empty()) return TapAnywhere();
        const Node& target = *targets[Roll(static_cast<int>(targets.size()))];
        Note(fmt::format("press {}", target.Path()));
        Press(CentrePixelOf(target));
        Wait(Seconds(0.3f));
        Release();
    }

    void TapAnywhere() {
        const Vec2 pixel = AnyPixel();
        Note(fmt::format("tap {:.0f},{:.0f}", pixel.x, pixel.y));
        Press(pixel);
        Release();
    }

    void Hold() {
        const float seconds = Seconds(2.5f);
        Note(fmt::format("hold {:.2f}", seconds));
        Press(AnyPixel());
        Wait(seconds);
        Release();
    }

    void JumpIfReady() {
        const PlayerController* hero = PlayerController::_sharedInstance.get();
        if (!hero || hero->_playerState != PlayerController::PlayerState::WaitInput ||
            !hero->_jumpingGaugeUI->isShown()) {
            return Hold();
        }
        const auto aim = static_cast<Autopilot::Aim>(Roll(5));
        Note(fmt::format("jump {}", EnumName(aim)));
        // The pilot gives up on a screen that covers the gauge; the monkey goes on from wherever it stopped.
        try {
            _pilot.Jump(aim, 1 + Roll(4));
        } catch (const Fault& fault) {
            Note(fmt::format("the pilot stopped: {}", fault.what()));
        }
    }

    void DragAnywhere() {
        const Vec2 from = AnyPixel();
        const Vec2 to = AnyPixel();
        Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
        Drag(from, to, Seconds(0.6f));
    }

    void PressBack() {
        Note("back");
        Back();
    }

    void LeaveAndComeBack() {
        const float seconds = Seconds(5);
        Note(fmt::format("away {:.1f}", seconds));
        Pause();
        Wait(seconds);
        Resume();
    }

    // Mostly forwards, by seconds to two days, and now and then by up to a day back.
    void ChangeClock() {
        constexpr float kDay = 24 * 3600;
        const float share = Share();
        const auto seconds = static_cast<double>(Roll(5) == 0 ? -share * kDay : share * share * share * 2 * kDay);
        Note(fmt::format("clock {:+.0f} s", seconds));
        engine().clock().Advance(seconds);
    }

    void Restart() {
        Note("restart");
        Quit();
        StartGame();
    }

    void ExpectNothingNegative() {
        for (const GameDataID id : {GameDataID::Gold, GameDataID::TimeTrialCount}) {
            EXPECT_GE(store().GetInt(EnumName(id)), 0) << EnumName(id) << "\n" << History();
        }
        for (int gem = 0; gem < kGemCount; ++gem) {
            EXPECT_GE(GameDataManager::GetTimeTrialGemCount(gem), 0) << "gem " << gem << "\n" << History();
        }
        if (engine().wantsToQuit()) Restart();
    }

    // Where the first mode's button takes a press; before the tutorial is done, at the hero's turn in it.
    bool IsAtLobby() {
        if (Scenes::Current() != "GameScene" || Time::Scale() == 0) return false;
        if (Store().GetInt(EnumName(GameDataID::IsTutorialClear)) == 1) return CanTap(kAdventure);
        const PlayerController* hero = PlayerController::_sharedInstance.get();
        const PixelRect picture = Screen::Picture();
        const PointerTarget* hit = PointerRouter::TargetAt(Vec2(picture.origin) + Vec2(picture.size) / 2.0f);
        return hero && hero->_jumpingGaugeUI->isShown() && hit && hit->node().name() == "RunTouchArea";
    }

    void GoHome() {
        Note("home");
        for (int step = 0; step < kMostStepsHome; ++step) {
            if (engine().wantsToQuit()) Restart();
            for (int frame = 0; frame < kFramesToSettle; ++frame, Step()) {
                if (IsAtLobby()) return;
            }
            // A screen that the back key cannot close, such as the slot machine, is left by its own buttons.
            if (step % 3 == 2) {
                PressATarget();
            } else {
                TakeAWayOut();
            }
        }
        if (const char* file = std::getenv("OSTRELA_MONKEY_PICTURE")) Picture().SavePng(file);
        ADD_FAILURE() << kMostStepsHome << " steps did not reach the lobby\n" << History();
        // A long session goes on to look for other faults.
        ++_strandings;
        Restart();
    }

    // Leaving the tutorial only starts it again.
    void TakeAWayOut() {
        const bool isInTutorial = Store().GetInt(EnumName(GameDataID::IsTutorialClear)) != 1;
        for (const std::string_view way : kWaysOut) {
            if (isInTutorial && way == kLeaveRun) continue;
            if (CanTap(way)) return Tap(way);
        }
        if (TryPickingAChest()) return;
        // Any question but the one that closes the game, which the back key answers.
        const Node* popup = FindTarget("PopupUIController._scriptText");
        if (popup && popup->isShown() && CanTap("PopupUIController._okButton")) {
            const std::string question = TextOf("PopupUIController._scriptText");
            if (question != Localized(kQuitQuestion) && !(isInTutorial && question == Localized(kExitQuestion))) {
                return Tap("PopupUIController._okButton");
            }
        }
        Back();
    }

    // While the shop's chests wait to be picked, nothing else takes a press; a player picks one that he can see.
    bool TryPickingAChest() {
        const Node* picking = FindTarget(kPickingChests);
        if (!picking || !picking->isShown()) return false;
        for (const std::string_view cover : kCovers) {
            const Node* node = FindTarget(cover);
            if (node && node->isShown()) return false;
        }
        const Node* chest = nullptr;
        engine().tree().ForEachComponent([&](Component& component) {
            if (!chest && dynamic_cast<ChestModel*>(&component) && component.node().isShown())
                chest = &component.node();
        });
        if (!chest) return false;
        Note(fmt::format("pick {}", chest->Path()));
        Press(CentrePixelOf(*chest));
        Release();
        return true;
    }

    TcpPeer _deaf;
    uint32_t _seed;
    std::mt19937 _random;
    Autopilot _pilot{*this};
    std::deque<std::string> _acts;
    int _strandings = 0;
};

TEST_P(Monkey, NeverCrashesLosesMoneyOrStrandsThePlayer) {
    Play(EnvironmentNumber("OSTRELA_MONKEY_MINUTES", kShortSessionSeconds / 60) * 60);
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<Start>& start) { return start.param.name; });

}  // namespace
}  // namespace ostrela
