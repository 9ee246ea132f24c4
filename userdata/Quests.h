/*
 * Keeps two sets of quests, one for the main world and one for the event world, and forwards most
 * calls to the set that a world type, world key or quest key selects. The forwarding calls do no
 * work of their own: they choose a set and pass the request on. Starting over and a version change
 * reach both sets, while leaving event mode touches only the event one.
 */
#pragma once

#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "userdata/QuestData.h"
#include "userdata/RecordFields.h"
#include "userdata/UserData.h"
#include "kinds/WorldType.h"

namespace UserData {

// The quests of the main world and of the current event world.
class Quests : public UserData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        // Init works through this list, so a member left out of it would keep its old value across
        // a reset.
        return std::tuple{
            Field("main", &Quests::main),
            Field("eventData", &Quests::eventData),
        };
    }

    QuestData main;
    QuestData eventData;

    // Builds a fresh Quests and moves its listed members in, so the class must stay default
    // constructible. SetStartData instead clears the two sets in place.
    void Init() override { RecordFields::Reset(*this); }
    void SetStartData() override {
        main.Clear();
        eventData.Clear();
    }
    // Empty and start data are the same state here, so a change to SetStartData changes both.
    void SetEmptyData() override { SetStartData(); }
    void Copy(const IUserData* other) override;
    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override;
    void ReadJson(const nlohmann::ordered_json& in) override;

    QuestData& GetData(WorldType wType);
    QuestData& GetDataWithWorldKey(const std::string& worldKey);
    QuestData& GetDataWithQuestKey(const std::string& questKey);
    // The key is used twice: first to choose the set, then to find the quest inside it.
    std::shared_ptr<Quest> Get(const std::string& questKey) { return GetDataWithQuestKey(questKey).Get(questKey); }
    Tessary::BigNum SetProgress(const std::string& questKey, const Tessary::BigNum& value) {
        return GetDataWithQuestKey(questKey).SetProgress(questKey, value);
    }
    Tessary::BigNum GetProgress(const std::string& questKey) {
        return GetDataWithQuestKey(questKey).GetProgress(questKey);
    }
    bool IsComplete(const std::string& questKey);
    void ReceiveQuest(const std::string& questKey) { GetDataWithQuestKey(questKey).ReceiveQuest(questKey); }
    std::vector<std::string> GetQuestKeys(WorldType wType) { return GetData(wType).GetQuestKeys(); }
    std::vector<std::string> GetQuestKeys(const std::string& worldKey) {
        return GetDataWithWorldKey(worldKey).GetQuestKeys();
    }
    void AddNextQuest(const std::string& worldKey) { GetDataWithWorldKey(worldKey).AddNextQuest(worldKey); }
    int32_t GetClearCount(const std::string& worldKey) { return GetDataWithWorldKey(worldKey).clearCount; }
    void OnCheatAllQuestClear(const std::string& worldKey, int32_t amount) {
        GetDataWithWorldKey(worldKey).SetClearCount(amount);
    }
    // Issues the world's first quests when it has none active, then tells the screens.
    void RefillQuest(const std::string& worldKey);
    void OnNewWorld(const std::string& worldKey) { GetDataWithWorldKey(worldKey).OnNewWorld(worldKey); }
    void OnArrivedNeWorld(const std::string& worldKey) { GetDataWithWorldKey(worldKey).OnArriveNewWorld(worldKey); }
    // The main world's quests and clear count stay as they are.
    void ClearEventMode() { eventData.Clear(); }
    // The version text is ignored: both sets are told on every call, without comparing versions
    // here.
    void OnVersionChanged(const std::string&) {
        eventData.OnChangedAppVersion();
        main.OnChangedAppVersion();
    }
};

}  // namespace UserData
