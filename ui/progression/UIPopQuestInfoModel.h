#pragma once

#include <memory>
#include <string>

#include "platform/engine/Vector3.h"
#include "kinds/WorldType.h"
#include "ui/UIPopupModel.h"
#include "ui/progression/UIPopQuestInfoParam.h"

namespace Tessary::Table {
class TableQuestData;
}
namespace UserData {
class Quest;
}

// One active quest in detail. Everything but the fly-in's start is read again at every call.
class UIPopQuestInfoModel : public UI::UIPopupModel {
public:
    UIPopQuestInfoParam* Param() const { return dynamic_cast<UIPopQuestInfoParam*>(BaseParam); }

    // Where the reward's fly-in starts: the receive button, set when the view opens.
    platform::Vector3 rewardStartPos;

    const std::string& key() const;
    const Tessary::Table::TableQuestData* tblQuest() const;
    std::string worldKey() const;
    WorldType worldType() const;
    // None once the quest has left the player's record (collected).
    std::shared_ptr<UserData::Quest> userQuest() const;
    bool HasAd() const;
    int adBonusRate() const;
    // progress >= require; false without an entry.
    bool IsComplete() const;
};
