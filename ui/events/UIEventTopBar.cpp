/*
 * Fills the event header from the world tables and the user's pass record. OnEnter stores the
 * world type that the refreshes read, so it comes first. The pass state then decides which line is
 * shown and which text is written; OnRefreshLeftTime can be called alone to renew that text.
 */
#include "ui/events/UIEventTopBar.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "rules/EventPass.h"
#include "tables/EventPass.h"
#include "tables/TableWorldInfoData.h"
#include "tables/WorldInfo.h"
#include "ui/UITool.h"
#include "ui/events/UIPopEventGuideParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/Toggler.h"
#include "userdata/Pass.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

UserData::EventPass* Record() {
    // Null while the user data or its pass part is absent; OnRefreshLeftTime then leaves the texts
    // alone.
    UserData::UserDataCore* core = User::data();
    return core != nullptr && core->pass() ? &core->pass()->eventPass : nullptr;
}

}  // namespace

void UIEventTopBar::OnEnter(WorldType wType) {
    _worldType = wType;
    OnRefresh();
}

void UIEventTopBar::OnRefresh() {
    const auto* info = Tables::WorldInfo::Get(_worldType);
    if (UI::UIText* text = txtEventName.get()) text->text(info != nullptr ? StringEx::ToLang(info->worldName()) : "");
    const PassState state = Logic::EventPass::GetState();
    // A locked pass leaves the toggler on its present side; Rewardable switches it off, to the
    // progress line.
    if (UI::Toggler* toggler = timeToggler.get(); toggler != nullptr && state != PassState::Locked)
        toggler->SetToggle(state == PassState::Opened || state == PassState::Closed);
    // This renews the text without touching the toggler, so a change of pass state needs the whole
    // OnRefresh to bring up the right line.
    OnRefreshLeftTime();
    OnRefreshTypeView();
}

void UIEventTopBar::OnRefreshLeftTime() {
    UserData::EventPass* pass = Record();
    if (pass == nullptr) return;
    const PassState state = Logic::EventPass::GetState();
    switch (state) {
        case PassState::Locked:
            return;
        case PassState::Rewardable:
            if (UI::UIText* text = txtEventProgress.get()) {
                // The total is the number of pass rows of the world, so level 3 of 30 ends in
                // "(3/30)".
                text->text(Tessary::StringFormat::Format("{0} ({1}/{2})", StringEx::ToLang("Lo_Event_Level"), pass->lv,
                                                         Tables::EventPass::GetList(_worldType).size()));
            }
            return;
        case PassState::Opened:
        case PassState::Closed:
            if (UI::UIText* text = txtLeftTime.get()) {
                // Both states write to the same text and read the same timer; the label alone
                // differs.
                const char* key = state == PassState::Opened ? "Lo_Event_EndTime" : "Lo_Event_RemainingTime";
                text->text(Tessary::StringFormat::Format("{0} : {1}", StringEx::ToLang(key),
                                                         UITool::LeftTimeToTextTwoUnit(pass->passTime.GetLeftTime())));
            }
            return;
    }
}

void UIEventTopBar::OnRefreshTypeView() {
    const int index = static_cast<int>(_worldType) - 1;
    platform::Image* image = bg.get();
    // The sign is tested before the cast, because -1 as a size_t would be a huge index. A world
    // without a background keeps the present one.
    if (image != nullptr && index >= 0 && static_cast<std::size_t>(index) < bgs.size())
        image->sprite(platform::SpriteManifest::LoadSprite(bgs[static_cast<std::size_t>(index)]));
}

void UIEventTopBar::OnBtnInfo() {
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopEventGuide,
                                  UIPopEventGuideParam::Create(StringEx::ToLang("Lo_Info_Event")));
}
