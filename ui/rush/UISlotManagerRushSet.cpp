/*
 * Draws the seated manager from table sprites and the player's level record, and takes the manager
 * out on request. Both use the key and index stored by OnEnter, so another manager shows only once
 * the seat has been entered again.
 */
#include "ui/rush/UISlotManagerRushSet.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "platform/ui/Image.h"
#include "tables/Managers.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "userdata/ManagerInfo.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotManagerRushSet::Refresh() {
    const std::string& key = _data.manData.manKey;
    UISprite::Set(frame.get(), Tables::Managers::GetFrameSprite(key));
    UISprite::Set(imgType.get(), Tables::Managers::GetTypeSprite(key));
    UISprite::Set(imgManager.get(), Tables::Managers::GetManagerSprite(key));
    UISprite::Set(innerFrame.get(), Tables::Managers::GetInnerFrameSprite(key));
    const UserData::UserDataCore* data = User::data();
    if (UIText* lv = txtLv.get(); lv != nullptr && data != nullptr)
        lv->SetText(std::to_string(data->manInfo()->GetLv(key)));
}

void UISlotManagerRushSet::OnBtnUnPlacement() {
    UserData::UserDataCore* data = User::data();
    // A copy, so the event still carries the key if _data changes during the removal.
    const std::string key = _data.manData.manKey;
    const int index = _data.slotIndex;
    if (data == nullptr || key.empty()) return;
    data->rushInfo()->RemoveManager(RushType::GoldRush, index);
    // Sent after the removal, so listeners find the records already changed.
    Tessary::EventStateManager::Send(EventName::Rush::RemoveRushManager, index, key);
}

}  // namespace UI
