/*
 * The tests open the settings store on a scratch directory, harm the file or the process that
 * writes it, and then open the store again to see what survived. Harm that would cripple the test
 * process itself, such as a file size limit or a lost capability, is done in a forked child that
 * answers through its exit status. One store at a time may hold the directory, so scopes and
 * temporaries close one before the next opens.
 */
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/text/localization_manager.h"
#include "driver/autopilot.h"
#include "platform/base/fault.h"
#include "platform/scene/scenes.h"
#include "support/game_test.h"

namespace ostrela {
namespace {

class SettingsStoreTest : public GameTest {
protected:
    std::string directory() { return options().engine.dataDirectory; }

    // The disk is full for this process once no file may grow.
    static void LimitFiles(rlim_t bytes) {
        // The soft limit alone is lowered. With the hard limit left at infinity, a later call can
        // raise it again, which is how the tests make room on the disk.
        const rlimit limit{bytes, RLIM_INFINITY};
        // By default this signal would kill the process. Ignored, it lets the write fail with an
        // error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    // Root is refused a write that the permissions forbid only without the capability that overrides them. The one
    // that lets it search and read anywhere is kept, so that it still reaches a directory wherever it could make one,
    // as another user might not. It goes from the permitted set too, so that nothing raises it again.
    static bool RefuseForbiddenWrites() {
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
        if (syscall(SYS_capget, &header, sets.data()) != 0) return false;
        // Version 3 spreads the capabilities over two 32-bit words: one macro picks the word, the
        // other the bit. For a user without the capability this changes nothing.
        sets[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        sets[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].permitted &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        return syscall(SYS_capset, &header, sets.data()) == 0;
    }

    // Runs the checks in a child process, which they may cripple. They return whether they held.
    static bool HoldsInChild(const std::function<bool()>& checks) {
        const pid_t child = fork();
        if (child == 0) {
            bool holds = false;
            try {
                holds = checks();
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
            }
            // _exit skips the exit handlers and static destructors inherited from the test
            // process. A failed expectation in the child would not reach the parent either, which
            // is why the checks return a bool.
            _exit(holds ? 0 : 1);
        }
        // Starting at 1, the status counts as a failure if waitpid does not fill it in. A child
        // killed by a signal gives a nonzero status too.
        int status = 1;
        waitpid(child, &status, 0);
        return status == 0;
    }
};

TEST_F(SettingsStoreTest, ValuesKeepTheirKindAndASecondGameIsRefused) {
    {
        SettingsStore first(directory());
        first.SetInt("int", -7);
        first.SetFloat("float", 3);
        first.SetText("text'); --", "12");
        EXPECT_THAT([&] { SettingsStore second(directory()); },
                    testing::ThrowsMessage<Fault>(testing::HasSubstr("already running")));
        // The exception has to undo the group, so "int" is still -7 when read back, and it must
        // pass through to the caller. The store has to accept further writes afterwards.
        EXPECT_THROW(first.WriteTogether([&] {
            first.SetInt("int", 1);
            throw Fault("half way");
        }),
                     Fault);
        first.SetInt("later", 1);
    }
    const SettingsStore again(directory());
    EXPECT_EQ(again.GetInt("int"), -7);
    EXPECT_EQ(again.GetFloat("float"), 3);
    EXPECT_EQ(again.GetText("text'); --"), "12");
    // A value read as another kind yields the caller's default and is not converted.
    EXPECT_EQ(again.GetInt("float", 5), 5);
    EXPECT_EQ(again.GetInt("text'); --", 5), 5);
    EXPECT_EQ(again.GetText("int", "none"), "none");
}

TEST_F(SettingsStoreTest, AKilledWriterLosesNothingThatHadReturnedAndNeverHalfAGroup) {
    for (int round = 0; round < 25; ++round) {
        int acknowledged[2];
        ASSERT_EQ(pipe(acknowledged), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            SettingsStore store(directory());
            // Counting resumes from what the last round left, so the numbers keep rising over the
            // rounds.
            for (int count = store.GetInt("a") + 1;; ++count) {
                store.WriteTogether([&] {
                    store.SetInt("a", count);
                    store.SetText("padding", std::string(5000, static_cast<char>('a' + count % 26)));
                    store.SetInt("z", count);
                });
                if (write(acknowledged[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // While the parent held this end open, the draining loop below would never see the end of
        // the pipe.
        close(acknowledged[1]);
        int lastReturned = 0;
        ASSERT_GT(read(acknowledged[0], &lastReturned, sizeof lastReturned), 0);
        // The delay grows from 0 to 24 * 731 = 17544 microseconds, so the kill lands at different
        // points of the writer's work.
        usleep(round * 731);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(acknowledged[0], &lastReturned, sizeof lastReturned) > 0) continue;
        close(acknowledged[0]);

        const SettingsStore store(directory());
        // The stored count may be ahead of the last one acknowledged, because the kill can fall
        // between the commit and the write to the pipe. It may not be behind. Equal "a" and "z"
        // show that the group was written whole.
        EXPECT_GE(store.GetInt("a"), lastReturned);
        EXPECT_EQ(store.GetInt("a"), store.GetInt("z"));
    }
}

TEST_F(SettingsStoreTest, GarbageIsSetAsideEachTimeAndTheGameStillStarts) {
    ExpectErrorsInLog();
    for (const std::string aside : {"settings.db.damaged", "settings.db.damaged-2"}) {
        // The text has no white space, so that reading it back with >> yields the whole file. The
        // name at its start makes the two rounds differ.
        const std::string garbage = aside + std::string(5000, '?');
        std::ofstream(directory() + "/settings.db") << garbage;
        WaitFor("the game scene", [] { return Scenes::Current() == "GameScene"; });
        store().SetInt("fresh", 1);
        Quit();
        EXPECT_EQ(SettingsStore(directory()).GetInt("fresh"), 1);
        std::string kept;
        std::ifstream(directory() + "/" + aside) >> kept;
        EXPECT_EQ(kept, garbage);
    }
}

// SQLite would take an emptied file for a new one. The store leaves no empty file of its own, also when the disk is
// full from the first start, so the next start that finds one tells the player.
TEST_F(SettingsStoreTest, AnEmptiedFileIsSetAsideButAFullDiskLeavesNone) {
    ExpectErrorsInLog();
    EXPECT_TRUE(HoldsInChild([&] {
        LimitFiles(0);
        SettingsStore store(directory());
        store.SetInt("whileFull", 1);
        return store.TakeTrouble() == SettingsStore::Trouble::Unwritable;
    }));
    {
        SettingsStore store(directory());
        EXPECT_EQ(store.TakeTrouble(), std::nullopt);
        store.SetInt("kept", 1);
    }
    std::ofstream(directory() + "/settings.db", std::ios::trunc).close();
    SettingsStore store(directory());
    EXPECT_EQ(store.TakeTrouble(), SettingsStore::Trouble::Damaged);
    EXPECT_TRUE(std::filesystem::exists(directory() + "/settings.db.damaged"));
}

TEST_F(SettingsStoreTest, AFullDiskIsReportedOnceAndCaughtUpWithLater) {
    SettingsStore(directory()).SetInt("old", 1);
    EXPECT_TRUE(HoldsInChild([&] {
        SettingsStore store(directory());
        LimitFiles(0);
        store.SetInt("whileFull", 2);
        store.SetInt("whileFull", 3);
        // The first call hands over the trouble and clears it, so the second finds nothing,
        // although two writes had failed.
        const bool isToldOnce = store.TakeTrouble() == SettingsStore::Trouble::Unwritable && !store.TakeTrouble();
        LimitFiles(RLIM_INFINITY);
        store.SetInt("after", 4);
        return isToldOnce;
    }));
    // The child never closed the file, so its writes are still in the log when the disk is full from the start.
    EXPECT_TRUE(HoldsInChild([&] {
        LimitFiles(0);
        const SettingsStore store(directory());
        return store.GetInt("old") == 1 && store.GetInt("whileFull") == 3 && store.GetInt("after") == 4;
    }));
    EXPECT_EQ(SettingsStore(directory()).GetInt("whileFull"), 3);
}

TEST_F(SettingsStoreTest, AGameOnAFullDiskTellsThePlayerOnceAndSavesHisRunOnceThereIsRoom) {
    {
        SettingsStore store(directory());
        for (const char* key : {"IsTutorialClear", "IsRating", "IsFirstPurchase"}) store.SetInt(key, 1);
        store.SetInt("Gold", 500);
    }
    EXPECT_TRUE(HoldsInChild([&] {
        LimitFiles(0);
        StartGame();
        Until("PopupUIController");
        const bool isTold = TextOf("PopupUIController._scriptText") == Localized("POPUP_STORAGE_UNWRITABLE");
        Back();
        Tap("GameUIController._adventureModeButton");
        Autopilot pilot(*this);
        pilot.Jump(Autopilot::Aim::Fatality, 12);
        // This is read while the disk is still full, so it shows that the running game sees values
        // not yet on disk.
        const int exp = Store().GetInt("PlayerExp_lowBits");
        LimitFiles(RLIM_INFINITY);
        pilot.Jump(Autopilot::Aim::Fatality, 1);
        Wait(2);
        return isTold && !IsShown("PopupUIController") && exp > 0 && Store().GetInt("WaypointPos") >= 10;
    }));
    const SettingsStore store(directory());
    EXPECT_EQ(store.GetInt("Gold"), 500);
    EXPECT_GE(store.GetInt("WaypointPos"), 10) << "what was earned on the full disk is written once there is room";
    EXPECT_GT(store.GetInt("PlayerExp_lowBits"), 0);
}

TEST_F(SettingsStoreTest, AReadOnlyDirectoryIsStillRead) {
    using std::filesystem::perms;
    SettingsStore(directory()).SetInt("old", 1);
    std::filesystem::permissions(directory() + "/settings.db", perms(0444));
    std::filesystem::permissions(directory(), perms(0555));
    EXPECT_TRUE(HoldsInChild([&] {
        // A dropped capability cannot be regained, so this has to happen in the child.
        if (!RefuseForbiddenWrites()) return false;
        SettingsStore store(directory());
        store.SetInt("new", 2);
        return store.GetInt("old") == 1 && store.GetInt("new") == 2 &&
               store.TakeTrouble() == SettingsStore::Trouble::Unwritable;
    }));
    // The directory must be writable again before its contents can be removed.
    std::filesystem::permissions(directory(), perms::owner_all);
}

}  // namespace
}  // namespace ostrela
