#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "userdata/DBType.h"
#include "userdata/DicT.h"
#include "userdata/HashDictionary.h"
#include "userdata/IUserData.h"
#include "userdata/RecordType.h"
#include "userdata/SaveData.h"

namespace UserData {

class UserConfig;
class UserInfo;
class Asset;
class Bigset;
class FactoryInfo;
class World;
class ManagerInfo;
class Quests;
class PlayInfo;
class Shop;
class Pass;
class RewardEtc;
class LaboratoryInfo;
class ResearchInfo;
class RushInfo;
class PetInfo;

// The player's whole state: the 16 records under their tags, opened and saved through one save file, and
// converted as a whole to and from one JSON object for the cloud copy.
class UserDataCore : public SaveData::IDataHandler {
public:
    static constexpr const char* FILE_VERSION = "20220322_0001";
    static constexpr const char* KEY_USER = "Key_user";
    static constexpr const char* SAVE_FAILED_TEXT = "Lo_Toast_SaveFailed";  // the toast of a save that failed

    // The tags with their record types, in file order.
    static const std::vector<std::pair<std::string, RecordType>>& Tags();

    // Opens the named save file; true when it was loaded, false when a new player started.
    bool Open(const std::string& filename);
    void DBConnect(DBType type);
    std::shared_ptr<IUserData> GetData(DBType type, const std::string& tag) const;
    void BindTypes();

    void InitSaveDataTag(const SaveData::AddTagDelegate& addTag) override;
    void InitSaveDataOnCreated(const std::string& tag, IUserData& record) override;
    void InitSaveDataOnLoaded(const SaveData::DataMap& map) override;

    // The record under a tag; an absent tag is an error.
    IUserData& operator[](const std::string& tag) const;
    void ForEachData(const std::function<void(IUserData&)>& action) const;
    void ForEachData(const std::function<void(const std::string&, IUserData&)>& action) const;
    void InitDatas();
    void SetStartData();
    void SetEmptyData();
    void Print();
    void Copy(const UserDataCore& other);
    void Import(const UserDataCore& other);

    // The whole-state JSON: one member per tag in tag order, members without a value left out, compact.
    std::string ToJson() const;
    // Reads a whole-state JSON completely first and changes the records only when all of it read: the records
    // the text names take its content, every other record starts over as a new player's. A text that is not a
    // JSON object of records, or a record that does not read, is an error and leaves every record as it was.
    void FromJson(const std::string& text);
    // A detached container filled from a whole-state JSON; none for an empty text or one that does not read.
    static std::unique_ptr<UserDataCore> FromJsonToCore(const std::string& text);

    // False when the pass was refused or failed (the last good file stays).
    bool SaveAll();
    void LoadAll();
    void Close();
    void ResetData();
    void RemoveData();
    // The save file's name, from the game's configuration.
    static std::string FileName();

    std::shared_ptr<UserConfig> userConfig() const;
    std::shared_ptr<UserInfo> userInfo() const;
    std::shared_ptr<Asset> asset() const;
    std::shared_ptr<Bigset> bigset() const;
    std::shared_ptr<FactoryInfo> facInfo() const;
    std::shared_ptr<World> world() const;
    std::shared_ptr<ManagerInfo> manInfo() const;
    std::shared_ptr<Quests> quests() const;
    std::shared_ptr<PlayInfo> playInfo() const;
    std::shared_ptr<Shop> shop() const;
    std::shared_ptr<Pass> pass() const;
    std::shared_ptr<RewardEtc> rewardEtc() const;
    std::shared_ptr<LaboratoryInfo> labInfo() const;
    std::shared_ptr<ResearchInfo> resInfo() const;
    std::shared_ptr<RushInfo> rushInfo() const;
    std::shared_ptr<PetInfo> petInfo() const;

    DicT<std::shared_ptr<IUserData>> datas;
    DicT<RecordType> types;
    std::unique_ptr<SaveData> db;

private:
    bool saveFailureShown = false;

    template <typename T>
    std::shared_ptr<T> Typed(const char* tag) const {
        return std::dynamic_pointer_cast<T>(datas.Get(tag));
    }
};

}  // namespace UserData
