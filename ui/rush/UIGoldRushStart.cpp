/*
 * Runs one battle on screen. The shared flag startGoldRush in RuntimeDataManager says whether it
 * is running: entry sets it, OnUpdate moves the clock only while it is set, and EndBattle or
 * leaving the screen clears it. Messages handed over by the view move the hit-point bar, the level
 * text and the hammer count. EndBattle opens the result popup with junkCount.
 */
#include "ui/rush/UIGoldRushStart.h"

#include <string>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/PopupRequest.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "rules/Logic_Rush.h"
#include "tables/Define.h"
#include "ui/rush/UIPopGoldRushResultParam.h"
#include "ui/text/UIText.h"

namespace UI {

namespace {

void SetSlider(const platform::WeakRef<platform::Slider>& slider, float value) {
    if (platform::Slider* s = slider.get()) s->value(value);
}

// A maximum of zero or less gives 0 and so avoids the division; 30 of 120 gives 0.25. The result
// is not clamped here.
float Ratio(const Tessary::BigNum& cur, const Tessary::BigNum& max) {
    if (max <= Tessary::BigNum(0)) return 0.0f;
    return static_cast<float>(cur / max);
}

}  // namespace

float UIGoldRushStart::intervalTime() { return Tables::Define::GetNumber("RUSH_GOLD_BATTLETIME"); }

bool UIGoldRushStart::IsBattleRunning() const {
    const RuntimeDataManager* runtime = RuntimeDataManager::In();
    return runtime != nullptr && runtime->startGoldRush;
}

void UIGoldRushStart::SetLevelText(int level) {
    if (UIText* text = txtLv.get()) text->SetFormat("{0} {1}", StringEx::ToLang("Lo_Level"), level);
}

void UIGoldRushStart::OnEnter() {
    curTime = intervalTime();
    SetSlider(time, 1.0f);
    hpDrop.Make({front, FRONT_DROP_TIME, platform::Ease::OutQuad}, {middle, MIDDLE_DROP_TIME, platform::Ease::InCubic},
                 this);
    hpDrop.Snap(1.0f);
    junkCount = 1;
    goldHammerCount = 0;
    if (UIText* text = txtGoldHammer.get()) text->SetText(Tessary::StringFormat::Format("x {0}", 0), UIText::Option::PlayAniOnChanged);
    SetLevelText(1);
    // Hit points are looked up by an index from 0 while the text counts from 1, so level 1 uses
    // index 0. A positive hp passed as both current and maximum gives a ratio of 1, which takes
    // the FillBar path.
    const Tessary::BigNum hp = Logic_Rush::GoldRush::GetJunkHP(0);
    OnRefreshJunkHpBar(hp, hp, 0);
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->startGoldRush = true;
    Tessary::UIStateManager::Send(EventName::UI::OnToggleTopBar, false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(BGM);
}

void UIGoldRushStart::OnExit() {
    hpDrop.Snap(1.0f);
    hpDrop.Kill();
    // Leaving clears the flag without calling EndBattle, so a battle left early opens no result
    // from here.
    if (RuntimeDataManager* runtime = RuntimeDataManager::In()) runtime->startGoldRush = false;
}

void UIGoldRushStart::OnUpdate() {
    if (!IsBattleRunning()) return;
    curTime -= platform::Time::deltaTime();
    const float total = intervalTime();
    // With a total of 60 and 45 left the slider gets 0.75. A total of zero skips the division, and
    // a battle entered with it ends on its first step.
    SetSlider(time, total > 0.0f ? curTime / total : 0.0f);
    if (curTime <= 0.0f) EndBattle();
}

void UIGoldRushStart::OnEvent(Tessary::EventMessage* msg) {
    if (msg == nullptr) return;
    const std::string& name = msg->Msg;
    if (name == EventName::Rush::OnRefreshRushJunkHp) {
        Tessary::BigNum cur;
        Tessary::BigNum max;
        int levelIdx = 0;
        if (Tessary::TryCast(msg->InParams, cur, max, levelIdx)) OnRefreshJunkHpBar(cur, max, levelIdx);
    } else if (name == EventName::Rush::OnRefreshJunkCount) {
        int levelIdx = 0;
        // The message carries an index from 0, so index 4 reads as level 5. Only the text changes
        // here; junkCount, which the result uses, grows with each destroyed junk.
        if (Tessary::TryCast(msg->InParams, levelIdx)) SetLevelText(levelIdx + 1);
    } else if (name == EventName::Rush::DestoryRushJunk) {
        junkCount += 1;
        SetLevelText(junkCount);
    } else if (name == EventName::World::OnArrivedSeqObject) {
        int count = 0;
        if (Tessary::TryCast(msg->InParams, count)) {
            goldHammerCount += count;
            if (UIText* text = txtGoldHammer.get())
                text->SetText(Tessary::StringFormat::Format("x {0}", goldHammerCount), UIText::Option::PlayAniOnChanged);
        }
    } else if (name == EventName::Rush::ReachMaxJunkLevel) {
        EndBattle();
    }
}

void UIGoldRushStart::EndBattle() {
    // A last level falling after the clock ran out would pay the battle a second time.
    if (!IsBattleRunning()) return;
    // Cleared before the popup is requested, so a further call stops at the check above. That
    // check also covers this dereference, as it passes only when the manager exists.
    RuntimeDataManager::In()->startGoldRush = false;
    (void)PopupRequest::Open(EventName::Rush::OpenPopGoldRushResult, UIPopGoldRushResultParam::Create(junkCount));
}

void UIGoldRushStart::OnRefreshJunkHpBar(const Tessary::BigNum& cur, const Tessary::BigNum& max, int levelIdx) {
    const float ratio = Ratio(cur, max);
    // Zero is tested first so that the last hit gets its own, shorter drop. Of 200 points, 0 left
    // drops to 0 over 0.5 seconds, 50 left drops to 0.25 over 1 second, and 200 left jumps
    // straight to full.
    if (cur <= Tessary::BigNum(0)) {
        UpdateBar(ratio, DESTROY_DROP_TIME);
    } else if (ratio >= 1.0f) {
        FillBar();
    } else {
        UpdateBar(ratio, HIT_DROP_TIME);
    }
    ChangeGaugeColor(levelIdx);
    if (UIText* text = txtJunkHPBar.get()) text->SetFormat("{0} / {1}", cur.ToString(), max.ToString());
}

void UIGoldRushStart::UpdateBar(float value, float duration) { hpDrop.Drop(value, duration, duration); }

void UIGoldRushStart::FillBar() {
    // The drop under way is halted before the layers are set to full.
    hpDrop.Pause();
    hpDrop.Snap(1.0f);
}

void UIGoldRushStart::UpdateValue(const Tessary::BigNum& cur, const Tessary::BigNum& max, float duration) {
    UpdateBar(Ratio(cur, max), duration);
}

void UIGoldRushStart::ChangeGaugeColor(int levelIdx) {
    const int count = static_cast<int>(HpColor.size());
    if (count == 0) return;
    // In C++ the remainder keeps the sign, so count is added to bring a negative index into range.
    // With 5 colours, level index 7 gives 2 and next 3, while -1 gives 4 and next 0.
    const int index = ((levelIdx % count) + count) % count;
    const int next = index + 1 < count ? index + 1 : 0;
    if (platform::Image* image = imgFrontGauge.get()) image->color(HpColor[static_cast<size_t>(index)]);
    if (platform::Image* image = imgBackGauge.get()) image->color(HpColor[static_cast<size_t>(next)]);
}

}  // namespace UI
