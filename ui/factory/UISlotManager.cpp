/*
 * Draws a manager card and runs a given action when it is tapped. OnEnter only stores the key and
 * the action, so Refresh has to follow before the card shows that manager.
 */
#include "ui/factory/UISlotManager.h"

#include <string>

#include "Tessary/Text/StringEx.h"
#include "platform/ui/Image.h"
#include "tables/Managers.h"
#include "ui/UISprite.h"
#include "ui/factory/UISlotManagerCountBar.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/FactoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotManager::OnEnter(const std::string& key, std::function<void()> onClickSlot) {
    _data.Init(key);
    _onClickSlot = std::move(onClickSlot);
}

void UISlotManager::OnBtnSlot() {
    // There is no action before OnEnter or after OnExit, so a tap then does nothing.
    if (!_onClickSlot) return;
    // A copy runs: the action may exit this card.
    const std::function<void()> action = _onClickSlot;
    action();
}

bool UISlotManager::IsPlaceMan() const {
    const UserData::UserDataCore* data = User::data();
    // Without user data the manager counts as not placed.
    return data != nullptr && data->facInfo()->IsPlacedManager(_data.key);
}

void UISlotManager::Refresh(bool isPlaced) {
    const std::string& key = _data.key;
    // The mark needs both the caller's consent and a placed manager: passing false hides it even
    // for one who is placed.
    if (ActiveToggler* mark = placement.get()) mark->SetToggle(isPlaced && IsPlaceMan());
    if (UIText* name = txtName.get()) name->SetText(Tables::Managers::GetManagerName(key));
    UISprite::Set(frame.get(), Tables::Managers::GetFrameSprite(key));
    UISprite::Set(innerFrameSprite.get(), Tables::Managers::GetInnerFrameSprite(key));
    UISprite::Set(imgType.get(), Tables::Managers::GetTypeSprite(key));
    UISprite::Set(imgManager.get(), Tables::Managers::GetManagerSprite(key));
    if (UIText* lv = txtLv.get()) lv->SetText(std::to_string(_data.curLv()));
    // The bar gets the key and builds its own data from it, apart from the data held here.
    if (UISlotManagerCountBar* bar = countBar.get()) bar->Refresh(key);
}

}  // namespace UI
