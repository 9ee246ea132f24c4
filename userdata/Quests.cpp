/*
 * Issues quests in table order, holds their progress and replaces received ones, separately for
 * the main world and for the event worlds. A quest is built in Issue, which fixes its requirement
 * and advert roll from the table before it enters the dictionary. AddQuests fills the slots of an
 * empty record; ReceiveQuest then removes one quest and issues the next at curNo. Quests finds the
 * right QuestData from a world key, or from a quest key by way of its row.
 */
#include "userdata/Quests.h"

#include <algorithm>
#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "core/Rands.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"
#include "userdata/ProgressNeighbours.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"

namespace UserData {
namespace {

using QuestRequire = IProgressTables::QuestRequire;

IProgressTables::QuestRow RowOf(const std::string& questKey) {
    auto row = ProgressNeighbours::Tables().GetQuestRow(questKey);
    if (!row) throw std::out_of_range("no quest row for the key " + questKey);
    return *row;
}

WorldType WorldTypeOf(const std::string& worldKey) {
    const auto type = ProgressNeighbours::Tables().GetWorldType(worldKey);
    if (!type) throw std::out_of_range("no world row for the key " + worldKey);
    return *type;
}

}  // namespace

// --- Quest ------------------------------------------------------------------------------------------------------

void Quest::BindProgress(const std::string& questKey) {
    // Other quests keep the progress they have, which for a new one is the default value.
    if (RowOf(questKey).currentCheck) progress = ProgressNeighbours::Rules().GetCurTypeProgress(questKey);
}

void Quest::BindRequire(const std::string& questKey) {
    const auto row = RowOf(questKey);
    switch (row.requireType) {
        case QuestRequire::Direct:
            require = row.require;
            return;
        // All four kinds are computed alike: a row value of 60 at a profit of 5 per second gives
        // 300.
        case QuestRequire::SecondMoney:
        case QuestRequire::SecondGold:
        case QuestRequire::SecondStar:
        case QuestRequire::SecondDiamond:
            // Seconds of the profit per second of the world being played, fixed now.
            require = row.require * ProgressNeighbours::Rules().GetProfitPerSec();
            return;
    }
    throw std::out_of_range("questRequireType");
}

void Quest::BindAdInfo(const std::string& questKey) {
    const IProgressTables& tables = ProgressNeighbours::Tables();
    const WorldType wType = WorldTypeOf(RowOf(questKey).worldKey);
    const char* rateKey = nullptr;
    const char* minKey = nullptr;
    const char* maxKey = nullptr;
    switch (wType) {
        case WorldType::Main:
            rateKey = "ADS_QUESTREWARD_IMPRESSIONRATE";
            minKey = "ADS_QUESTREWARD_MINRATE";
            maxKey = "ADS_QUESTREWARD_MAXRATE";
            break;
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            rateKey = "ADS_E_QUESTREWARD_IMPRESSIONRATE";
            minKey = "ADS_E_QUESTREWARD_MINRATE";
            maxKey = "ADS_E_QUESTREWARD_MAXRATE";
            break;
        default:
            throw std::out_of_range("worldType");
    }
    // A define of 0.3 makes the limit 30, so a roll of 12 sets hasAd and a roll of 45 does not.
    hasAd = Rands::Range(0.0f, 100.0f) < 100.0f * tables.GetDefine(rateKey);
    // The rate is one of the two ends, nothing between, and the cast drops a fraction: 2.5 becomes
    // 2. It is rolled even when hasAd came out false.
    adRate = static_cast<int32_t>(tables.GetDefine(Rands::RangeEx(0, 2) == 0 ? minKey : maxKey));
}

void Quest::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void Quest::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

// --- QuestData --------------------------------------------------------------------------------------------------

void QuestData::Clear() { RecordFields::Reset(*this); }

void QuestData::AddQuests(const std::string& worldKey) {
    const IProgressTables& tables = ProgressNeighbours::Tables();
    const int slots = tables.GetQuestSlot(worldKey);
    int issued = 0;
    // Taken out and emptied first, so that a later refill does not issue the same quests again.
    const std::vector<std::string> given = std::move(reissue);
    reissue.clear();
    for (const auto& key : given) {
        if (Issue(key, false)) ++issued;
    }
    // Given-back quests use up slots without moving curNo. With 3 slots, one given back and curNo
    // at 5, the loop issues numbers 5 and 6 and leaves curNo at 7. Where the list has no quest at
    // curNo, the slot stays empty.
    for (int i = issued; i < slots; ++i) {
        if (const auto key = tables.GetQuest(worldKey, curNo)) AddQuest(*key);
    }
}

void QuestData::AddNextQuest(const std::string& worldKey) {
    if (const auto key = ProgressNeighbours::Tables().GetQuest(worldKey, curNo)) AddQuest(*key);
}

void QuestData::AddQuest(const std::string& key) { Issue(key, true); }

bool QuestData::Issue(const std::string& key, bool counted) {
    if (quests.ContainsKey(key)) {
        LogEx::E(Log::to, "이미 깼거나 가지고 있는 퀘스트 : " + key);
        return false;
    }
    // Checked first because the Bind calls throw on a key without a row.
    if (!ProgressNeighbours::Tables().GetQuestRow(key)) return false;
    auto quest = std::make_shared<Quest>();
    quest->BindProgress(key);
    quest->BindRequire(key);
    quest->BindAdInfo(key);
    // Stored only after all three Bind calls have returned; if one throws, the dictionary and
    // curNo are unchanged.
    quests.Set(key, std::move(quest));
    if (counted) curNo += 1;
    return true;
}

Tessary::BigNum QuestData::SetProgress(const std::string& key, const Tessary::BigNum& value) {
    const auto* quest = quests.Find(key);
    if (!quest || !*quest) {
        LogEx::E(Log::to, " 없는 퀘스트 키입니다 " + key);
        return Tessary::BigNum();
    }
    (*quest)->progress = value;
    return value;
}

Tessary::BigNum QuestData::GetProgress(const std::string& key) const {
    const auto* quest = quests.Find(key);
    if (!quest || !*quest) {
        LogEx::E(Log::to, " 없는 퀘스트 키입니다 " + key);
        return Tessary::BigNum();
    }
    return (*quest)->progress;
}

bool QuestData::IsComplete(const std::string& key) const {
    if (key.empty()) return false;
    const auto* quest = quests.Find(key);
    // Reaching the requirement exactly is enough: 10 of 10 is complete. A key that is not active
    // gives false without a log.
    return quest && *quest && (*quest)->progress >= (*quest)->require;
}

void QuestData::ReceiveQuest(const std::string& key) {
    // Removing first makes a second call for the same key stop here, so one quest is not counted
    // twice.
    if (!quests.Remove(key)) {
        // Nothing was active under the key: no clear is counted and no quest issued for it.
        LogEx::E(Log::to, "없는 퀘스트를 받았다고 완료하려고 합니다 무슨일인지 확인할것 " + key);
        return;
    }
    clearCount += 1;
    const auto row = ProgressNeighbours::Tables().GetQuestRow(key);
    if (!row) return;
    // The next quest comes from the received quest's own world; once that list has run out, the
    // slot stays empty.
    if (const auto next = ProgressNeighbours::Tables().GetQuest(row->worldKey, curNo)) AddQuest(*next);
}

void QuestData::OnChangedAppVersion() {
    for (const auto& key : quests.Keys()) {
        // Keys still waiting from an earlier update stay, each once. curNo is not moved back,
        // since issuing these again does not count.
        if (std::find(reissue.begin(), reissue.end(), key) == reissue.end()) reissue.push_back(key);
    }
    quests.Clear();
}

void QuestData::Copy(const QuestData& other) { RecordFields::Copy(*this, other); }

void QuestData::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void QuestData::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

// --- Quests -----------------------------------------------------------------------------------------------------

void Quests::Copy(const IUserData* other) { RecordFields::Copy(*this, RecordCast<Quests>(other)); }

void Quests::WriteJson(nlohmann::ordered_json& out, JsonTarget t) const { RecordJson::WriteFields(*this, out, t); }

void Quests::ReadJson(const nlohmann::ordered_json& in) { RecordJson::ReadFields(*this, in); }

QuestData& Quests::GetData(WorldType wType) {
    switch (wType) {
        case WorldType::Main:
            return main;
        case WorldType::GoldMine:
        case WorldType::Galaxy:
        case WorldType::DiamondMine:
            // The three event worlds share this one record, so a change made for one is seen by
            // the others.
            return eventData;
    }
    throw std::out_of_range("wType");
}

QuestData& Quests::GetDataWithWorldKey(const std::string& worldKey) { return GetData(WorldTypeOf(worldKey)); }

QuestData& Quests::GetDataWithQuestKey(const std::string& questKey) {
    return GetDataWithWorldKey(RowOf(questKey).worldKey);
}

bool Quests::IsComplete(const std::string& questKey) {
    // Has to come before the row lookup, which throws on a key without a row.
    if (questKey.empty()) return false;
    return GetDataWithQuestKey(questKey).IsComplete(questKey);
}

void Quests::RefillQuest(const std::string& worldKey) {
    QuestData& data = GetDataWithWorldKey(worldKey);
    // A record with even one active quest is left as it is; the message below goes out either way.
    if (data.quests.empty()) data.AddQuests(worldKey);
    Tessary::UIStateManager::Send("OnRefillQuest");
}

}  // namespace UserData
