/*
 * Keeps the top bar's counters, background and level text in line with one world's model. OnEnter
 * stores the model and prepares the counters, then hands the shared topBars to the changer, which
 * selects bars, and the highlighter, which raises them. Both also receive a callback that
 * refreshes the counters, and OnExit closes both.
 */
#include "ui/lobby/UILobbyTopView.h"

#include <stdexcept>
#include <string>

#include "Tessary/State/UIStateManager.h"
#include "platform/ui/Image.h"
#include "ui/lobby/UIAssetText.h"
#include "ui/lobby/UIBigsetText.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"

void UILobbyTopView::OnEnter(const UILobbyTopModel& model) {
    Model = model;
    for (const auto& [kind, counter] : assetTexts) {
        if (UIAssetText* c = counter.get()) c->OnEnter(Model.wType);
    }
    for (const auto& [kind, counter] : bigsetTexts) {
        if (UIBigsetText* c = counter.get()) c->OnEnter(Model.wType);
    }
    SetBgSprite();
    // Written without animation, because the first value is not a change the player should notice.
    SetUserLv(false);
    // Both helpers get the address of this view's topBars and a callback capturing the view, so
    // neither may use them once the view is gone.
    topBarChanger.OnEnter(&topBars, [this] { RefreshAll(); });
    topBarHighlighter.OnEnter(&topBars, [this] { RefreshAll(); });
    // Comes after the changer's OnEnter, which gives it the bars to work on.
    topBarChanger.SetBaseMode(Model.wType);
    if (UI::ActiveToggler* t = toggler.get()) t->SetToggle(true);
}

void UILobbyTopView::OnExit() {
    for (const auto& [kind, counter] : bigsetTexts) {
        if (UIBigsetText* c = counter.get()) c->OnExit();
    }
    topBarChanger.OnExit();
    topBarHighlighter.OnExit();
}

void UILobbyTopView::RefreshAll() {
    RefreshAllAsset();
    RefreshAllBigset();
    RefreshUserLv();
}

void UILobbyTopView::RefreshAllAsset() {
    for (const auto& [kind, counter] : assetTexts) {
        if (UIAssetText* c = counter.get()) c->Refresh();
    }
}

void UILobbyTopView::RefreshAllBigset() {
    for (const auto& [kind, counter] : bigsetTexts) {
        if (UIBigsetText* c = counter.get()) c->Refresh();
    }
}

void UILobbyTopView::RefreshUserLv() { SetUserLv(true); }

void UILobbyTopView::Refresh(AssetKind kind) {
    for (const auto& [k, counter] : assetTexts) {
        // The loop does not stop at a match, so several counters of one kind are all refreshed.
        if (UIAssetText* c = counter.get(); c != nullptr && k == kind) c->Refresh();
    }
}

void UILobbyTopView::Refresh(BigsetKind kind) {
    for (const auto& [k, counter] : bigsetTexts) {
        if (UIBigsetText* c = counter.get(); c != nullptr && k == kind) c->Refresh();
    }
}

void UILobbyTopView::ToggleTopBar(bool isOn) {
    if (UI::ActiveToggler* t = toggler.get()) t->SetToggle(isOn);
    if (isOn) RefreshAll();
}

void UILobbyTopView::OnUserLvSwitchingAndHighlight(bool isOn) {
    const int world = static_cast<int>(Model.wType);
    // Checked before anything changes, so a refused world leaves the bar as it was: 3 passes, 4
    // throws.
    if (world < 0 || world > 3)
        throw std::out_of_range("worldType: " + std::to_string(world) + " has no top bar");
    // The main world's bars are not switched; there the level is only raised or lowered.
    if (Model.wType != WorldType::Main) {
        if (isOn)
            topBarChanger.Set(TopBarType::UserLv);
        else
            topBarChanger.SetBaseMode(Model.wType);
    }
    topBarHighlighter.Set(TopBarType::UserLv, isOn);
}

void UILobbyTopView::SetBgSprite() {
    const auto index = static_cast<size_t>(Model.wType);
    platform::Image* image = imgBg.get();
    // A world without a sprite keeps the current background: with two sprites, index 2 fails the
    // size test.
    if (image != nullptr && index < spritesBg.size() && spritesBg[index] != nullptr) image->sprite(spritesBg[index]);
}

void UILobbyTopView::OnClickOption() { Tessary::UIStateManager::Send("OpenUIPopSetting"); }

void UILobbyTopView::SetUserLv(bool animate) {
    UI::UIText* text = userLv.get();
    if (text == nullptr) return;
    const UserData::UserDataCore* core = User::data();
    // Without user data the level reads "0".
    const std::string lv = std::to_string(core != nullptr ? core->userInfo()->lv : 0);
    if (animate)
        text->SetText(lv, UI::UIText::Option::PlayAniOnChanged);
    else
        text->SetText(lv);
}
