#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Tessary/BigNum/BigNum.h"
#include "userdata/DicT.h"
#include "userdata/IUserData.h"
#include "userdata/Quest.h"
#include "userdata/RecordFields.h"

namespace UserData {

// The quests of one world: issued one after another in the world's table order, a slot count of them active at
// once, each received one counted as cleared and followed by the next.
class QuestData {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("clearCount", &QuestData::clearCount),
            Field("curNo", &QuestData::curNo),
            Field("quests", &QuestData::quests),
            Field("reissue", &QuestData::reissue).WhenFilled(),
        };
    }

    int32_t clearCount = 0;
    // The index of the next quest to issue in the world's list.
    int32_t curNo = 0;
    DicT<std::shared_ptr<Quest>> quests;
    // Quests that were open when the game was updated: they are issued again (with fresh progress, requirement
    // and advert roll from the current table) at the next refill, before the list goes on. Written only while
    // there are some.
    std::vector<std::string> reissue;

    std::shared_ptr<Quest> Get(const std::string& key) const { return quests.Get(key); }
    void Clear();
    void OnNewWorld(const std::string&) { Clear(); }
    void OnArriveNewWorld(const std::string& worldKey) { AddQuests(worldKey); }
    std::vector<std::string> GetQuestKeys() const { return quests.Keys(); }
    void SetClearCount(int32_t amount) { clearCount = amount; }
    // Issues the world's first quests, one per slot (the quests given back by an update first).
    void AddQuests(const std::string& worldKey);
    void AddNextQuest(const std::string& worldKey);
    void AddQuest(const std::string& key);
    Tessary::BigNum SetProgress(const std::string& key, const Tessary::BigNum& value);
    Tessary::BigNum GetProgress(const std::string& key) const;
    bool IsComplete(const std::string& key) const;
    // Receiving a quest that is not active changes nothing.
    void ReceiveQuest(const std::string& key);
    // The open quests are given back to be issued again; the received ones stay received.
    void OnChangedAppVersion();
    void Copy(const QuestData& other);

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);

private:
    // A new quest for the key; curNo moves on only when counted.
    bool Issue(const std::string& key, bool counted);
};

}  // namespace UserData
