/*
 * Holds the player's records in one map keyed by tag and moves them as a set between the save
 * file, memory and a single JSON text. The tag table drives registration, creation and type
 * binding, and the typed accessors look records up by the same strings. DBConnect fills the map,
 * from the open save or with new records, and walking the map or reading JSON has nothing to work
 * on until it has run. The save object exists from Open until Close or a reset; without it, saving
 * and loading do nothing.
 */
#include "userdata/UserDataCore.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "platform/storage/SaveFile.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/FactoryInfo.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Pass.h"
#include "userdata/PetInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/Quests.h"
#include "userdata/ResearchInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/RushInfo.h"
#include "userdata/Shop.h"
#include "userdata/UserConfig.h"
#include "userdata/UserInfo.h"
#include "userdata/World.h"

namespace UserData {
namespace {

using Json = nlohmann::ordered_json;

// The whole-state JSON leaves members without a value out; a text that carries them anyway reads as if it did
// not, so they keep their constructor values. List items are left alone. Walked without recursion: the text
// comes from outside and may nest as deep as it likes.
void DropNullMembers(Json& root) {
    std::vector<Json*> pending{&root};
    while (!pending.empty()) {
        Json& json = *pending.back();
        pending.pop_back();
        if (json.is_object()) {
            for (auto it = json.begin(); it != json.end();) {
                if (it->is_null()) {
                    it = json.erase(it);
                } else {
                    // An ordered_json object keeps its members in a vector, so an erase shifts the
                    // ones behind it. The pointers queued here belong to members in front of any
                    // later erase and stay valid: in {"a":{},"b":null,"c":{}}, a is queued, b is
                    // erased, c moves into its place and only then is queued.
                    if (it->is_structured()) pending.push_back(&*it);
                    ++it;
                }
            }
        } else if (json.is_array()) {
            for (auto& item : json) {
                // Null items stay so that positions in the list hold, but objects inside it are
                // still stripped: [null,{"x":null}] becomes [null,{}].
                if (item.is_structured()) pending.push_back(&item);
            }
        }
    }
}

// Every record of the text, read into new records; throws at the first thing that does not read.
HashDictionary<std::string, std::shared_ptr<IUserData>> ReadWholeState(const std::string& text,
                                                                      const DicT<RecordType>& types) {
    Json json = Json::parse(text);
    if (!json.is_object()) throw std::invalid_argument("the whole state is not a JSON object");
    HashDictionary<std::string, std::shared_ptr<IUserData>> records;
    for (auto& [tag, value] : json.items()) {
        const RecordType* type = types.Find(tag);
        // The tag is looked up before its value is checked, so an unknown member may hold
        // anything, even a number, without failing the read.
        if (!type || !type->create) continue;  // a tag this build does not know
        if (!value.is_object()) throw std::invalid_argument(fmt::format("the record \"{}\" is not an object", tag));
        DropNullMembers(value);
        auto record = type->create();
        record->ReadJson(value);
        records.Put(tag, std::move(record));
    }
    return records;
}

}  // namespace

const std::vector<std::pair<std::string, RecordType>>& UserDataCore::Tags() {
    // Built on first use. A new record needs an entry here and an accessor that uses exactly the
    // same tag text.
    static const std::vector<std::pair<std::string, RecordType>> tags = {
        {"UserConfig", RecordType::Of<UserConfig>("UserConfig")},
        {"UserInfo", RecordType::Of<UserInfo>("UserInfo")},
        {"Asset", RecordType::Of<Asset>("Asset")},
        {"Bigset", RecordType::Of<Bigset>("Bigset")},
        {"FactoryInfo", RecordType::Of<FactoryInfo>("FactoryInfo")},
        {"World", RecordType::Of<World>("World")},
        {"ManagerInfo", RecordType::Of<ManagerInfo>("ManagerInfo")},
        {"Quests", RecordType::Of<Quests>("Quests")},
        {"PlayInfo", RecordType::Of<PlayInfo>("PlayInfo")},
        {"Shop", RecordType::Of<Shop>("Shop")},
        {"Pass", RecordType::Of<Pass>("Pass")},
        {"RewardEtc", RecordType::Of<RewardEtc>("RewardEtc")},
        {"LaboratoryInfo", RecordType::Of<LaboratoryInfo>("LaboratoryInfo")},
        {"ResearchInfo", RecordType::Of<ResearchInfo>("ResearchInfo")},
        {"RushInfo", RecordType::Of<RushInfo>("RushInfo")},
        {"PetInfo", RecordType::Of<PetInfo>("PetInfo")},
    };
    return tags;
}

bool UserDataCore::Open(const std::string& filename) {
    db = std::make_unique<SaveData>();
    // Passing this makes the InitSaveData overrides the save layer's callbacks. The records reach
    // datas only through a later DBConnect(DBType::Local).
    return db->Open(filename, FILE_VERSION, false, this);
}

void UserDataCore::DBConnect(DBType type) {
    datas = DicT<std::shared_ptr<IUserData>>();
    for (const auto& [tag, recordType] : Tags()) datas.Set(tag, GetData(type, tag));
    // Binding comes last because it sizes its table by datas and checks the records just placed
    // there.
    BindTypes();
}

std::shared_ptr<IUserData> UserDataCore::GetData(DBType type, const std::string& tag) const {
    switch (type) {
        case DBType::None:
            for (const auto& [t, recordType] : Tags()) {
                if (t == tag) return recordType.create();
            }
            return nullptr;
        case DBType::Local:
            // Without an open save this gives no record, which BindTypes turns into an error; Open
            // therefore has to come before a Local connect.
            return db ? (*db)[tag] : nullptr;
    }
    throw std::out_of_range("type");
}

void UserDataCore::BindTypes() {
    types = DicT<RecordType>(datas.size());
    for (const auto& [tag, recordType] : Tags()) {
        // The walks over datas dereference each record without a test, so a missing one has to
        // stop the connect here.
        if (!datas.Get(tag)) throw std::logic_error("the record \"" + tag + "\" is missing");
        types.Set(tag, recordType);
    }
}

void UserDataCore::InitSaveDataTag(const SaveData::AddTagDelegate& addTag) {
    for (const auto& [tag, recordType] : Tags()) addTag(tag, recordType);
}

void UserDataCore::InitSaveDataOnCreated(const std::string&, IUserData& record) {
    // The same two steps as the base Import without a source: Init resets the record, then
    // SetStartData puts the new player's values over it.
    record.Init();
    record.SetStartData();
}

void UserDataCore::InitSaveDataOnLoaded(const SaveData::DataMap& map) {
    // Works on the map handed in by the save layer, not on datas, which DBConnect fills
    // separately.
    for (const auto& [tag, record] : map) {
        if (record) record->OnLoaded();
    }
}

IUserData& UserDataCore::operator[](const std::string& tag) const {
    const auto* record = datas.Find(tag);
    // A tag that is present but holds no record counts as absent too, so the returned reference is
    // never made from a null.
    if (!record || !*record) throw std::out_of_range("no record under the tag " + tag);
    return **record;
}

void UserDataCore::ForEachData(const std::function<void(IUserData&)>& action) const {
    for (const auto& [tag, record] : datas) action(*record);
}

void UserDataCore::ForEachData(const std::function<void(const std::string&, IUserData&)>& action) const {
    for (const auto& [tag, record] : datas) action(tag, *record);
}

void UserDataCore::InitDatas() {
    ForEachData([](IUserData& r) { r.Init(); });
}
void UserDataCore::SetStartData() {
    ForEachData([](IUserData& r) { r.SetStartData(); });
}
void UserDataCore::SetEmptyData() {
    ForEachData([](IUserData& r) { r.SetEmptyData(); });
}
void UserDataCore::Print() {
    ForEachData([](IUserData& r) { r.Print(); });
}
void UserDataCore::Copy(const UserDataCore& other) {
    ForEachData([&](const std::string& tag, IUserData& r) { r.Copy(other.datas.Get(tag).get()); });
}
void UserDataCore::Import(const UserDataCore& other) {
    // With a null source the base Import starts the record over as a new player's, whereas Copy
    // above leaves a null to each record's own Copy; UserConfig, for one, ignores it.
    ForEachData([&](const std::string& tag, IUserData& r) { r.Import(other.datas.Get(tag).get()); });
}

std::string UserDataCore::ToJson() const {
    Json json = Json::object();
    for (const auto& [tag, record] : datas) {
        Json member = Json::object();
        record->WriteJson(member, JsonTarget::WholeState);
        json[tag] = std::move(member);
    }
    // dump throws when a stored string is not valid UTF-8, so a caller can get an exception
    // instead of a text.
    return json.dump();
}

void UserDataCore::FromJson(const std::string& text) {
    // Parsing and field reading happen on temporary records, so a text that fails there throws
    // before the loop touches a live one.
    const auto records = ReadWholeState(text, types);
    for (const auto& [tag, record] : datas) {
        // For {"UserInfo":{"lv":5}}, UserInfo takes level 5 and the profit level 1 of a new
        // record; the other records get null and start over.
        const auto* read = records.Find(tag);
        record->Import(read ? read->get() : nullptr);
    }
}

std::unique_ptr<UserDataCore> UserDataCore::FromJsonToCore(const std::string& text) {
    if (text.empty()) return nullptr;
    auto core = std::make_unique<UserDataCore>();
    // Must precede FromJson: until then types and datas are empty, and every tag of the text would
    // be skipped as unknown. No save object is made, so SaveAll on this container returns false.
    core->DBConnect(DBType::None);
    try {
        core->FromJson(text);
    } catch (const std::exception& e) {
        LogEx::E(Log::UD, fmt::format("the saved state does not read: {}", e.what()));
        return nullptr;
    }
    return core;
}

bool UserDataCore::SaveAll() {
    if (!db) return false;
    const bool saved = db->SaveAll();
    // The player is about to lose the session: that is said once on screen, not only logged, while the saves
    // keep failing; every save point tries again.
    if (!db->saveFailing()) {
        // Follows saveFailing rather than the result, since a refused pass also returns false. If
        // saveFailing answers true, true, false, true over four passes, the toast goes out on the
        // first and the fourth.
        saveFailureShown = false;
    } else if (!saveFailureShown && Tessary::UIStateManager::IsValid()) {
        // Set before sending, so a save started by the toast's receiver cannot send a second one.
        // While the UI is not valid the flag stays false, and the toast waits for the first
        // failing save after it is.
        saveFailureShown = true;
        Tessary::UIStateManager::Send(EventName::UI::OnToast, StringEx::ToLang(SAVE_FAILED_TEXT));
    }
    return saved;
}

void UserDataCore::LoadAll() {
    if (db) db->LoadAll();
}

void UserDataCore::Close() {
    // Goes straight to the save object, so a failure here shows no toast. The records in datas
    // remain readable after the save object is gone.
    if (db) db->SaveAll();
    db.reset();
}

void UserDataCore::ResetData() {
    if (!db) return;
    db->RemoveData();
    // Dropping the save object after removing its data keeps a later SaveAll or Close from writing
    // the file again.
    db.reset();
}

void UserDataCore::RemoveData() {
    if (db) {
        ResetData();
        return;
    }
    // With no save open, the file can only be found by its configured name; an open save removes
    // its own data instead.
    const auto name = FileName();
    if (platform::SaveFile::Exists(name)) platform::SaveFile::Delete(name);
}

std::string UserDataCore::FileName() {
    if (const GameConfig* config = GameConfig::Instance()) return config->UserDataFileName;
    // The program does not start without its configuration; anything else that opens the player's state
    // without it still gets a file, under the name a new configuration has.
    LogEx::E(Log::UD, "the game's configuration is not there; the save file takes its default name");
    return GameConfig().UserDataFileName;
}

// The accessors share ownership of the record, and one whose type does not match its tag comes
// back null. A pointer held across another DBConnect still refers to the old record, because the
// map is replaced.
std::shared_ptr<UserConfig> UserDataCore::userConfig() const { return Typed<UserConfig>("UserConfig"); }
std::shared_ptr<UserInfo> UserDataCore::userInfo() const { return Typed<UserInfo>("UserInfo"); }
std::shared_ptr<Asset> UserDataCore::asset() const { return Typed<Asset>("Asset"); }
std::shared_ptr<Bigset> UserDataCore::bigset() const { return Typed<Bigset>("Bigset"); }
std::shared_ptr<FactoryInfo> UserDataCore::facInfo() const { return Typed<FactoryInfo>("FactoryInfo"); }
std::shared_ptr<World> UserDataCore::world() const { return Typed<World>("World"); }
std::shared_ptr<ManagerInfo> UserDataCore::manInfo() const { return Typed<ManagerInfo>("ManagerInfo"); }
std::shared_ptr<Quests> UserDataCore::quests() const { return Typed<Quests>("Quests"); }
std::shared_ptr<PlayInfo> UserDataCore::playInfo() const { return Typed<PlayInfo>("PlayInfo"); }
std::shared_ptr<Shop> UserDataCore::shop() const { return Typed<Shop>("Shop"); }
std::shared_ptr<Pass> UserDataCore::pass() const { return Typed<Pass>("Pass"); }
std::shared_ptr<RewardEtc> UserDataCore::rewardEtc() const { return Typed<RewardEtc>("RewardEtc"); }
std::shared_ptr<LaboratoryInfo> UserDataCore::labInfo() const { return Typed<LaboratoryInfo>("LaboratoryInfo"); }
std::shared_ptr<ResearchInfo> UserDataCore::resInfo() const { return Typed<ResearchInfo>("ResearchInfo"); }
std::shared_ptr<RushInfo> UserDataCore::rushInfo() const { return Typed<RushInfo>("RushInfo"); }
std::shared_ptr<PetInfo> UserDataCore::petInfo() const { return Typed<PetInfo>("PetInfo"); }

}  // namespace UserData
