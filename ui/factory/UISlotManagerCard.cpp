/*
 * Draws one card of the manager grid and asks for the manager's popup on a tap. OnEnter, SetData
 * and the Refresh that takes a key all go through Store, which moves the data and the focus target
 * to the same key. OnEnter stops there, while the other two also redraw.
 */
#include "ui/factory/UISlotManagerCard.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "rules/FocusObject.h"
#include "tables/Managers.h"
#include "ui/UISprite.h"
#include "ui/factory/UISlotManagerCountBar.h"
#include "ui/text/UIText.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/factory/UIPopManagerInfoParam.h"

namespace UI {

void UISlotManagerCard::Store(const std::string& key) {
    _data.Init(key);
    if (FocusObject* focus = focusObject.get()) focus->SetTarget(key);
}

void UISlotManagerCard::OnEnter(const std::string& key) { Store(key); }

void UISlotManagerCard::SetData(const std::string& key) {
    if (platform::GameObject* c = container.get()) c->SetActive(!key.empty());
    // Returns before Store, so a hidden card keeps its former key and pictures until it is given a
    // new key.
    if (key.empty()) return;
    Store(key);
    Refresh();
}

void UISlotManagerCard::Refresh(const std::string& key) {
    Store(key);
    Refresh();
}

// Draws from the stored key, so Store has to have run for the manager wanted.
void UISlotManagerCard::Refresh() {
    const std::string& key = _data.key;
    if (GrayToggler* gray = grayToggler.get()) gray->SetToggle(_data.isHave());
    UISprite::Set(frame.get(), Tables::Managers::GetFrameSprite(key));
    UISprite::Set(typeImage.get(), Tables::Managers::GetTypeSprite(key));
    UISprite::Set(imgManager.get(), Tables::Managers::GetManagerSprite(key));
    UISprite::Set(innerFrameSprite.get(), Tables::Managers::GetInnerFrameSprite(key));
    if (UISlotManagerCountBar* bar = countBar.get()) bar->Refresh(key);
    if (UIText* name = txtName.get()) name->SetText(Tables::Managers::GetManagerName(key));
    // The level is written for an owned manager only; otherwise the text stays untouched.
    if (_data.isHave())
        if (UIText* lv = txtLv.get()) lv->SetText(std::to_string(_data.curLv()));
}

void UISlotManagerCard::OnClickSlot() {
    // Before a key is stored there is no manager to open.
    if (_data.key.empty()) return;
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopManager, UIPopManagerInfoParam::Create(_data.key));
}

}  // namespace UI
