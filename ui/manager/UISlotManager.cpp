/*
 * Fills one manager card from the manager tables and the player's records, and passes its tap to a
 * stored callback. OnEnter must come before Refresh, because it sets the key that the lookups use.
 * A null widget reference skips just its own part, so a layout may leave some out.
 */
#include "ui/manager/UISlotManager.h"

#include <string>

#include "platform/ui/Image.h"
#include "tables/Managers.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotManager::OnEnter(const std::string& key, std::function<void()> onClickSlot) {
    _key = key;
    _onClickSlot = std::move(onClickSlot);
}

void UISlotManager::OnBtnSlot() {
    if (_onClickSlot) _onClickSlot();
}

bool UISlotManager::IsPlaceMan() const {
    const UserData::UserDataCore* data = User::data();
    // Before the player's data exists, no manager counts as placed.
    return data != nullptr && data->facInfo()->IsPlacedManager(_key);
}

void UISlotManager::Refresh(bool isPlaced) {
    // With isPlaced false the records are not asked; a subclass that overrides IsPlaceMan changes
    // what the mark means.
    if (ActiveToggler* mark = placement.get()) mark->SetToggle(isPlaced && IsPlaceMan());
    if (UIText* name = txtName.get()) name->SetText(Tables::Managers::GetManagerName(_key));
    if (platform::Image* image = frame.get()) UISprite::Set(image, Tables::Managers::GetFrameSprite(_key));
    if (platform::Image* image = innerFrameSprite.get())
        UISprite::Set(image, Tables::Managers::GetInnerFrameSprite(_key));
    if (platform::Image* image = imgType.get()) UISprite::Set(image, Tables::Managers::GetTypeSprite(_key));
    if (platform::Image* image = imgManager.get()) UISprite::Set(image, Tables::Managers::GetManagerSprite(_key));
    const UserData::UserDataCore* data = User::data();
    if (UIText* lv = txtLv.get(); lv != nullptr && data != nullptr)
        lv->SetText(std::to_string(data->manInfo()->GetLv(_key)));
}

}  // namespace UI
