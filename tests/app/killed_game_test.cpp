#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/temporary_directory.h"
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

// The real game, run by the driver in a process of its own, is killed at a random moment, again and again, on the same
// data directory.
class KilledGameTest : public testing::Test {
protected:
    static std::string DriverProgram() {
        return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ostrela-drive").string();
    }

    // Returns once the driver has been killed, or without a time once it has stopped by itself.
    void PlayAndKill(std::string_view script, std::optional<int> milliseconds) {
        const std::string scriptFile = _scratch.path() + "/script.txt";
        std::ofstream(scriptFile) << script;
        const std::string program = DriverProgram();
        const pid_t child = fork();
        if (child == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execl(program.c_str(), program.c_str(), "--data-dir", _data.path().c_str(), scriptFile.c_str(), nullptr);
            _exit(127);
        }
        if (milliseconds) {
            usleep(*milliseconds * 1000);
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 127) << program << " could not be started";
    }

    TemporaryDirectory _data;
    TemporaryDirectory _scratch;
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

}  // namespace
}  // namespace ostrela
