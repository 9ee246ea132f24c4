#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/storage/SaveFile.h"
#include "userdata/DicT.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"
#include "userdata/SaveData.h"
#include "userdata/StringSet.h"
#include "userdata/UserData.h"

namespace {

namespace J = UserData::RecordJson;

// One keyed entry as the player's records keep them (a factory, a manager, a quest, a purchase...).
class Entry : public UserData::UserData {
public:
    std::string key;
    int32_t level = 0;
    int32_t count = 0;
    int64_t ts = 0;
    bool flag = false;
    Tessary::BigNum value;

    void Copy(const IUserData* other) override { *this = ::UserData::RecordCast<Entry>(other); }
    void Init() override {}
    void SetStartData() override {}
    void SetEmptyData() override {}
    void WriteJson(nlohmann::ordered_json& out, ::UserData::JsonTarget t) const override {
        J::Write(out, "key", key, t), J::Write(out, "level", level, t), J::Write(out, "count", count, t);
        J::Write(out, "ts", ts, t), J::Write(out, "flag", flag, t), J::Write(out, "value", value, t);
    }
    void ReadJson(const nlohmann::ordered_json& in) override {
        J::Read(in, "key", key), J::Read(in, "level", level), J::Read(in, "count", count), J::Read(in, "ts", ts);
        J::Read(in, "flag", flag), J::Read(in, "value", value);
    }
};

// A record holding a keyed map of entries and a set of seen keys.
class LateRecord : public UserData::UserData {
public:
    ::UserData::DicT<std::shared_ptr<Entry>> entries;
    ::UserData::StringSet seen;
    int64_t stamp = 0;

    void Copy(const IUserData* other) override { *this = ::UserData::RecordCast<LateRecord>(other); }
    void Init() override {}
    void SetStartData() override {}
    void SetEmptyData() override {}
    void WriteJson(nlohmann::ordered_json& out, ::UserData::JsonTarget t) const override {
        J::Write(out, "entries", entries, t), J::Write(out, "seen", seen, t), J::Write(out, "stamp", stamp, t);
    }
    void ReadJson(const nlohmann::ordered_json& in) override {
        J::Read(in, "entries", entries), J::Read(in, "seen", seen), J::Read(in, "stamp", stamp);
    }
};

// The entries per record of a late-game player: every factory of several worlds, all managers and pets, the
// quests, purchases, passes and progress counters of many weeks.
constexpr int ENTRIES[16] = {4, 4, 20, 8, 30, 8, 80, 40, 100, 100, 60, 20, 6, 60, 6, 30};

class Handler : public UserData::SaveData::IDataHandler {
public:
    void InitSaveDataTag(const UserData::SaveData::AddTagDelegate& addTag) override {
        for (int i = 0; i < 16; ++i) addTag("Record" + std::to_string(i), UserData::RecordType::Of<LateRecord>("R"));
    }
    void InitSaveDataOnCreated(const std::string& tag, UserData::IUserData& record) override {
        auto& late = dynamic_cast<LateRecord&>(record);
        const int n = ENTRIES[std::stoi(tag.substr(6))];
        for (int i = 0; i < n; ++i) {
            auto e = std::make_shared<Entry>();
            e->key = tag + "_Item_" + std::to_string(i);
            e->level = 100 + i;
            e->count = i * 3;
            e->ts = INT64_C(1700000000000) + i * 1000;
            e->flag = i % 2 == 0;
            e->value = Tessary::BigNum(1.234567 + i, static_cast<uint32_t>(20 + i % 7));
            late.entries.Set(e->key, e);
            if (i % 3 == 0) late.seen.Add(e->key);
        }
    }
    void InitSaveDataOnLoaded(const UserData::SaveData::DataMap&) override {}
};

// The save folder on the same disk as a player's, so the flush to disk is measured too.
struct BenchFolder {
    BenchFolder() {
        folder = std::filesystem::current_path() / ("save-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        platform::SaveFile::SetFolder(folder);
    }
    ~BenchFolder() {
        platform::SaveFile::SetFolder({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

// One whole save pass of a late-game state: every record to JSON, framed, written, flushed and renamed.
void BM_SaveDataLateGameSave(benchmark::State& state) {
    BenchFolder folder;
    UserData::SaveData db;
    Handler handler;
    db.Open("bench", "v1", false, &handler);
    int64_t stamp = 0;
    for (auto _ : state) {
        dynamic_cast<LateRecord&>(*db["Record0"]).stamp = ++stamp;
        if (!db.SaveAll()) state.SkipWithError("the save failed");
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(folder.folder / "bench"));
}
BENCHMARK(BM_SaveDataLateGameSave)->Unit(benchmark::kMillisecond);

// Opening the same state: read, checked and every record parsed.
void BM_SaveDataLateGameLoad(benchmark::State& state) {
    BenchFolder folder;
    {
        UserData::SaveData db;
        Handler handler;
        db.Open("bench", "v1", false, &handler);
        db.SaveAll();
    }
    for (auto _ : state) {
        UserData::SaveData db;
        Handler handler;
        if (!db.Open("bench", "v1", false, &handler)) state.SkipWithError("the save did not load");
        benchmark::DoNotOptimize(db);
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(folder.folder / "bench"));
}
BENCHMARK(BM_SaveDataLateGameLoad)->Unit(benchmark::kMillisecond);

}  // namespace
