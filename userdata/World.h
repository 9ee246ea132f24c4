#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "userdata/OfflineTime.h"
#include "userdata/RecordFields.h"
#include "userdata/TimeBuff.h"
#include "userdata/UserData.h"
#include "kinds/WorldType.h"

namespace UserData {

// The player's place in the worlds: one slot for the main world, one shared by the event worlds, and the number
// of the current event (the event world's type value).
class World : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("main", &World::main, FieldCopy::Into),
            Field("eventData", &World::eventData, FieldCopy::Into),
            Field("eventNo", &World::eventNo),
        };
    }

    // One world slot: the world in it, its junk progress, leave stamp, entry reward, booster and new-world mark.
    class Data {
    public:
        // The members as stored, in file order.
        static constexpr auto Fields() {
            return std::tuple{
                Field("wKey", &Data::wKey),
                Field("junkIdx", &Data::junkIdx),
                Field("offTime", &Data::offTime),
                Field("rcvWorldReward", &Data::rcvWorldReward),
                Field("buff", &Data::buff, FieldCopy::Clone),
                Field("isNew", &Data::isNew),
            };
        }

        std::optional<std::string> wKey;
        int32_t junkIdx = 0;
        std::shared_ptr<OfflineTime> offTime = std::make_shared<OfflineTime>();
        bool rcvWorldReward = false;
        std::shared_ptr<TimeBuff> buff = std::make_shared<TimeBuff>();
        bool isNew = true;

        void Init();
        // Empties the slot; it keeps its leave-stamp and booster objects.
        void Clear();
        // Shares the other slot's leave stamp and copies its booster.
        void Copy(const Data& data);
        void SetNewWorld(const std::string& worldKey);
        void SetJunkNext() { ++junkIdx; }
        int32_t GetJunkIndex() const { return junkIdx; }
        // The table's chapter of the slot's world.
        std::string chapterKey() const;

        void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
        void ReadJson(const nlohmann::ordered_json& in);
    };

    std::shared_ptr<Data> main = std::make_shared<Data>();
    std::shared_ptr<Data> eventData = std::make_shared<Data>();
    int32_t eventNo = 1;

    void Init() override;
    void SetStartData() override;
    void SetEmptyData() override { SetStartData(); }
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    Data& GetData(WorldType wType) const;
    Data& GetData(const std::string& worldKey) const;

    void OnNewWorld(const std::string& worldKey) { GetData(worldKey).SetNewWorld(worldKey); }
    void OnArrivedNewWorld(const std::string& worldKey) { GetData(worldKey).isNew = false; }
    std::optional<std::string> GetWorldKey(WorldType type) const { return GetData(type).wKey; }
    bool IsFirst(WorldType wType) const;
    void SetJunkNext(WorldType wType) { GetData(wType).SetJunkNext(); }
    int32_t GetJunkIndex(WorldType wType) const { return GetData(wType).GetJunkIndex(); }
    std::string GetChapterKey(WorldType worldType) const { return GetData(worldType).chapterKey(); }
    std::shared_ptr<OfflineTime> GetOfflineTime(WorldType wType) const { return GetData(wType).offTime; }
    void SaveTimeOff(const std::string& worldKey);
    int64_t GetOffTs(const std::string& worldKey) const { return GetData(worldKey).offTime->offTs(); }
    // Whole seconds between leaving and `openTs`; 0 when the world was never left.
    static int32_t GetOfflineTermSec(int64_t openTs, int64_t offTs);
    bool IsRcvedWorldReward(const std::string& worldKey) const { return GetData(worldKey).rcvWorldReward; }
    void ReceiveWorldReward(const std::string& worldKey) { GetData(worldKey).rcvWorldReward = true; }
    bool IsNewWorld(const std::string& worldKey) const { return GetData(worldKey).isNew; }
    int32_t GetBoosterLeftSec(WorldType wType);
    void ChargeAdBooster(WorldType wType, int32_t chargeAmount, int32_t max);
    std::string GetCurEventWorldKey() const;
    std::optional<WorldType> GetCurEventWorldType() const;
    // Ends the event: the event slot empties and the event number moves on by the event pass's state.
    void ClearEventMode(int64_t nowTs);
    // Saves of the first releases start again at the first event.
    void OnVersionChanged(const std::string& oldVersion, const std::string& curVersion);

    // Whether a stored app version is one of the releases before the event cycle began (1.0 to 1.3).
    static bool IsBeforeEventCycle(const std::string& version);
};

}  // namespace UserData
