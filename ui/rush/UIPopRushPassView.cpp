/*
 * Supplies the shared level-pass popup with the gold rush's one offer: its shop key, pass record
 * and row factory.
 */
#include "ui/rush/UIPopRushPassView.h"

#include "ui/rush/UISlotRushPass.h"
#include "ui/widget/UISlot.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

const LevelPassOffer& UIPopRushPassView::Offer() const {
    static const LevelPassOffer offer{
        ShopKey, PassType::GoldRush, "Lo_GoldRushPass_1",
        []() -> UserData::LevelPass* {
            // Looked up on every call, because the offer itself is built only once; without user
            // data the record is null.
            UserData::UserDataCore* core = User::data();
            return core != nullptr ? &core->pass()->rushPass : nullptr;
        },
        [](platform::Transform* parent) -> UISlotLevelPass* { return UI::UISlot::Generate<UISlotRushPass>(parent); }};
    return offer;
}
