#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <random>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/constants.h"
#include "core/ui/chest_contents_line.h"
#include "driver/temporary_directory.h"
#include "lobby/chest_test.h"
#include "platform/net/json.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

constexpr int kRounds = 9;
// This round plays the tutorial to its end, so that those after it play runs.
constexpr int kWholeTutorialRound = 2;
constexpr int kLeastMilliseconds = 300;
constexpr int kMostMilliseconds = 2500;

constexpr std::string_view kTutorialScript = "jump 12\n";
constexpr std::string_view kRunScript =
    "until GameUIController._adventureModeButton\n"
    "wait 1\n"
    "tap GameUIController._adventureModeButton\n"
    "jump 400\n";

struct Progress {
    int64_t exp = 0;
    int waypoint = 0;
    int isTutorialClear = 0;

    static Progress Of(const SettingsStore& store) {
        const auto low = static_cast<uint32_t>(store.GetInt("PlayerExp_lowBits"));
        return {.exp = (int64_t{store.GetInt("PlayerExp_highBits")} << 32) | low,
                .waypoint = store.GetInt("WaypointPos"),
                .isTutorialClear = store.GetInt("IsTutorialClear")};
    }
};

// The real game, run by the driver in a process of its own on the data directory, with the script given in a file and
// any further options. What it prints goes to `output`, or nowhere. Its temporary directory is one of this object's,
// which goes with it, so that a killed driver leaves nothing behind elsewhere and the test can see what it left.
class DriverProcess {
public:
    DriverProcess(const std::string& dataDirectory, std::string_view script, std::vector<std::string> options = {},
                  int output = -1)
        : _temporary(_own.path() + "/temporary") {
        std::filesystem::create_directory(_temporary);
        std::ofstream(_own.path() + "/script.txt") << script;
        std::vector<std::string> arguments{Program(), "--data-dir", dataDirectory};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(_own.path() + "/script.txt");
        std::vector<std::string> environment = EnvironmentWith("TMPDIR", _temporary);
        // Made before the fork: the child may only call what is safe between a fork and an exec.
        const std::vector<char*> argv = Pointers(arguments);
        const std::vector<char*> envp = Pointers(environment);

        _pid = fork();
        if (_pid != 0) return;
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(output >= 0 ? output : quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }

    void Kill() const { kill(_pid, SIGKILL); }

    // Waits for it to end, and tells whether it could be started at all.
    bool Reap() const {
        int status = 0;
        waitpid(_pid, &status, 0);
        return !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
    }

    // The names of what it left in its temporary directory.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_temporary)) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

private:
    static std::string Program() {
        return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ostrela-drive").string();
    }

    static std::vector<std::string> EnvironmentWith(std::string_view name, std::string_view value) {
        const std::string prefix = fmt::format("{}=", name);
        std::vector<std::string> environment{prefix + std::string(value)};
        for (char** variable = environ; *variable; ++variable) {
            if (!std::string_view(*variable).starts_with(prefix)) environment.emplace_back(*variable);
        }
        return environment;
    }

    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        pointers.reserve(texts.size() + 1);
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    TemporaryDirectory _own;
    std::string _temporary;
    pid_t _pid = 0;
};

// The real game is killed at a random moment, again and again, on the same data directory.
class KilledGameTest : public testing::Test {
protected:
    // Returns once the driver has been killed, or without a time once it has stopped by itself.
    void PlayAndKill(std::string_view script, std::optional<int> milliseconds) {
        const DriverProcess driver(_data.path(), script);
        if (milliseconds) {
            usleep(*milliseconds * 1000);
            driver.Kill();
        }
        ASSERT_TRUE(driver.Reap()) << "the driver could not be started";
        EXPECT_THAT(driver.Leftovers(), testing::IsEmpty()) << "left in the driver's temporary directory";
    }

    TemporaryDirectory _data;
};

TEST_F(KilledGameTest, StartsAgainWithAllTheProgressThatItHadStored) {
    std::mt19937 random(7);
    Progress before;
    int64_t expAfterTutorial = 0;
    {
        SettingsStore store(_data.path());
        store.SetInt("IsRating", 1);
        store.SetInt("IsFirstPurchase", 1);
    }
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const int milliseconds = std::uniform_int_distribution(kLeastMilliseconds, kMostMilliseconds)(random);
        if (round == kWholeTutorialRound) {
            PlayAndKill(kTutorialScript, std::nullopt);
        } else {
            PlayAndKill(before.isTutorialClear ? kRunScript : kTutorialScript, milliseconds);
        }

        SettingsStore store(_data.path());
        EXPECT_EQ(store.TakeTrouble(), std::nullopt) << "the store was damaged";
        const Progress after = Progress::Of(store);
        EXPECT_GE(after.exp, before.exp);
        EXPECT_GE(after.isTutorialClear, before.isTutorialClear);
        if (after.isTutorialClear == before.isTutorialClear) {
            EXPECT_GE(after.waypoint, before.waypoint);
        }
        before = after;
        if (round == kWholeTutorialRound) expAfterTutorial = after.exp;
    }
    EXPECT_EQ(before.isTutorialClear, 1);
    EXPECT_GT(before.exp, expAfterTutorial) << "the runs were killed too soon to get anywhere";
}

constexpr ChestType kEveryChest[] = {ChestType::Small, ChestType::Large, ChestType::Great, ChestType::Epic};
constexpr std::string_view kToTheResult =
    "jump 1 miss\n"
    "until GameOverUIController._goToMainButton\n";

// From the start to a run of the mode that is selected, for a player past the tutorial who has no offer waiting.
std::string StartRunScript(std::string_view modeButton) {
    return fmt::format(
        "set IsTutorialClear 1\nset IsRating 1\nset IsFirstPurchase 1\n"
        "until GameUIController.{0}\nwait 1\ntap GameUIController.{0}\n",
        modeButton);
}

// A chest is the player's, and waits on the overlay for its tap, when the game is killed. Started again on the same
// data, the game must bring the same chests, pay what they would have paid, and take nothing twice.
class KilledAtTheChestTest : public ChestTest {
protected:
    static constexpr std::string_view kTapPrompt = "OpenChestUIController._tapPrompt";

    // The fixture's own store lies elsewhere, and is never opened while the killed game runs.
    KilledAtTheChestTest() { options().engine.dataDirectory = _data.path(); }

    // Plays the script in a driver of its own until a chest can be tapped, and kills it there. Returns the texts that
    // the script showed, and last the overlay's count of gold.
    std::vector<std::string> PlayAndKillAtTheTap(std::string_view script, std::vector<std::string> options = {}) {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const std::string wholeScript =
            fmt::format("{}until {}\nshow OpenChestUIController._goldText\nstate\nwait 600\n", script, kTapPrompt);
        const DriverProcess driver(_data.path(), wholeScript, std::move(options), pipeEnds[1]);
        close(pipeEnds[1]);
        std::vector<std::string> shown;
        std::string line;
        for (char letter = 0; read(pipeEnds[0], &letter, 1) == 1;) {
            if (letter != '\n') {
                line += letter;
                continue;
            }
            if (line.starts_with(R"({"scene")")) {
                driver.Kill();
                break;
            }
            shown.push_back(Json::Parse(line)["text"].text());
            line.clear();
        }
        close(pipeEnds[0]);
        EXPECT_TRUE(driver.Reap()) << "the driver could not be started";
        EXPECT_THAT(driver.Leftovers(), testing::IsEmpty()) << "left in the driver's temporary directory";
        EXPECT_FALSE(shown.empty()) << "the driver stopped before a chest waited for its tap";
        return shown;
    }

    // Starts the game again and opens all that the overlay brings, as a player would. Returns the chests in the order
    // in which they came, after checking that the gold and the pieces add up.
    std::vector<ChestType> OpenWhatComesAgain(std::string_view goldAtTheKill) {
        StartGame();
        Until(kTapPrompt);
        EXPECT_EQ(TextOf("OpenChestUIController._goldText"), goldAtTheKill);
        const int goldBefore = Gold();
        const int levelsBefore = TotalLevels();
        std::vector<ChestType> chests;
        _paid.clear();
        while (IsShown(kOverlay)) {
            WaitFor("a chest, or the lobby", [this] { return !IsShown(kOverlay) || IsShown(kTapPrompt); });
            if (!IsShown(kOverlay)) break;
            chests.push_back(KindInView());
            const int gold = Gold();
            TapOverlayChest();
            if (chests.back() == ChestType::Small) {
                WaitFor("the chest's gold", [&] { return Gold() != gold; });
                _paid.push_back(Gold() - gold);
            } else {
                CloseCard();
            }
        }
        EXPECT_EQ(Gold(), goldBefore + std::accumulate(_paid.begin(), _paid.end(), 0));
        EXPECT_EQ(TotalLevels(), levelsBefore + std::ranges::count_if(
                                                    chests, [](ChestType chest) { return chest != ChestType::Small; }));
        EXPECT_TRUE(CanTap(kAdventure)) << "the lobby is shown when the chests are open";
        EXPECT_EQ(TextOf("GameUIController._goldText"), std::to_string(Gold()));

        Quit();
        StartGame();
        Wait(1);
        EXPECT_FALSE(IsShown(kOverlay)) << "an opened chest came again";
        return chests;
    }

    // The first row of the list is the chest in view.
    ChestType KindInView() {
        const std::string name = TextOf("OpenChestUIController._earnedChestScrollRect/Viewport/Content");
        for (const ChestType chest : kEveryChest) {
            if (ChestName(chest) == name) return chest;
        }
        ADD_FAILURE() << "no chest is called " << name;
        return ChestType::Small;
    }

    TemporaryDirectory _data;
    // What each Small chest paid.
    std::vector<int> _paid;
};

TEST_F(KilledAtTheChestTest, TheChestsOfARunThatEndedInDeathAreKept) {
    const std::vector<std::string> shown = PlayAndKillAtTheTap(fmt::format("{}jump 30 event\njump 1 miss\n"
                                                                           "show PlayUIController._chestCountText[0]\n"
                                                                           "show PlayUIController._chestCountText[1]\n"
                                                                           "show PlayUIController._chestCountText[2]\n"
                                                                           "show PlayUIController._chestCountText[3]\n",
                                                                           StartRunScript("_adventureModeButton")),
                                                               {"--seed", "21"});
    ASSERT_EQ(shown.size(), 5u);
    const std::vector<ChestType> chests = OpenWhatComesAgain(shown.back());
    for (const ChestType chest : kEveryChest) {
        EXPECT_EQ(fmt::format("x{}", std::ranges::count(chests, chest)), shown[Index(chest)]) << ChestName(chest);
    }
    EXPECT_GE(_paid.size(), 2u) << "the run should have found several Small chests";
    for (const int paid : _paid) EXPECT_TRUE(paid >= 500 && paid <= 900 && paid % 10 == 0) << paid;
}

TEST_F(KilledAtTheChestTest, TheSmallChestOfAVideoPaysTheTutorialsRewardAfterAll) {
    const std::vector<std::string> shown =
        PlayAndKillAtTheTap(fmt::format("set IsTutorialClearStage 1\n{}{}tap GameOverUIController._freeGoldButton\n"
                                        "until ServiceScreen._closeButton\ntap ServiceScreen._closeButton\n",
                                        StartRunScript("_adventureModeButton"), kToTheResult));
    EXPECT_EQ(OpenWhatComesAgain(shown.back()), std::vector{ChestType::Small});
    EXPECT_EQ(_paid, std::vector{1200});
    EXPECT_EQ(store().GetInt(StoredKey::kIsTutorialClearStage), 0);
}

TEST_F(KilledAtTheChestTest, ALargeChestThatWasPaidForComes) {
    const std::vector<std::string> shown =
        PlayAndKillAtTheTap(fmt::format("set Gold 1500\n{}{}tap GameOverUIController._gachaButton\n",
                                        StartRunScript("_adventureModeButton"), kToTheResult));
    EXPECT_EQ(shown.back(), "500") << "its thousand taken once";
    EXPECT_EQ(OpenWhatComesAgain("500"), std::vector{ChestType::Large});
}

TEST_F(KilledAtTheChestTest, TheSeasonsRewardIsKeptThoughTheServerGivesItOnce) {
    const std::string level = fmt::format("set PlayerExp_lowBits {}\n", Constants::_requiredExp.at(4));
    const DriverProcess lastWeek(_data.path(),
                                 fmt::format("{}set SelectedMode 2\n{}jump 1\njump 1 miss\n"
                                             "until MyRecordUIController\nwait 1\n",
                                             level, StartRunScript("_timeTrialModeButton")),
                                 {"--clock", "2026-01-07 10:00:00"});
    ASSERT_TRUE(lastWeek.Reap());

    const std::vector<std::string> shown = PlayAndKillAtTheTap(
        "until GameUIController._timeTrialRewardButton\nwait 1\ntap GameUIController._timeTrialRewardButton\n"
        "tap TimeTrialRewardUIController._getRewardButton\n",
        {"--clock", "2026-01-14 10:00:00"});
    SetClock("2026-01-14 10:05:00");
    EXPECT_EQ(OpenWhatComesAgain(shown.back()), std::vector(5, ChestType::Epic)) << "the winner's five";
    EXPECT_FALSE(IsShown("GameUIController._timeTrialRewardNotiImage")) << "the reward was claimed once";
}

}  // namespace
}  // namespace ostrela
