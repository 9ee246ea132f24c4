#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>

#include "support/SampleRecord.h"
#include "support/SaveFolder.h"
#include "userdata/SaveData.h"

using testsupport::SampleRecord;
using UserData::IUserData;
using UserData::RecordType;
using UserData::SaveData;

namespace {

constexpr int KILLS = 300;
constexpr auto TIME_LIMIT = std::chrono::seconds(60);

// Sixteen records of some size, each stamped with the number of the state they belong to.
class Handler : public SaveData::IDataHandler {
public:
    void InitSaveDataTag(const SaveData::AddTagDelegate& addTag) override {
        for (int i = 0; i < 16; ++i) addTag("R" + std::to_string(i), RecordType::Of<SampleRecord>("SampleRecord"));
    }
    void InitSaveDataOnCreated(const std::string&, IUserData& record) override {
        auto& r = dynamic_cast<SampleRecord&>(record);
        for (int k = 0; k < 40; ++k) r.counts.Set("counter_" + std::to_string(k), k);
    }
    void InitSaveDataOnLoaded(const SaveData::DataMap&) override {}
};

// The state number every record holds, or -1 when the records disagree (a mix of two states).
int64_t StateOf(SaveData& db) {
    int64_t state = -2;
    for (const auto& tag : db.keys()) {
        const auto record = db[tag];
        if (!record) continue;
        const auto ts = dynamic_cast<SampleRecord&>(*record).ts;
        if (state == -2) state = ts;
        if (ts != state) return -1;
    }
    return state;
}

void SetState(SaveData& db, int64_t state) {
    for (const auto& tag : db.keys()) {
        if (const auto record = db[tag]) dynamic_cast<SampleRecord&>(*record).ts = state;
    }
}

// The child: saves state after state, reporting each committed one on the pipe, until it is killed.
[[noreturn]] void SaveForever(int report) {
    SaveData db;
    Handler handler;
    db.Open("crash", "v1", false, &handler);
    for (int64_t state = StateOf(db) + 1;; ++state) {
        SetState(db, state);
        if (!db.SaveAll()) _exit(2);
        if (::write(report, &state, sizeof state) != sizeof state) _exit(3);
    }
}

}  // namespace

// A process killed at any moment of a save leaves a file that loads as the last committed state or the one that
// was being written, never as a mix of both or as nothing.
TEST(SaveCrashTest, AKilledSaveLeavesTheLastStateOrTheOneBefore) {
    testsupport::SaveFolder folder;
    std::mt19937 random(23);
    const auto start = std::chrono::steady_clock::now();
    int64_t committed = 0;  // a new file reads as state 0 everywhere
    int kills = 0;
    for (; kills < KILLS && std::chrono::steady_clock::now() - start < TIME_LIMIT; ++kills) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            SaveForever(fds[1]);
        }
        ::close(fds[1]);

        // Let it commit a few states, then kill it somewhere inside the next one.
        const int waitFor = std::uniform_int_distribution<int>(0, 3)(random);
        int64_t reported = 0;
        for (int n = 0; n < waitFor && ::read(fds[0], &reported, sizeof reported) == sizeof reported; ++n) {
            committed = reported;
        }
        volatile uint64_t spin = 0;
        const auto spins = std::uniform_int_distribution<uint64_t>(0, 400000)(random);
        for (uint64_t i = 0; i < spins; ++i) spin = spin + 1;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own: " << status;
        while (::read(fds[0], &reported, sizeof reported) == sizeof reported) committed = reported;
        ::close(fds[0]);

        SaveData db;
        Handler handler;
        db.Open("crash", "v1", false, &handler);
        const int64_t state = StateOf(db);
        ASSERT_TRUE(state == committed || state == committed + 1)
            << "kill " << kills << ": loaded state " << state << ", last committed " << committed;
        committed = state;
    }
    EXPECT_GE(kills, 20);
    std::printf("%d kills, %lld states saved\n", kills, static_cast<long long>(committed));
}
