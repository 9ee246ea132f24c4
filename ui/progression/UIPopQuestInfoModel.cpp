/*
 * Resolves the popup's quest key in two places: the quest table for the definition, and the
 * player's quests for progress and advert state. Missing data turns into a null, false or neutral
 * value here, so the view can ask without checking the param itself.
 */
#include "ui/progression/UIPopQuestInfoModel.h"

#include "tables/Quest.h"
#include "tables/TableQuestData.h"
#include "tables/World.h"
#include "userdata/Quest.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

const std::string& UIPopQuestInfoModel::key() const {
    static const std::string none;
    const UIPopQuestInfoParam* param = Param();
    return param != nullptr ? param->questKey : none;
}

const Tessary::Table::TableQuestData* UIPopQuestInfoModel::tblQuest() const { return Tables::Quest::Get(key()); }

std::string UIPopQuestInfoModel::worldKey() const {
    const Tessary::Table::TableQuestData* row = tblQuest();
    return row != nullptr ? row->worldKey() : std::string();
}

WorldType UIPopQuestInfoModel::worldType() const { return Tables::World::GetWorldType(worldKey()); }

std::shared_ptr<UserData::Quest> UIPopQuestInfoModel::userQuest() const {
    UserData::UserDataCore* core = User::data();
    // The shared pointer keeps the entry alive for its caller even if the quest leaves the record
    // meanwhile.
    return core != nullptr && !key().empty() ? core->quests()->Get(key()) : nullptr;
}

bool UIPopQuestInfoModel::HasAd() const {
    const auto quest = userQuest();
    return quest != nullptr && quest->hasAd;
}

int UIPopQuestInfoModel::adBonusRate() const {
    const auto quest = userQuest();
    // Without an entry the rate is 1, the ratio a plain receive uses too.
    return quest != nullptr ? quest->adRate : 1;
}

bool UIPopQuestInfoModel::IsComplete() const {
    const auto quest = userQuest();
    return quest != nullptr && quest->progress >= quest->require;
}
