// Any bytes as the save file, and any text as the whole-state import. The first byte picks the case:
//   0: the bytes are the save file, a good backup beside it;  1: the bytes are the save file, no backup;
//   2: the bytes are a whole-state JSON imported into a live state.
// A file loads as itself, as the backup, or as a new player with the file moved aside; an import either reads
// whole or leaves the live state as it was. Never a crash.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/SaveFileFrame.h"
#include "platform/storage/SaveFileWriter.h"
#include "userdata/DicInt.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"
#include "userdata/SaveData.h"
#include "userdata/StringSet.h"
#include "userdata/UserData.h"
#include "userdata/UserDataCore.h"

namespace {

namespace J = UserData::RecordJson;

// A record inside a record: FuzzRecord holds it by shared pointer, so a save can have one object
// nested in another. In a new FuzzRecord that pointer is null.
class FuzzChild : public UserData::UserData {
public:
    int32_t hits = 0;
    void Copy(const IUserData* other) override { *this = ::UserData::RecordCast<FuzzChild>(other); }
    void Init() override { hits = 0; }
    void SetStartData() override {}
    void SetEmptyData() override {}
    void WriteJson(nlohmann::ordered_json& out, ::UserData::JsonTarget t) const override {
        J::Write(out, "hits", hits, t);
    }
    void ReadJson(const nlohmann::ordered_json& in) override { J::Read(in, "hits", hits); }
};

// The record type behind each tag in both the file and the import case, with fields of many kinds.
// A key must be spelled the same in WriteJson and ReadJson; otherwise a value would be written but
// not read back, and the comparison of states at the end of FuzzFile would abort.
class FuzzRecord : public UserData::UserData {
public:
    int32_t level = 1;
    int64_t ts = 0;
    bool flag = false;
    std::string name;
    std::optional<std::string> note;
    Tessary::BigNum money;
    ::UserData::StringSet seen;
    std::vector<int32_t> list;
    ::UserData::DicInt counts;
    std::shared_ptr<FuzzChild> child;

    void Copy(const IUserData* other) override { *this = ::UserData::RecordCast<FuzzRecord>(other); }
    // Assigning a new object leaves the member initialisers as the one list of defaults, so a new
    // field needs no line here. Afterwards level is 1 and child is null.
    void Init() override { *this = FuzzRecord(); }
    void SetStartData() override { level = 10; }
    void SetEmptyData() override {}
    void WriteJson(nlohmann::ordered_json& out, ::UserData::JsonTarget t) const override {
        J::Write(out, "level", level, t), J::Write(out, "ts", ts, t), J::Write(out, "flag", flag, t);
        J::Write(out, "name", name, t), J::Write(out, "note", note, t), J::Write(out, "money", money, t);
        J::Write(out, "seen", seen, t), J::Write(out, "list", list, t), J::Write(out, "counts", counts, t);
        J::Write(out, "child", child, t);
    }
    void ReadJson(const nlohmann::ordered_json& in) override {
        J::Read(in, "level", level), J::Read(in, "ts", ts), J::Read(in, "flag", flag), J::Read(in, "name", name);
        J::Read(in, "note", note), J::Read(in, "money", money), J::Read(in, "seen", seen), J::Read(in, "list", list);
        J::Read(in, "counts", counts), J::Read(in, "child", child);
    }
};

class Handler : public UserData::SaveData::IDataHandler {
public:
    void InitSaveDataTag(const UserData::SaveData::AddTagDelegate& addTag) override {
        // GoodBackup looks up tag "B" and dereferences the result, so that tag has to stay in this
        // list.
        for (const char* tag : {"A", "B", "C"}) addTag(tag, UserData::RecordType::Of<FuzzRecord>("FuzzRecord"));
    }
    void InitSaveDataOnCreated(const std::string&, UserData::IUserData& record) override {
        // Init must come first because it replaces the whole record: level goes to 1 and then to
        // 10. The other way round, the start value would be lost.
        record.Init();
        record.SetStartData();
    }
    void InitSaveDataOnLoaded(const UserData::SaveData::DataMap& map) override {
        for (const auto& [tag, record] : map) {
            if (record) record->OnLoaded();
        }
    }
};

// The abort is what the fuzzer reports as a crash. Unlike assert, it still works in a build with
// NDEBUG.
void Check(bool ok) {
    if (!ok) std::abort();
}

// The first call also points SaveFile at the new folder and silences the log; later calls just
// return the path. It therefore has to run before anything touches a save file.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "scrapline-fuzz-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so the pattern is the
        // real folder path only after this call.
        Check(::mkdtemp(pattern.data()) != nullptr);
        platform::SaveFile::SetFolder(pattern);
        platform::Debug::SetSink([](const platform::LogLine&) {});
        // The handler asks SaveFile for the path because atexit takes a plain function, which can
        // capture nothing. The static path is no substitute: it is fully built after this
        // registration, so it is destroyed before the handler runs.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(platform::SaveFile::Folder(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// Joins the JSON of the records in key order, so that two stores can be compared as text. A tag
// without a record adds nothing.
std::string StateText(UserData::SaveData& db) {
    std::string out;
    for (const auto& tag : db.keys()) {
        if (const auto record = db[tag]) out += UserData::SaveData::ToJson(*record);
    }
    return out;
}

// A good file with one known state, as the backup.
std::string GoodBackup() {
    UserData::SaveData db;
    Handler handler;
    db.Open("fuzz", "v1", false, &handler);
    // The name sets this state apart from a new player's, so a load that fell back to a new player
    // cannot pass for one that read the backup.
    dynamic_cast<FuzzRecord&>(*db["B"]).name = "backup";
    Check(db.SaveAll());
    const std::string state = StateText(db);
    // Moving the saved file away leaves the main name free for the fuzzed bytes.
    std::filesystem::rename(Folder() / "fuzz", Folder() / "fuzz.bak");
    return state;
}

void FuzzFile(const std::string& bytes, bool withBackup) {
    platform::SaveFile::Delete("fuzz");
    platform::SaveFile::Delete("fuzz.unreadable");
    // The backup has to be made before the bytes are written, because GoodBackup saves under the
    // same main name and then moves that file.
    const std::string backup = withBackup ? GoodBackup() : std::string();
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // Open reads it.
    std::ofstream(Folder() / "fuzz", std::ios::binary | std::ios::trunc) << bytes;

    UserData::SaveData db;
    Handler handler;
    if (db.Open("fuzz", "v1", false, &handler)) {
        // Loaded: the bytes were a sound file (its records are whatever it holds), or the backup was read.
        Check(platform::SaveFileFrame::Decode(bytes).has_value() || StateText(db) == backup);
    } else {
        // A refused load must leave no file under the main name, so that the save below starts
        // clear of the bad bytes.
        Check(!platform::SaveFile::Exists("fuzz"));
    }
    // Whatever was loaded saves and loads again as itself.
    const std::string state = StateText(db);
    Check(db.SaveAll());
    // A second store with its own handler can match the state only by way of the file.
    UserData::SaveData again;
    Handler other;
    Check(again.Open("fuzz", "v1", false, &other));
    Check(StateText(again) == state);
    // Removes the backup and any file moved aside, so one input cannot affect the next.
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) std::filesystem::remove(entry.path());
}

void FuzzImport(const std::string& text) {
    UserData::UserDataCore core;
    for (const char* tag : {"A", "B"}) {
        auto record = std::make_shared<FuzzRecord>();
        // The name differs from the default empty one, so an import that failed after resetting a
        // record would show in the comparison.
        record->name = "live";
        core.datas.Set(tag, record);
        core.types.Set(tag, UserData::RecordType::Of<FuzzRecord>("FuzzRecord"));
    }
    const std::string before = core.ToJson();
    bool read = true;
    try {
        core.FromJson(text);
    } catch (const std::exception&) {
        // A refused text is a normal outcome, but only as a std::exception; anything else thrown
        // would leave this function and end the run.
        read = false;
    }
    if (!read) Check(core.ToJson() == before);
    Check(!core.ToJson().empty());
    // This call stands outside the try block, so it has to answer a bad text with an empty result;
    // an exception here counts as a crash.
    auto detached = UserData::UserDataCore::FromJsonToCore(text);
    if (detached) Check(!detached->ToJson().empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no case byte, and size - 1 would wrap round to a huge length. An input of
    // exactly 1,048,576 bytes is still taken.
    if (size == 0 || size > (1u << 20)) return 0;
    Folder();
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    // For a seed written by hand, the characters '0', '1' and '2' (48, 49, 50) give 0, 1 and 2. An
    // input of one byte runs its case with an empty text.
    switch (data[0] % 3) {
        case 0:
            FuzzFile(rest, true);
            break;
        case 1:
            FuzzFile(rest, false);
            break;
        default:
            FuzzImport(rest);
            break;
    }
    return 0;
}
