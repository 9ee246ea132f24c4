/*
 * Draws a world's booster and lets the player extend it with an advert. OnRefresh draws the fixed
 * part first and then the time left, which the refresh event also redraws alone while the popup
 * listens. A finished advert charges the user's world and sends that same event, so the new time
 * reaches the screen without the advert's callback knowing the view.
 */
#include "ui/factory/UIPopBoosterView.h"

#include <stdexcept>

#include "Tessary/Log/LogEx.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "core/broadcast/Broadcaster.h"
#include "flow/CachedDataManager.h"
#include "platform/render/Animation.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "rules/Logic_Purchase.h"
#include "rules/StatResearch.h"
#include "services/ADImpression.h"
#include "services/LogManager.h"
#include "ui/UITool.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/text/UIText.h"
#include "userdata/RewardEtc.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

using RaroroduVodize::Broadcaster;
using RaroroduVodize::Call;

namespace {

constexpr const char* REFRESH_EVENT = "RefreshBoosterTime";

// Accepts the values 0 to 3. The callers rely on it before ExplainKey, which throws for unknown
// types, and before the value is used as a sprite index.
bool ValidWorld(WorldType worldType) {
    const int value = static_cast<int>(worldType);
    return value >= 0 && value <= 3;
}

// Without the research stats a charge is worth 0 seconds.
int ChargeSeconds(WorldType worldType) {
    return StatResearch::In() != nullptr ? StatResearch::In()->GetBoosterChargeTime(worldType) : 0;
}

int MaxSeconds(WorldType worldType) {
    return StatResearch::In() != nullptr ? StatResearch::In()->GetBoosterMaxTime(worldType) : 0;
}

template <class... Args>
std::string Fill(const std::string& format, const Args&... args) {
    // A text whose placeholders do not fit is logged and shown unformatted, so it cannot break the
    // drawing of the popup.
    try {
        return Tessary::StringFormat::Format(format, args...);
    } catch (const std::exception&) {
        LogEx::W(Log::UI, "the text \"" + format + "\" does not format");
        return format;
    }
}

}  // namespace

std::string UIPopBoosterView::ExplainKey(WorldType worldType) {
    switch (worldType) {
        case WorldType::Main:
            return "Lo_Booster_ExplainMain";
        case WorldType::GoldMine:
            return "Lo_Booster_ExplainEvent";
        case WorldType::Galaxy:
            return "Lo_Booster_ExplainGalaxyEvent";
        case WorldType::DiamondMine:
            return "Lo_Booster_ExplainDiamondEvent";
        default:
            break;
    }
    throw std::out_of_range("worldType");
}

void UIPopBoosterView::OnEnter(UIPopBoosterModel* model) {
    UIPopupViewT::OnEnter(model);
    const WorldType worldType = model != nullptr ? model->worldType() : WorldType::Main;
    // A world type the booster does not know cannot be shown: the popup closes instead.
    if (!ValidWorld(worldType)) {
        LogEx::E(Log::UI, "booster popup for world type " + std::to_string(static_cast<int>(worldType)));
        (void)StartCoroutine(CloseNextFrame());
        // Leaves before the listener is registered, so listening_ stays false and OnExit has
        // nothing to take off.
        return;
    }
    OnRefresh();
    if (platform::Animation* anim = animPlayer.get()) (void)anim->Play(openClipName);
    LogManager::SendAD_Impression(ADImpression::Booster(worldType));
    // The flag keeps a second OnEnter without an OnExit between them from registering the listener
    // twice.
    if (!listening_)
        Broadcaster<>::EnableListener(
            REFRESH_EVENT, Call<>::Bind<&UIPopBoosterView::OnRefreshLeftTime>(platform::WeakRef<UIPopBoosterView>(this)));
    listening_ = true;
}

platform::Routine UIPopBoosterView::CloseNextFrame() {
    co_yield nullptr;
    OnCloseSelf();
}

void UIPopBoosterView::OnRefresh() {
    UIPopupViewT::OnRefresh();
    // The time is drawn only if there is a model with a known world type.
    if (RefreshInformation()) OnRefreshLeftTime();
}

bool UIPopBoosterView::RefreshInformation() {
    if (Model == nullptr || !ValidWorld(Model->worldType())) return false;
    const WorldType worldType = Model->worldType();
    const float profit = StatResearch::In() != nullptr ? StatResearch::In()->GetBoosterProfit(worldType) : 0.0f;
    if (UI::UIText* t = txtExplain.get()) t->SetText(Fill(StringEx::ToLang(ExplainKey(worldType)), profit));
    const size_t index = static_cast<size_t>(worldType);
    // A world type without an entry in the list keeps the background it has.
    if (platform::Image* bg = imgBg.get(); bg != nullptr && index < bgSprites.size())
        bg->sprite(platform::SpriteManifest::LoadSprite(bgSprites[index]));
    const UserData::UserDataCore* user = User::data();
    const bool noAds = user != nullptr && user->rewardEtc()->HasNoAds();
    if (platform::CanvasGroup* group = cgAdPackage.get()) {
        // With the no-ads perk the offer turns transparent and also stops taking clicks; alpha
        // alone would leave an invisible button that still reacts.
        group->alpha(noAds ? 0.0f : 1.0f);
        group->interactable(!noAds);
        group->blocksRaycasts(!noAds);
    }
    if (UI::UIText* t = txtAddTime.get())
        t->SetText(Fill(StringEx::ToLang("Lo_Booster_3"), UITool::TimeToTextAll(ChargeSeconds(worldType))));
    return true;
}

void UIPopBoosterView::OnRefreshLeftTime() {
    // Repeated here because the refresh event calls this method directly, without
    // RefreshInformation.
    if (Model == nullptr || !ValidWorld(Model->worldType())) return;
    const WorldType worldType = Model->worldType();
    UserData::UserDataCore* user = User::data();
    const auto world = user != nullptr ? user->world() : nullptr;
    const int left = world ? world->GetBoosterLeftSec(worldType) : 0;
    const int max = MaxSeconds(worldType);
    // A maximum of 0 would divide by zero below, so the span is then 1.
    const float span = max > 0 ? static_cast<float>(max) : 1.0f;
    if (left < 1) {
        if (UI::UIText* t = txtLeftTime.get()) t->SetText(std::string());
        if (platform::Slider* front = timeSliderFront.get()) front->value(0.0f);
    } else {
        if (UI::UIText* t = txtLeftTime.get()) t->SetText(UITool::TimeToTextAll(left));
        // The front bar is the share of the maximum still left: 1800 of 7200 seconds give 0.25.
        if (platform::Slider* front = timeSliderFront.get()) front->value(static_cast<float>(left) / span);
    }
    // A negative time left counts as 0, so it does not shorten the preview on the back bar.
    const int shownLeft = left < 0 ? 0 : left;
    // The back bar shows where one more charge would bring the time: 1800 left plus a charge of
    // 1800, out of 7200, gives 0.5, ahead of the front bar's 0.25.
    if (platform::Slider* back = timeSliderBack.get())
        back->value(static_cast<float>(shownLeft + ChargeSeconds(worldType)) / span);
}

void UIPopBoosterView::OnAdboosterTime() {
    if (Model == nullptr || !ValidWorld(Model->worldType())) return;
    const WorldType worldType = Model->worldType();
    // The callback captures the world type alone, not the view, so the charge still counts if the
    // popup has closed before the answer comes. A result other than Success changes nothing.
    Logic_Purchase::OnAdsPurchase(ADImpression::Booster(worldType), [worldType](eResult result) {
        if (result == eResult::Success) OnCompleteShowAd(worldType);
    });
}

void UIPopBoosterView::OnCompleteShowAd(WorldType worldType) {
    UserData::UserDataCore* user = User::data();
    // The user is looked up when the answer arrives, not when the button was pressed.
    if (user == nullptr || !ValidWorld(worldType)) return;
    // The charge comes before the event, because the listeners read the time left from the world
    // again.
    user->world()->ChargeAdBooster(worldType, ChargeSeconds(worldType), MaxSeconds(worldType));
    if (CachedDataManager::HasInstance()) CachedDataManager::In()->SetDirty();
    // Every open listener redraws, this popup among them.
    Broadcaster<>::SendEvent(REFRESH_EVENT, RaroroduVodize::TypeOfMessage::dontRequireReceiver);
}

void UIPopBoosterView::OnBtnSkipAllAd() {
    // Opens the ad removal package; if it is bought while this popup is open, the purchase message
    // makes the popup's state redraw it and the offer disappears.
    Tessary::UIStateManager::Send("OpenUIPopPackage", UIPopPackageParam::Create("Shop_Main_Package_AdRemove"));
}

void UIPopBoosterView::OnExit() {
    // The binding names the same method and view as the one registered in OnEnter.
    if (listening_)
        Broadcaster<>::DisableListener(
            REFRESH_EVENT, Call<>::Bind<&UIPopBoosterView::OnRefreshLeftTime>(platform::WeakRef<UIPopBoosterView>(this)));
    listening_ = false;
    UIPopupViewT::OnExit();
}
