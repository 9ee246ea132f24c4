/*
 * Supplies the offer that the shared level pass view works from.
 */
#include "ui/lobby/UIPopLvPassView.h"

#include "ui/events/UISlotLvPass.h"
#include "ui/widget/UISlot.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

const LevelPassOffer& UIPopLvPassView::Offer() const {
    // Built once and shared; the getter still asks User::data() on each call, so it follows the
    // current data and gives null when there is none.
    static const LevelPassOffer offer{
        ShopKey, PassType::Level, "Lo_LevelPass_0",
        []() -> UserData::LevelPass* {
            UserData::UserDataCore* core = User::data();
            return core != nullptr ? &core->pass()->levelPass : nullptr;
        },
        [](platform::Transform* parent) -> UISlotLevelPass* { return UI::UISlot::Generate<UISlotLvPass>(parent); }};
    return offer;
}
