/*
 * Checks that preferences, logs and the data directory survive full disks, kills, damaged files
 * and forked copies. FullDisk makes writes fail through a file size limit, and Fork and WaitFor
 * run code in a child process that can be killed or judged by its exit status. With a TestPlatform
 * the preferences are written by a worker thread, so those tests either poll with TickUntilSaved
 * or rely on a call that returns only when the file is written.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/storage/data_directory.h"
#include "playtest/moves.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "services/diagnostics/utils.h"
#include "support/test_game.h"

namespace bv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// While this lives, no file can grow past that size: to the writer, a disk that fills up half way.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. An ordinary process could not raise the hard one again,
        // and the destructor would fail to restore it.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

/// Runs the body in a forked process, which ends without any clean-up.
pid_t Fork(const Action& body) {
    const pid_t child = fork();
    if (child != 0) return child;
    body();
    // Skips destructors and exit handlers, so the child does not tear down or flush what it copied
    // from the test.
    _exit(0);
}

// Gives the raw status, which is 0 only for a child that ended by itself with code 0, not for one
// ended by a signal.
int WaitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

bool TickUntilSaved(TestPlatform& platform, std::string_view text) {
    for (int tries = 0; tries < 10'000; ++tries) {
        platform.Tick();
        if (platform.FileText("preferences.json").find(text) != std::string::npos) return true;
        // Ticks alone pass no real time, and the worker needs some to write. All the tries
        // together last at least 20 seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

TEST(Preferences, KeepValuesAndTypesAcrossRuns) {
    const TempDirectory folder;
    // Values that are easily lost in a text file: the smallest int, a whole float that must not
    // come back as an int, and text with a quote, a line break and a letter outside ASCII.
    const Preferences::Values values{{"int", INT32_MIN}, {"whole float", 3.f}, {"float", 0.36f}, {"text", "ä\"\n"}};
    {
        Preferences first(folder.File("p.json"));
        for (const auto& [key, value] : values) first.Set(key, value);
        first.SetInt("deleted", 1);
        first.Save();
        // No Save follows, yet the key must be missing on reading back, so the deletion has to
        // reach the disk by the time this object is gone.
        first.DeleteKey("deleted");
    }
    EXPECT_EQ(Preferences(folder.File("p.json")).All(), values);
}

TEST(Preferences, AValueOfTheWrongTypeReadsAsTheDefault) {
    const TempDirectory folder;
    // "huge" is 2^32 + 7, which would read as 7 if it were simply cut to 32 bits.
    folder.WriteFile("p.json",
                     R"({"text":"7","float":7.5,"huge":4294967303,"list":[7],"null":null,"bool":true,"ok":7})");
    const Preferences preferences(folder.File("p.json"));
    for (const char* key : {"text", "float", "huge", "list", "null", "bool"})
        EXPECT_EQ(preferences.GetInt(key, -1), -1) << key;
    EXPECT_EQ(preferences.GetInt("ok", -1), 7);
    EXPECT_EQ(preferences.GetString("ok", "none"), "none");
}

TEST(Preferences, ADamagedFileIsSetAsideAndTheLastGoodOneUsed) {
    TestEngine engine;
    const TempDirectory folder;
    int number = 0;
    // In turn: JSON cut short, an empty file, bytes that are not UTF-8, an array instead of an
    // object, and nesting deep enough to exhaust the stack of a recursive parser.
    for (const std::string& damage :
         {std::string(R"({"Level": 1)"), {}, {"\xff\xfe"}, {"[1]"}, std::string(100'000, '[')}) {
        {
            Preferences before(folder.File("p.json"));
            before.SetInt("Level", 10 + ++number);
            before.Save();
            // Set after the Save. In the first round 11 was saved and is expected back once the
            // file is damaged, not 99.
            before.SetInt("Level", 99);
        }
        folder.WriteFile("p.json", damage);
        EXPECT_EQ(Preferences(folder.File("p.json")).GetInt("Level"), 10 + number);
        // The damaged file is kept byte for byte under a number that rises each round, so earlier
        // ones are not overwritten.
        EXPECT_EQ(ReadFile(folder.File(fmt::format("p.json.damaged-{}", number))), damage);
        EXPECT_THAT(engine.TakeWarnings(), ElementsAre(HasSubstr("set aside")));
    }
}

TEST(Preferences, KillingTheProcessNeverCostsWhatWasSaved) {
    const TempDirectory folder;
    for (int round = 0; round < 25; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = Fork([&] {
            Preferences preferences(folder.File("p.json"));
            // Makes the file large, so that the kill has a better chance of falling in the middle
            // of a write.
            preferences.SetString("ballast", std::string(20'000, 'x'));
            for (int count = preferences.GetInt("count") + 1;; ++count) {
                preferences.SetInt("count", count);
                preferences.Save();
                // Reports a count only after its Save has returned, so a number read from the pipe
                // must already be on the disk.
                if (write(pipeEnds[1], &count, sizeof count) < 0) return;
            }
        });
        // The parent's copy of the writing end has to be closed, or the last reads would wait for
        // ever instead of seeing the end of the pipe.
        close(pipeEnds[1]);
        int saved = 0;
        ASSERT_GT(read(pipeEnds[0], &saved, sizeof saved), 0);
        // Moves the kill through the child's work, from no delay in the first round to 24 * 370 =
        // 8880 microseconds in the last.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(child, SIGKILL);
        WaitFor(child);
        while (read(pipeEnds[0], &saved, sizeof saved) > 0) continue;
        close(pipeEnds[0]);

        // Not an equality: the child may be killed after a Save but before it has reported it.
        EXPECT_GE(Preferences(folder.File("p.json")).GetInt("count"), saved);
        EXPECT_FALSE(std::filesystem::exists(folder.File("p.json.damaged-1")));
    }
}

TEST(PreferencesThread, AFullDiskLeavesTheOldFileWholeAndTheWriteIsTriedAgain) {
    TestPlatform platform;
    // Makes the file longer than the 2000 bytes allowed below, so that no rewrite of it can
    // succeed.
    Prefs().SetString("ballast", std::string(5000, 'x'));
    Prefs().Save();
    const std::string before = platform.FileText("preferences.json");
    {
        const FullDisk full(2000);
        Prefs().SetInt("Level", 8);
        platform.Tick();
        Prefs().Save();
    }
    EXPECT_EQ(platform.FileText("preferences.json"), before);
    // The tick and the Save both run under the limit, but just one warning may come of it.
    EXPECT_THAT(platform.TakeWarnings(), ElementsAre(HasSubstr("Could not save")));
    EXPECT_TRUE(TickUntilSaved(platform, "\"Level\": 8"));
}

TEST(PreferencesThread, AreSavedUnaskedAndAtOnceOnAPauseOrAForcedCrash) {
    TestPlatform platform;
    Prefs().SetInt("unasked", 1);
    EXPECT_TRUE(TickUntilSaved(platform, "unasked"));

    Prefs().SetInt("paused", 1);
    Engine::Current().Pause();
    // Read without a tick or a wait in between, so the pause itself must have finished the write.
    EXPECT_THAT(platform.FileText("preferences.json"), HasSubstr("paused"));

    Prefs().SetInt("crashed", 1);
    EXPECT_THROW(Utils::LogAndCrash(std::runtime_error("")), std::exception);
    EXPECT_EQ(platform.Crashes(), 1);
    EXPECT_THAT(platform.FileText("preferences.json"), HasSubstr("crashed"));
    EXPECT_THAT(platform.FileText("log.txt"), HasSubstr("error: Unknown error"));
    EXPECT_THAT(platform.TakeErrors(), ElementsAre("Unknown error"));
}

TEST(DataDirectory, IsRefusedWhenHeldOrUnusable) {
    const TempDirectory folder;
    {
        const DataDirectory held(folder.File("a/b"));
        EXPECT_THAT([&] { DataDirectory second(folder.File("a/b")); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    }
    // The same folder can be taken again as soon as its holder is gone.
    EXPECT_NO_THROW(DataDirectory again(folder.File("a/b")));
    folder.WriteFile("file", "");
    EXPECT_THAT([&] { DataDirectory onFile(folder.File("file")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("--data-dir")));
}

TEST(DataDirectory, AReadOnlyCopyWritesNothingAndWaitsForNoWorker) {
    TestPlatform platform;
    Prefs().SetInt("Level", 2);
    platform.Tick();  // a write is under way
#ifdef __SANITIZE_ADDRESS__
    Prefs().Save();  // this allocator's locks stay shut in a copy made while a thread holds them
#endif
    // A fork copies only the calling thread. The child has no worker to finish the write under
    // way, and waiting for one would hang.
    const pid_t child = Fork([&] {
        // Ends a child that hangs, which then shows as a status other than 0.
        alarm(60);
        // Must come before the calls below, each of which could otherwise write to the files of
        // the parent.
        DataDirectory::SetReadOnlyCopy();
        Prefs().SetInt("ghost", 1);
        Log::Info("ghost");
        platform.StartServices();
        Engine::Current().Pause();
    });
    EXPECT_EQ(WaitFor(child), 0);
    Prefs().Save();
    EXPECT_THAT(platform.FileText("preferences.json") + platform.FileText("log.txt"), Not(HasSubstr("ghost")));
    EXPECT_EQ(platform.FileText("analytics.jsonl"), "");
}

// The bot's trials hold up this process's ticks, for seconds at a drum, while a kill can come at any moment.
TEST(PreferencesThread, WhatTheGameShowsIsOnTheDiskWhileTheBotTriesAMove) {
    const TempDirectory folder;
    SessionOptions options{.preferences = {{"GDPRSigned", 1}}};
    options.game.platform.dataDirectory = folder.File();
    Session game(options);
    RunScript(game, "bot start\nwait 1");
    // No tick or Save follows, so TryMove itself must see to it that the value is on the disk.
    Prefs().SetInt("Currency", 4321);  // as the last tick paid out
    TryMove(game, 20);
    EXPECT_THAT(folder.FileText("preferences.json"), HasSubstr("\"Currency\": 4321"));
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(AppendLine, KeepsWholeLinesWithinTheCap) {
    const TempDirectory folder;
    for (int line = 100; line < 110; ++line) AppendLine(folder.File("log"), std::to_string(line), 16);
    EXPECT_EQ(folder.FileText("log.old"), "104\n105\n106\n107\n");
    {
        // The log holds 8 bytes, so only 2 of the next 4 fit. That partial line must not remain,
        // as the check after this block shows.
        const FullDisk full(10);
        EXPECT_THROW(AppendLine(folder.File("log"), "110", 16), std::system_error);
    }
    EXPECT_EQ(folder.FileText("log"), "108\n109\n");
}

}  // namespace
}  // namespace bv
