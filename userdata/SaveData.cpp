/*
 * Loads and saves a set of tagged records as one file of JSON texts. Open registers the tags
 * through the handler, compares the stored version with the expected one, and then either loads
 * the records or sets the file aside and starts with new ones. tagSeq fixes the order of reading
 * and writing; without tag access a text is matched to its record by position alone. SaveAll
 * commits only after the last text is written. A record that cannot be converted becomes an empty
 * text or a null pointer, which the callers check.
 */
#include "userdata/SaveData.h"

#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Tessary/Log/LogEx.h"
#include "platform/engine/Time.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/SaveFileReader.h"
#include "platform/storage/SaveFileWriter.h"

namespace UserData {
namespace {

// Guards only the test-and-set of a file's in-progress flag; never held while writing.
std::mutex& SaveLock() {
    static std::mutex lock;
    return lock;
}

// A stored version names the file it is moved to, so only plain name characters of it are kept.
std::string VersionForName(const std::optional<std::string>& version) {
    // No version and an empty one share this name; the prefix added below keeps a stored text of
    // "unreadable" apart from it.
    if (!version || version->empty()) return "unreadable";
    std::string out;
    for (const char c : *version) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
                           c == '-' || c == '.';
        // Any other byte becomes an underscore: "1.2/b" ends up as "version-1.2_b".
        out.push_back(plain ? c : '_');
        // The cap counts the version's own characters, so with its prefix the result is at most 48
        // long.
        if (out.size() == 40) break;
    }
    return "version-" + out;
}

}  // namespace

bool SaveData::Open(const std::string& filename, const std::string& version, bool tagMode, IDataHandler* handler) {
    Init(filename, version, tagMode, handler);
    // Both values describe the latest Open, so those of an earlier one are cleared before any file
    // is touched.
    asideName.clear();
    failing = false;
    if (platform::SaveFile::IsBlocked(fileName)) MoveBlockerAside();
    if (platform::SaveFile::Exists(fileName)) {
        if (CheckVersion()) {
            L("Open and Load File - " + fileName);
            LoadAll();
            return true;
        }
        // CheckVersion has set storedVersion in the test above, and it supplies the new name.
        MoveAside(storedVersion);
    } else {
        RemoveData();
    }
    L("Open New File - " + fileName);
    InitOnCreated();
    return false;
}

void SaveData::Init(const std::string& filename, const std::string& version, bool tagMode, IDataHandler* handler) {
    fileName = filename;
    formatVersion = version;
    tagAccessMode = tagMode;
    dataHandler = handler;
    timeLastSaved = 0;
    typeMap.Clear();
    dataMap.Clear();
    tagSeq.clear();
    versionText.reset();
    // The version goes first because LoadVersion takes the first string when tags are not used. It
    // has no creator, so code that builds records has to branch on this tag.
    AddTag(VERSION_TAG, RecordType{"string", nullptr});
    if (dataHandler) {
        dataHandler->InitSaveDataTag([this](const std::string& tag, RecordType type) { AddTag(tag, std::move(type)); });
    }
}

// A tag registered twice keeps its first type and place. The null entry makes the tag known to Set
// and HasTag before a record exists.
void SaveData::AddTag(const std::string& tag, RecordType type) {
    if (dataMap.ContainsKey(tag)) return;
    tagSeq.push_back(tag);
    typeMap.Put(tag, std::move(type));
    dataMap.Put(tag, nullptr);
}

std::optional<std::string> SaveData::LoadVersion() {
    platform::SaveFileReader reader(fileName);
    const auto text = ReadString(reader, VERSION_TAG);
    if (text.empty()) return std::string();
    return TextFromJson(text);
}

bool SaveData::CheckVersion() {
    storedVersion = LoadVersion();
    if (storedVersion && *storedVersion == formatVersion) return true;
    L(fmt::format("CheckVersion - format({}) != data({}) ", formatVersion, storedVersion.value_or("")));
    return false;
}

void SaveData::LoadAll() {
    platform::SaveFileReader reader(fileName);
    for (const auto& tag : tagSeq) {
        const auto text = ReadString(reader, tag);
        if (tag == VERSION_TAG) {
            // The version was checked already, but its text must still be read here: without tag
            // access each read moves on by one string.
            versionText = text.empty() ? std::nullopt : TextFromJson(text);
        } else {
            // A text that does not read gives null here, and InitOnLoaded replaces it with a new
            // record.
            dataMap.Put(tag, FromJson(text, typeMap.at(tag)));
        }
    }
    InitOnLoaded();
}

bool SaveData::SaveAll() {
    {
        // The guard's block ends before the pass starts, because ClearFlag locks the same mutex
        // and one thread cannot hold it twice.
        const std::lock_guard guard(SaveLock());
        if (inProgress) {
            LogEx::W(Log::to, "Save 를 할 수 없는 상황에 Save 시도.");
            return false;
        }
        inProgress = true;
    }
    // Whatever happens below, the flag comes down, so a failed pass never blocks the ones after it.
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() {
            const std::lock_guard guard(SaveLock());
            flag = false;
        }
    } clearFlag{inProgress};

    // Set up front so that each early return and exception leaves it true; only a committed pass
    // reaches the reset at the end.
    failing = true;
    try {
        platform::SaveFileWriter writer(fileName);
        for (const auto& tag : tagSeq) {
            const auto* record = dataMap.Find(tag);
            // A missing record is written as the text null, which holds its position. On loading
            // that is not an object, so the tag gets a new record.
            const std::string text = tag == VERSION_TAG ? ToJson(versionText.value_or(formatVersion))
                                     : (record && *record) ? ToJson(**record)
                                                           : std::string("null");
            // A string left out would shift every later record onto the wrong tag: the pass stops instead.
            if (!WriteString(writer, text, tag)) return false;
        }
        if (!writer.Commit()) {
            LogEx::E(Log::to, fmt::format("[{}] Save failed; the last saved file is kept", fileName));
            return false;
        }
    } catch (const std::exception& e) {
        LogEx::E(Log::to, fmt::format("[{}] Save failed ({}); the last saved file is kept", fileName, e.what()));
        return false;
    }
    failing = false;
    return true;
}

void SaveData::RemoveData() {
    if (platform::SaveFile::Exists(fileName)) {
        L("Remove File - " + fileName);
        platform::SaveFile::Delete(fileName);
    }
}

void SaveData::MoveAside(const std::optional<std::string>& stored) {
    const auto moved = platform::SaveFile::MoveAside(fileName, fileName + "." + VersionForName(stored));
    if (moved) {
        asideName = *moved;
        L("Move File Aside - " + fileName + " -> " + asideName);
    } else {
        // A file that cannot be moved cannot be kept either: the new player must still start.
        RemoveData();
    }
}

// Something that is not a file where the save goes (a folder, say) would fail every save of the session: it goes
// aside as an unreadable file does, while a backup beside it still loads.
void SaveData::MoveBlockerAside() {
    const auto moved = platform::SaveFile::MoveBlockerAside(fileName, fileName + "." + VersionForName(std::nullopt));
    if (moved) {
        asideName = *moved;
        L("Move Entry Aside - " + fileName + " -> " + asideName);
    }
}

std::string SaveData::ToJson(const IUserData& record) {
    try {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        record.WriteJson(json, JsonTarget::SaveFile);
        return json.dump();
    } catch (const std::exception&) {
        // Valid JSON is never empty, so WriteString can take an empty text as a failure and stop
        // the pass.
        return std::string();
    }
}

std::string SaveData::ToJson(const std::string& text) {
    try {
        return nlohmann::ordered_json(text).dump();
    } catch (const std::exception&) {
        return std::string();
    }
}

std::shared_ptr<IUserData> SaveData::FromJson(const std::string& text, const RecordType& type) {
    if (text.empty() || !type.create) return nullptr;
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        if (!json.is_object()) return nullptr;
        auto record = type.create();
        // If this throws, the half-read record is dropped and the caller gets null.
        record->ReadJson(json);
        return record;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::optional<std::string> SaveData::TextFromJson(const std::string& text) {
    try {
        const auto json = nlohmann::ordered_json::parse(text);
        if (json.is_string()) return json.get<std::string>();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::shared_ptr<IUserData> SaveData::operator[](const std::string& tag) const {
    const auto* record = dataMap.Find(tag);
    return record ? *record : nullptr;
}

// The version and unregistered tags are ignored without a message.
void SaveData::Set(const std::string& tag, std::shared_ptr<IUserData> record) {
    if (tag != VERSION_TAG && dataMap.ContainsKey(tag)) dataMap.Put(tag, std::move(record));
}

// Asking also restarts the timer, whether or not a save follows. After a true at 10.0 s, the
// answer at 10.5 s is still false and at 10.75 s true.
bool SaveData::IsNeedSave() {
    const float now = platform::Time::realtimeSinceStartup();
    if (now - timeLastSaved <= 0.5f) return false;
    timeLastSaved = now;
    return true;
}

void SaveData::L(const std::string& message) const { LogEx::L(Log::to, "[" + fileName + "] " + message); }

std::string SaveData::ReadString(platform::SaveFileReader& reader, const std::string& tag) {
    if (!platform::SaveFile::Exists(fileName)) LogEx::E(Log::to, "파일생성에 문제가 있건 파일명 오류 " + fileName);
    // Next ignores the tag, so callers without tag access must ask in tagSeq order; the tag then
    // serves only the message.
    const auto text = tagAccessMode ? reader.Read(tag) : reader.Next();
    if (!text) {
        L(fmt::format("ReadString failed! - tag:'{}'", tag));
        return std::string();
    }
    return *text;
}

bool SaveData::WriteString(platform::SaveFileWriter& writer, const std::string& text, const std::string& tag) {
    if (text.empty()) {
        LogEx::E(Log::to, fmt::format("[{}] WriteString failed! - tag:'{}', json: {}", fileName, tag, text));
        return false;
    }
    if (tagAccessMode) {
        writer.Write(tag, text);
    } else {
        writer.Write(text);
    }
    return true;
}

void SaveData::InitOnCreated() {
    for (const auto& tag : tagSeq) InitData(tag);
}

void SaveData::InitOnLoaded() {
    for (const auto& tag : tagSeq) {
        // Only gaps are filled, so records that were read stay. The handler's loaded call comes
        // last and finds a record under each tag but the version.
        if (tag == VERSION_TAG ? !versionText.has_value() : !dataMap.at(tag)) InitData(tag);
    }
    if (dataHandler) dataHandler->InitSaveDataOnLoaded(dataMap);
}

void SaveData::InitData(const std::string& tag) {
    if (tag == VERSION_TAG) {
        versionText = formatVersion;
        return;
    }
    auto record = typeMap.at(tag).create();
    // Stored before the handler is called, so the handler works on the same object the map holds.
    dataMap.Put(tag, record);
    if (dataHandler) dataHandler->InitSaveDataOnCreated(tag, *record);
}

}  // namespace UserData
