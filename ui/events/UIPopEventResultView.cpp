/*
 * Lists the pass rewards waiting at the end of an event, free and premium in separate groups, and
 * lets the player receive them or buy the pass. OnEnter dresses the popup for its world type,
 * makes a slot for each waiting reward and lays out both groups with Arrange. The receive button
 * closes the popup, then starts the pass rewards with the rank reward to follow. A purchase
 * returns as a PURCHASE_EVENT_PASS message, on which the state calls OnPurchaseEventPass.
 */
#include "ui/events/UIPopEventResultView.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/render/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "rules/EventPass.h"
#include "rules/Logic_Reward.h"
#include "rules/Logic_Shop.h"
#include "rules/RewardBox.h"
#include "tables/EventPass.h"
#include "tables/Shop.h"
#include "tables/TableEventPassData.h"
#include "tables/TableShopData.h"
#include "tables/TableWorldInfoData.h"
#include "tables/WorldInfo.h"
#include "ui/ColorConfig.h"
#include "ui/events/UISlotEventReward.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"
#include "userdata/WorldTypeEx.h"

namespace {

// Falls back to Main without user data or a current event.
WorldType CurEventType() {
    const UserData::UserDataCore* core = User::data();
    return core != nullptr ? core->world()->GetCurEventWorldType().value_or(WorldType::Main) : WorldType::Main;
}

void StartColor(const platform::WeakRef<platform::ParticleSystem>& system, const std::vector<platform::Color>& colors,
                WorldType wType) {
    // Type 1 reads colour 0. Type 0 gives -1, and like a type past the end of the list it leaves
    // the particle's colour as it was.
    const int index = static_cast<int>(wType) - 1;
    if (system && index >= 0 && static_cast<std::size_t>(index) < colors.size())
        system->main.startColor = colors[static_cast<std::size_t>(index)];
}

}  // namespace

WorldType UIPopEventResultView::worldType() const {
    const UIPopEventResultParam* param = Model != nullptr ? Model->Param() : nullptr;
    return param != nullptr ? param->worldType : WorldType::Main;
}

void UIPopEventResultView::OnEnter(UIPopEventResultModel* model) {
    UIPopupViewT::OnEnter(model);
    const WorldType wType = worldType();
    const std::vector<std::string>* sprites = wType == WorldType::GoldMine      ? &goldmineSprites
                                              : wType == WorldType::Galaxy      ? &galaxySprites
                                              : wType == WorldType::DiamondMine ? &diamineSprites
                                                                                : nullptr;
    // Images and sprites are paired by position and the shorter list ends the loop; a type without
    // sprites changes no image.
    for (std::size_t i = 0; sprites != nullptr && i < imgs.size() && i < sprites->size(); ++i) {
        if (platform::Image* image = imgs[i].get()) image->sprite(platform::SpriteManifest::LoadSprite((*sprites)[i]));
    }
    if (const ColorConfig* colors = ColorConfig::Instance()) {
        StartColor(starParticle, colors->particleStarColor, wType);
        StartColor(lightParticle, colors->particleLightColor, wType);
    }
    ReturnSlots();
    // These plain pointers serve only the layout within this call; what outlasts it is the weak
    // references in _slots.
    std::vector<UISlotEventReward*> free;
    std::vector<UISlotEventReward*> pass;
    for (const auto* row : Tables::EventPass::GetList(CurEventType())) {
        for (const EventRewardType track : {EventRewardType::Normal, EventRewardType::Premium}) {
            // Each track is tested by itself, so one row of the table can give two slots, one or
            // none.
            if (!Logic::EventPass::IsRcvableWithoutPass(row->Key(), track)) continue;
            const bool premium = track == EventRewardType::Premium;
            auto* slot = UI::UISlot::Generate<UISlotEventReward>(premium ? passHolder.get() : freeHolder.get());
            if (slot == nullptr) continue;
            slot->OnEnter(premium ? row->rInfoPremium() : row->rInfoNormal(), track, nullptr);
            slot->Transition(UISlotEventReward::State::Complete);
            slot->OnRefresh();
            _slots.emplace_back(slot);
            (premium ? pass : free).push_back(slot);
        }
    }
    Arrange(freeHolder.get(), free);
    Arrange(passHolder.get(), pass);
    OnRefresh();
}

// Places the slots in rows of COLUMNS, left to right and top to bottom, and makes the holder as
// tall as its rows.
void UIPopEventResultView::Arrange(platform::Transform* holder, const std::vector<UISlotEventReward*>& slots) {
    // Rounds up to whole rows. If COLUMNS were 4, nine slots would give (9 + 3) / 4 = 3 rows,
    // eight would give 2 and an empty list 0.
    const int rows = (static_cast<int>(slots.size()) + COLUMNS - 1) / COLUMNS;
    const float height = SLOT_STEP_Y * static_cast<float>(rows);
    auto* rect = dynamic_cast<platform::RectTransform*>(holder);
    // Only the height changes; the width is kept. An empty group shrinks to height 0.
    if (rect != nullptr) rect->sizeDelta({rect->sizeDelta().x, height});
    // From the holder's centre: the first row at the top.
    const float top = rect != nullptr ? (1.0f - rect->pivot().y) * height : height * 0.5f;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto column = static_cast<float>(i % COLUMNS);
        const auto row = static_cast<float>(i / COLUMNS);
        // Spreads the columns evenly around 0: four of them would stand at -1.5, -0.5, 0.5 and 1.5
        // steps.
        const float x = (column - (COLUMNS - 1) * 0.5f) * SLOT_STEP_X;
        // The extra half step puts a slot in the middle of its row. With two rows and a centred
        // pivot, top is one step, so the rows stand half a step above and half a step below the
        // centre.
        slots[i]->transform()->localPosition(platform::Vector3(x, top - SLOT_STEP_Y * (row + 0.5f), 0.0f));
    }
}

void UIPopEventResultView::OnExit() {
    ReturnSlots();
    UIPopupViewT::OnExit();
}

// Lets each slot that still exists run its own exit, then forgets them all, so that a new opening
// does not add to an old list.
void UIPopEventResultView::ReturnSlots() {
    for (const auto& slot : _slots) {
        if (UISlotEventReward* s = slot.get()) s->OnExit();
    }
    _slots.clear();
}

void UIPopEventResultView::OnRefresh() {
    const WorldType wType = worldType();
    if (UI::UIText* text = txtTitle.get()) {
        const auto* info = Tables::WorldInfo::Get(wType);
        // A type without a world row leaves the name empty, and the closing text still shows.
        text->text(Tessary::StringFormat::Format("{0} {1}", info != nullptr ? StringEx::ToLang(info->worldName()) : "",
                                                 StringEx::ToLang("Lo_Event_Close")));
    }
    if (UI::UIText* text = txtPrice.get()) {
        // A type without a shop key, or a key without a shop row, blanks the price.
        const auto key = WorldTypeEx::ShopPassKey(wType);
        const auto* row = key ? Tables::Shop::Get(*key) : nullptr;
        text->text(row != nullptr ? row->GetPrice() : std::string());
    }
    if (UI::Toggler* toggler = passToggler.get()) toggler->SetToggle(Logic::EventPass::HasPass());
}

void UIPopEventResultView::OnBtnGetReward() {
    // Both popups go before the rewards show; the world type is kept, as this popup's parameter goes too.
    const WorldType wType = worldType();
    if (Logic::EventPass::InfoPopupType().IsValid()) OnClose(Logic::EventPass::InfoPopupType());
    OnCloseSelf();
    // Holds the world type by value and not the view, since it may run after this popup has
    // closed.
    auto receiveRank = [wType] {
        if (Logic::EventPass::HasRcvableRankReward(wType)) Logic::EventPass::ReceiveRankRewards(wType, [] {});
    };
    // With no pass reward waiting, the rank reward is tried at once. Otherwise it is handed on as
    // the follow-up of the pass rewards, so that the two are not started side by side.
    if (!Logic::EventPass::HasRcvablePassReward(wType)) {
        receiveRank();
        return;
    }
    Logic::EventPass::ReceiveAllPassRewards(wType, receiveRank);
}

void UIPopEventResultView::OnBtnBuyPass() {
    // An owned pass or a type without a shop key ends the tap before any purchase starts.
    if (Logic::EventPass::HasPass()) return;
    const auto key = WorldTypeEx::ShopPassKey(worldType());
    if (!key) return;
    Logic_Shop::Purchase(
        *key,
        [](eResult result) {
            // Any other result leaves the popup as it is, ready for another try.
            if (result != eResult::Success) return;
            // The purchase granted the pass; the page only shows it.
            RewardBox box;
            box.Add(RewardInfo("Reward_ETC_EventPassReward", Tessary::BigNum(1)));
            Logic_Reward::ShowRewardBox("", box, RewardDisplayType::Page, "", nullptr);
            // The message takes the news to the popup by way of its state, so this lambda captures
            // no view and does not depend on the popup still being open.
            Tessary::UIStateManager::Send(EventName::Event::PURCHASE_EVENT_PASS);
        },
        false, 1, nullptr);
}

// Redraws the locks on the slots already there instead of building the list again, then refreshes
// the pass toggle along with the texts.
void UIPopEventResultView::OnPurchaseEventPass() {
    for (const auto& slot : _slots) {
        if (UISlotEventReward* s = slot.get()) s->OnRefreshLock();
    }
    OnRefresh();
}
