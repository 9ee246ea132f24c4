/*
 * Shows one pet and asks for its popup on a tap. SetData stores a key and draws, while OnEnter
 * only stores it, so a Refresh has to follow. Pictures and name come from the pet tables and need
 * no ownership; the level comes from the user records.
 */
#include "ui/factory/UISlotPetCard.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "tables/Pet.h"
#include "ui/UISprite.h"
#include "ui/text/UIText.h"
#include "ui/toggler/GrayToggler.h"
#include "userdata/PetInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "ui/factory/UIPopPetInfoParam.h"

namespace UI {

void UISlotPetCard::SetData(const std::string& key) {
    // Set in both directions, so a card hidden earlier reappears once it gets a pet.
    if (platform::GameObject* c = container.get()) c->SetActive(!key.empty());
    if (key.empty()) return;
    _key = key;
    Refresh();
}

void UISlotPetCard::Refresh(const std::string& key) {
    (void)key;
    Refresh();
}

void UISlotPetCard::Refresh() {
    const UserData::UserDataCore* data = User::data();
    const bool owned = data != nullptr && data->petInfo()->HasPet(_key);
    // False greys the card, which also covers the time before the records exist.
    if (GrayToggler* gray = grayToggler.get()) gray->SetToggle(owned);
    UISprite::Set(frame.get(), Tables::Pet::GetFrameSprite(_key));
    UISprite::Set(typeImage.get(), Tables::Pet::GetTypeSprite(_key));
    UISprite::Set(imgManager.get(), Tables::Pet::GetPetSprite(_key));
    UISprite::Set(innerFrameSprite.get(), Tables::Pet::GetInnerFrameSprite(_key));
    if (UIText* name = txtName.get()) name->SetText(Tables::Pet::GetPetName(_key));
    // An owned pet implies that data is not null, which makes the access below valid.
    if (owned)
        if (UIText* lv = txtLv.get()) lv->SetText(std::to_string(data->petInfo()->GetLv(_key)));
}

void UISlotPetCard::OnClickSlot() {
    if (_key.empty()) return;
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopPetInfo, UIPopPetInfoParam::Create(_key));
}

}  // namespace UI
