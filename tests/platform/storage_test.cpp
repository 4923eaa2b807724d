/*
 * Checks that preferences and saved files survive restarts, kills, full disks and read-only
 * folders. Risky cases run in a forked child, which reports through its exit status, and the
 * parent then reopens the same folder to see what was stored. Replacements for fsync and fdatasync
 * count the syncs, so a test can tell that data was pushed to the disk and not merely written. The
 * last tests cover settings, time text and case mapping.
 */
#include "support/engine_test.h"

#include "platform/core/strings.h"
#include "platform/storage/files.h"

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace ib::test {
namespace {

/// Syncs that reached the system since the start, of files and of folders: what lasts through a power cut.
std::atomic<int> fileSyncs, folderSyncs;

int countedSync(int handle, const char* name) {
    struct stat status {};
    // A handle that fstat() refuses is counted as neither.
    if (fstat(handle, &status) == 0) ++(S_ISDIR(status.st_mode) ? folderSyncs : fileSyncs);
    // RTLD_NEXT finds the definition after this program's own. Calling fsync() by name here would
    // come straight back to the replacement below and never end.
    const auto sync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, name));
    return sync(handle);
}

} // namespace
} // namespace ib::test

// These stand in for the system's own in this program, the store's library included, and hand on to them.
extern "C" int fsync(int handle) {
    return ib::test::countedSync(handle, "fsync");
}
extern "C" int fdatasync(int handle) {
    return ib::test::countedSync(handle, "fdatasync");
}

namespace ib::test {
namespace {

namespace fs = std::filesystem;

struct Storage : EngineTest {
    const fs::path file = folder.path() / "preferences.db";

    /// Runs `child` in a process of its own, on a closed data folder.
    pid_t forkGame(const std::function<bool()>& child) {
        // Closed before the fork, so parent and child don't share an open store.
        engine.reset();
        const pid_t id = fork();
        // _exit() skips destructors and exit handlers, so the child neither tears down the
        // parent's fixture nor runs the remaining tests.
        if (id == 0) _exit(child() ? 0 : 1);
        return id;
    }
    static int exitStatus(pid_t id) {
        // The raw wait status, not the exit code: 0 means a normal exit with 0, while an exit with
        // 1 gives 256. It stays -1 if waiting fails.
        int status = -1;
        waitpid(id, &status, 0);
        return status;
    }
};

TEST_F(Storage, OnlyFinishedFramesAreStored) {
    prefs().setInt("gold", 250);
    prefs().setFloat("volume", 0.1f);
    prefs().setText("name", "007");
    prefs().setText("gone", "soon");
    frames();
    prefs().remove("gone");
    frames();
    // No frame follows, so this change is lost at the restart and 250 remains.
    prefs().setInt("gold", 0);
    restart();
    EXPECT_EQ(prefs().getInt("gold"), 250);
    EXPECT_EQ(prefs().getFloat("volume"), 0.1f);
    EXPECT_EQ(prefs().getText("name"), "007");
    // The text "007" isn't read as a number; the default comes back.
    EXPECT_EQ(prefs().getInt("name", -1), -1);
    EXPECT_FALSE(prefs().has("gone"));
}

TEST_F(Storage, KilledProcessLeavesTheEndOfSomeFrame) {
    for (int kill = 0; kill < 20; ++kill) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        // The return type has to be spelled out: the loop never returns, so it would be deduced as
        // void and not fit the function type.
        const pid_t game = forkGame([&]() -> bool {
            engine.emplace(options);
            for (bool first = true;; first = false) {
                prefs().setInt("gold", prefs().getInt("gold") - 1);
                // The length alternates between 20,000 and 20,001, so this large value really
                // changes in each frame.
                prefs().setText("padding", std::string(20'000 + prefs().getInt("robots") % 2, 'x'));
                prefs().setInt("robots", prefs().getInt("robots") + 1);
                frames();
                if (first) close(started[1]);
            }
        });
        // The read below ends when no write end is left open. The parent must close its own first,
        // or it would wait for ever; the child closes its copy after its first frame.
        close(started[1]);
        char ignored;
        ASSERT_EQ(read(started[0], &ignored, 1), 0);
        close(started[0]);
        // From 0 to 13.3 ms over the twenty rounds, so that the kill lands at different points of
        // a frame.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * kill));
        ::kill(game, SIGKILL);
        exitStatus(game);

        restart();
        // Counts carry over from round to round and each child finishes at least one frame, so
        // after round 0 there is at least 1. A half-stored frame would show as gold and robots
        // that don't cancel out.
        ASSERT_GT(prefs().getInt("robots"), kill);
        ASSERT_EQ(prefs().getInt("gold"), -prefs().getInt("robots"));
    }
}

TEST_F(Storage, ACommitAndAReplacedFileAreOnTheDiskWhenTheyReturn) {
    prefs().setInt("gold", 1);
    frames();
    for (int gold = 2; gold < 5; ++gold) {
        const int before = fileSyncs;
        prefs().setInt("gold", gold);
        frames();
        EXPECT_GT(fileSyncs, before) << "a commit is synced";
    }
    const int files = fileSyncs, folders = folderSyncs;
    frames();
    EXPECT_EQ(fileSyncs, files) << "a frame without changes writes nothing";

    EXPECT_TRUE(replaceFile(folder.path() / "SaveFile.json", "{}"));
    EXPECT_EQ(fileSyncs, files + 1);
    EXPECT_EQ(folderSyncs, folders + 1) << "the rename is synced";
}

TEST_F(Storage, UnreadablePreferencesAreSetAsideEachTime) {
    for (const char* aside : {"preferences.db.bad", "preferences.db.bad2"}) {
        engine.reset();
        // Ends with the expected name, so the two contents differ and the second can't pass for
        // the first.
        const std::string garbage = std::string(4096, '?') + aside;
        replaceFile(file, garbage);
        restart();
        EXPECT_EQ(readFile(folder.path() / aside), garbage);
        EXPECT_THAT(prefs().takeSetAside(), testing::ElementsAre(folder.path() / aside));
        EXPECT_FALSE(prefs().isFailing());
    }
}

TEST_F(Storage, FullDiskIsReportedAndWhatWasPendingIsStoredLater) {
    const pid_t game = forkGame([&] {
        engine.emplace(options);
        // Exceeding the file size limit raises this signal, which by default kills the process;
        // ignored, it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered to one byte; the hard one stays unlimited so that the
        // child may raise it again.
        rlimit limit{1, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        prefs().setInt("gold", 7);
        frames(10);
        const bool reported = prefs().isFailing() && logged.count("Progress cannot be saved") == 1;
        limit.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &limit);
        // Nothing is set again here, so the 7 must be stored by a later attempt at the pending
        // change.
        wait(3);
        return reported && !prefs().isFailing();
    });
    EXPECT_EQ(exitStatus(game), 0);
    restart();
    EXPECT_EQ(prefs().getInt("gold"), 7);
}

TEST_F(Storage, ReadOnlyFolderIsReportedAndPlayGoesOnFromWhatIsStored) {
    prefs().setInt("gold", 7);
    frames();
    const pid_t game = forkGame([&] {
        fs::permissions(folder.path(), fs::perms(0555));
        // Root may write anywhere.
        constexpr uid_t kNobody = 65534;
        // Done after the permissions are changed, and in the child, because giving up root can't
        // be undone.
        if (getuid() == 0 && setuid(kNobody) != 0) return false;
        Preferences stored(file);
        stored.setInt("gold", stored.getInt("gold") + 1);
        stored.commit();
        return stored.isFailing() && stored.getInt("gold") == 8 && !replaceFile(folder.path() / "save", "x");
    });
    EXPECT_EQ(exitStatus(game), 0);
    // The folder must be writable again before it can be cleared away.
    fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST_F(Storage, PlayersSettingsOverrideTheDefaultsWhereTheyAreSound) {
    options.replacedAssets = {{"settings.json", R"({"host": "packaged", "period": 0.5})"}};
    // The host is sound and wins; the period is text where a number is wanted, so the packaged 0.5
    // stays and the key is logged.
    replaceFile(folder.path() / "settings.json", R"({"host": "mine", "period": "soon"})");
    restart();
    EXPECT_EQ(settings().text("host"), "mine");
    EXPECT_EQ(settings().number("period"), 0.5);
    EXPECT_TRUE(logged.contains("\"period\""));
}

TEST(DeviceTimeText, RoundTripsAndRefusesGarbage) {
    const auto noon = parseDeviceTime("2027-01-04T12:00:00Z");
    ASSERT_TRUE(noon);
    // 17:30 at five and a half hours ahead is 12:00 UTC, the same moment.
    EXPECT_EQ(parseDeviceTime("2027-01-04T17:30:00+05:30"), noon);
    EXPECT_EQ(parseDeviceTime(formatDeviceTime(*noon)), noon);
    for (const char* garbage : {"", "soon", "2027-02-30T10:00:00", "2027-01-04T25:00:00", "2027-01-04T10:00:00x"}) {
        EXPECT_FALSE(parseDeviceTime(garbage)) << garbage;
    }
}

TEST(Strings, CaseMappingCoversTheLanguagesAndSurvivesBrokenBytes) {
    EXPECT_EQ(toUpper("été Бой 🥊"), "ÉTÉ БОЙ 🥊");
    // The byte c3 opens a two-byte character that never comes, so it turns into the replacement
    // character.
    EXPECT_EQ(toLower("A\xc3"), "a\uFFFD");
}

} // namespace
} // namespace ib::test
