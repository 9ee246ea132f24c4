/*
 * Fills a manager card from the manager tables and the user records and runs the caller's action
 * on a tap. Entering stores key and action and draws at once; a later Refresh redraws from the
 * stored key.
 */
#include "ui/factory/UISlotManagerLab.h"

#include "platform/ui/Image.h"
#include "tables/Managers.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/LaboratoryInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

void UISlotManagerLab::OnEnter(const std::string& key, std::function<void()> onClickSlot) {
    _data.Init(key);
    _onClickSlot = std::move(onClickSlot);
    Refresh();
}

void UISlotManagerLab::Refresh() {
    const std::string& key = _data.key;
    const UserData::UserDataCore* data = User::data();
    // Without user records the mark is switched off, not left as an earlier manager had it.
    if (ActiveToggler* mark = placement.get())
        mark->SetToggle(data != nullptr && data->labInfo()->IsManagerPlaced(key));
    if (UIText* name = txtName.get()) name->SetText(Tables::Managers::GetManagerName(key));
    UISprite::Set(frame.get(), Tables::Managers::GetFrameSprite(key));
    UISprite::Set(innerFrameSprite.get(), Tables::Managers::GetInnerFrameSprite(key));
    UISprite::Set(imgType.get(), Tables::Managers::GetTypeSprite(key));
    UISprite::Set(imgManager.get(), Tables::Managers::GetManagerSprite(key));
    if (UIText* lv = txtLv.get()) lv->SetText(std::to_string(_data.curLv()));
}

// OnExit clears _onClickSlot, and doing that during the call would destroy the callable while it
// runs; the local copy outlives it.
void UISlotManagerLab::OnBtnSlot() {
    if (!_onClickSlot) return;
    const std::function<void()> action = _onClickSlot;  // the action may exit this card
    action();
}

}  // namespace UI
