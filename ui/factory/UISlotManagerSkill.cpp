/*
 * Shows one skill of a manager as an icon with an unlock mark and a grey state, both chosen from
 * the skill's state and the factory key handed to Refresh. OnEnter builds the skill data first,
 * since Refresh and the level-up check read it.
 */
#include "ui/factory/UISlotManagerSkill.h"

#include <stdexcept>

#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "tables/ManagerSkill.h"
#include "tables/TableManagerSkillData.h"
#include "ui/UISprite.h"
#include "ui/factory/UIManagerSkillToolTip.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"

namespace UI {

void UISlotManagerSkill::OnEnter(const std::string& manKey, const std::string& skillKey, const std::string& facKey) {
    _data = UIManSkillData::New(manKey, skillKey);
    // The tooltip takes the skill key first, the reverse of the line above. Both are strings, so
    // the compiler does not catch a swap.
    if (UIManagerSkillToolTip* tip = toolTip.get()) tip->OnEnter(skillKey, manKey);
    Refresh(facKey);
}

bool UISlotManagerSkill::IsContainSkillTarget(const std::string& facKey) const {
    const auto* row = _data.tblSkill();
    return row != nullptr && Tables::ManagerSkill::IsContainFactoryType(row->skillTarget(), facKey);
}

void UISlotManagerSkill::Refresh(const std::string& facKey) {
    const auto* row = _data.tblSkill();
    UISprite::Set(icon.get(), row != nullptr ? row->GetIcon() : nullptr);
    switch (_data.GetState()) {
        case UIManSkillData::State::Unlock:
            if (ActiveToggler* t = unlockToggler.get()) t->SetToggle(true);
            // False is the grey setting: a skill not yet reached is grey whatever the factory.
            if (GrayToggler* g = grayToggler.get()) g->SetToggle(false);
            break;
        case UIManSkillData::State::Normal:
        case UIManSkillData::State::Max:
            if (ActiveToggler* t = unlockToggler.get()) t->SetToggle(false);
            // Without a factory key the icon keeps its colour; with one, the skill must target
            // that factory.
            if (GrayToggler* g = grayToggler.get()) g->SetToggle(facKey.empty() || IsContainSkillTarget(facKey));
            break;
        default:
            // A state added to the enum needs its own case, or Refresh throws for it.
            throw std::out_of_range("UIManSkillData.State");
    }
}

void UISlotManagerSkill::OnSkillLvUpRefresh() {
    const auto* row = _data.tblSkill();
    if (row == nullptr || !anim) return;
    // Only an exact hit counts: with a next unlock level of 10, manager level 10 plays the
    // animation, 9 and 11 do not.
    if (_data.manLv() == row->GetNextUnlockLv(_data.curSkillLv())) anim->SetTrigger(lvUpTrigger);
}

void UISlotManagerSkill::OnExit() {
    if (UIManagerSkillToolTip* tip = toolTip.get()) tip->OnExit();
    UISlot::OnExit();
}

}  // namespace UI
