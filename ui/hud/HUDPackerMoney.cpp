/*
 * Shows the wallet amount and currency icon that belong to a sale factory's world. OnEnter turns
 * the factory key into a world, the world into a BigsetKind, and hands that kind to the text,
 * which later refreshes redraw. An empty _facKey marks a failed entry and turns refreshes off.
 */
#include "ui/hud/HUDPackerMoney.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Util/EnumTraits.h"
#include "platform/engine/GameObject.h"
#include "tables/CurrencyEx.h"
#include "tables/Factory.h"
#include "tables/WorldInfo.h"
#include "ui/UISprite.h"
#include "ui/lobby/UIBigsetText.h"

namespace UI {

void HUDPackerMoney::OnEnter(const std::any& param) {
    HUD::OnEnter(param);
    const std::string* key = ParamOf<std::string>(param, "HUDPackerMoney needs the sale factory key as its parameter");
    _facKey = key != nullptr ? *key : std::string();
    if (key == nullptr) return;
    const BigsetKind kind = Tables::WorldInfo::GetBigsetPacker(WorldOfFactory(_facKey));
    // The packer wallet's currency goes by the same name.
    const auto currency =
        Tessary::EnumTraits<CurrencyType>::FromName(Tessary::EnumTraits<BigsetKind>::Name(kind));
    // A kind whose name matches no CurrencyType leaves currency empty, and the icon is then set
    // from a null sprite.
    UISprite::Set(icon.get(), currency ? Tables::CurrencyEx::GetIcon(*currency) : nullptr);
    if (UIBigsetText* text = txtValue.get()) text->OnEnter(kind);
    OnRefresh();
}

void HUDPackerMoney::OnRefresh() {
    if (_facKey.empty()) return;
    if (UIBigsetText* text = txtValue.get()) text->Refresh();
}

void HUDPackerMoney::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr) return;
    HUD::OnEvent(msg);
    // Other messages reach the base class only and leave the amount as drawn.
    if (msg->Msg == "RefreshBigset" || msg->Msg == "RefreshMoney" || msg->Msg == "RefreshGold") OnRefresh();
}

void HUDPackerMoney::OnExit() {
    if (UIBigsetText* text = txtValue.get()) text->OnExit();
    HUD::OnExit();
}

}  // namespace UI
