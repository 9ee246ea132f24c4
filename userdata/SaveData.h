#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "userdata/HashDictionary.h"
#include "userdata/IUserData.h"
#include "userdata/RecordType.h"

namespace platform {
class SaveFileReader;
class SaveFileWriter;
}  // namespace platform

namespace UserData {

// A fixed, ordered set of tags kept as one save file: the format version first, then one JSON text per record in
// the order the tags were registered. It knows nothing of the records: the data handler registers the tags and is
// told when records are created or loaded.
class SaveData {
public:
    using AddTagDelegate = std::function<void(const std::string& tag, RecordType type)>;
    using DataMap = HashDictionary<std::string, std::shared_ptr<IUserData>>;

    class IDataHandler {
    public:
        virtual ~IDataHandler() = default;
        virtual void InitSaveDataTag(const AddTagDelegate& addTag) = 0;
        virtual void InitSaveDataOnCreated(const std::string& tag, IUserData& record) = 0;
        // Every tag, "version" included (with no record).
        virtual void InitSaveDataOnLoaded(const DataMap& datas) = 0;
    };

    static constexpr const char* VERSION_TAG = "version";

    // Loads the file when it is there and of this version (true). Otherwise a file of another or an unreadable
    // version is moved aside under a name that says so, and every record starts empty (false); nothing is
    // written until the first SaveAll.
    bool Open(const std::string& filename, const std::string& formatVersion, bool tagAccessMode,
              IDataHandler* handler);
    void Init(const std::string& filename, const std::string& formatVersion, bool tagAccessMode,
              IDataHandler* handler);
    void AddTag(const std::string& tag, RecordType type);

    bool CheckVersion();
    // The version in the file's first string; nothing when it cannot be read.
    std::optional<std::string> LoadVersion();
    void LoadAll();
    // One pass writing every tag. False when it was refused (a pass is running) or failed at any step: then
    // nothing is committed and the last good file stays, and the next pass runs normally.
    bool SaveAll();
    void RemoveData();

    // The record's JSON for the save file, compact; empty when it cannot be produced.
    static std::string ToJson(const IUserData& record);
    static std::string ToJson(const std::string& text);
    // A new record of the type read from the text; none for an empty text or one that does not read.
    static std::shared_ptr<IUserData> FromJson(const std::string& text, const RecordType& type);
    static std::optional<std::string> TextFromJson(const std::string& text);

    std::shared_ptr<IUserData> operator[](const std::string& tag) const;
    void Set(const std::string& tag, std::shared_ptr<IUserData> record);
    const std::vector<std::string>& keys() const { return tagSeq; }
    std::vector<std::shared_ptr<IUserData>> values() const { return dataMap.Values(); }
    bool HasTag(const std::string& tag) const { return dataMap.ContainsKey(tag); }
    // The version text under "version": the stored one after a load, this build's after a new start.
    const std::optional<std::string>& version() const { return versionText; }

    bool IsNeedSave();
    bool saveInProgress() const { return inProgress; }
    // Whether the last pass that ran could not write the file (a refused pass leaves it as it was).
    bool saveFailing() const { return failing; }
    const std::string& filename() const { return fileName; }
    // The name the last Open moved an old or unreadable file to; empty when it moved none.
    const std::string& movedAsideAs() const { return asideName; }

    // The file-name prefixed information line every message of a save file uses.
    void L(const std::string& message) const;
    void Dump() const {}
    void I(const std::string&) const {}

private:
    std::string ReadString(platform::SaveFileReader& reader, const std::string& tag);
    bool WriteString(platform::SaveFileWriter& writer, const std::string& text, const std::string& tag);
    void InitOnCreated();
    void InitOnLoaded();
    void InitData(const std::string& tag);
    void MoveAside(const std::optional<std::string>& stored);
    void MoveBlockerAside();

    std::string formatVersion;
    bool tagAccessMode = false;
    std::string fileName;
    std::vector<std::string> tagSeq;
    HashDictionary<std::string, RecordType> typeMap;
    DataMap dataMap;
    std::optional<std::string> versionText;
    IDataHandler* dataHandler = nullptr;
    bool inProgress = false;
    bool failing = false;
    float timeLastSaved = 0;
    std::string asideName;
    std::optional<std::string> storedVersion;  // what the last CheckVersion read
};

}  // namespace UserData
