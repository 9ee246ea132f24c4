/*
 * Draws the manager placed on a slot and sends the messages that open it or take it off. Both
 * buttons use the key found at the last entry or refresh and do nothing when it is empty.
 */
#include "ui/factory/UISlotManagerSet.h"

#include <string>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/ui/Image.h"
#include "tables/Managers.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "ui/factory/UIPopManagerInfoParam.h"

namespace UI {

void UISlotManagerSet::Refresh() {
    // The base call replaces _data, so it must precede the drawing, which would otherwise show the
    // previous manager.
    UISlotManagerFactoryBase::Refresh();
    const std::string& key = _data.manData.manKey;
    UISprite::Set(frame.get(), Tables::Managers::GetFrameSprite(key));
    UISprite::Set(imgType.get(), Tables::Managers::GetTypeSprite(key));
    UISprite::Set(imgManager.get(), Tables::Managers::GetManagerSprite(key));
    UISprite::Set(innerFrame.get(), Tables::Managers::GetInnerFrameSprite(key));
    if (UIText* lv = txtLv.get()) lv->SetText(std::to_string(_data.manData.cuLv()));
}

void UISlotManagerSet::OnBtnSlot() {
    if (_data.manData.manKey.empty()) return;
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopManager, UIPopManagerInfoParam::Create(_data.manData.manKey));
}

void UISlotManagerSet::OnBtnUnPlacement() {
    if (_data.manData.manKey.empty()) return;
    // The records are not changed here; the receiver gets slot, manager and factory in this order.
    Tessary::UIStateManager::Send("UnPlacementManager", _data.slotIndex, _data.manData.manKey, _data.facKey);
}

}  // namespace UI
