/*
 * Fills a skill tooltip from a UIManSkillData built for one manager and skill. OnEnter builds that
 * data and runs OnRefresh, which writes the name and then lets the data's state decide which of
 * the three lines below it are shown. OnRefresh can be called again alone, as it reads only the
 * stored data. Text widgets that are not there are passed over.
 */
#include "ui/factory/UIManagerSkillToolTip.h"

#include <stdexcept>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/FormatError.h"
#include "Tessary/Text/NumberFormat.h"
#include "Tessary/Text/StringEx.h"
#include "Tessary/Text/StringFormat.h"
#include "platform/engine/GameObject.h"
#include "tables/TableManagerSkillData.h"
#include "tables/TableStatData.h"
#include "ui/text/UIText.h"

namespace UI {

namespace {

void Show(const platform::WeakRef<UIText>& text, bool shown) {
    if (UIText* t = text.get()) t->gameObject()->SetActive(shown);
}

void Put(const platform::WeakRef<UIText>& text, const std::string& value) {
    if (UIText* t = text.get()) t->SetText(value);
}

// A translated text with a broken placeholder shows as written.
template <class... Args>
std::string Fill(const std::string& format, const Args&... args) {
    try {
        return Tessary::StringFormat::Format(format, args...);
    } catch (const Tessary::FormatError&) {
        LogEx::W(Log::UI, "the skill text \"" + format + "\" does not format");
        return format;
    }
}

}  // namespace

void UIManagerSkillToolTip::OnEnter(const std::string& skillKey, const std::string& manKey) {
    _skillKey = skillKey;
    _manKey = manKey;
    // Built before OnRefresh, which reads everything from it.
    _data = UIManSkillData::New(manKey, skillKey);
    // The layout shows it on demand.
    gameObject()->SetActive(false);
    OnRefresh();
}

// Puts the skill's target and its percentage at the given level into the translated sentence of
// the stat. Without a skill or stat row the result is empty, so the line shows just its level.
std::string UIManagerSkillToolTip::EffectText(int skillLv) const {
    const auto* skill = _data.tblSkill();
    const auto* stat = _data.tblStat();
    if (skill == nullptr || stat == nullptr) return std::string();
    const std::string format = StringEx::ToLang(stat->localizeKey());
    const std::string percent = Tessary::NumberFormat::Format(skill->GetEffectValueToPercent(skillLv), FORMAT);
    return Fill(format, skill->GetTargetString(), percent);
}

void UIManagerSkillToolTip::OnRefresh() {
    const auto* skill = _data.tblSkill();
    Put(txtLabel, skill != nullptr ? StringEx::ToLang(skill->nameKey()) : std::string());
    // Without a skill row the level counts as 0, so the prefixes are made for levels 0 and 1.
    const int skillLv = skill != nullptr ? skill->GetSkillLv(_data.manLv()) : 0;
    const std::string cur = StringEx::ToLv(skillLv) + " ";
    const std::string next = StringEx::ToLv(skillLv + 1) + " ";
    const std::string unlock = Fill(StringEx::ToLang("Lo_UI_UnlockLV_1"), _data.nextUnlockReqLv());
    // Normal shows the current and the next level; Max has no next level and puts the maximum text
    // in the unlock line; Unlock has no current effect yet, so only the next level and its
    // required manager level appear.
    switch (_data.GetState()) {
        case UIManSkillData::State::Normal:
            Show(txtStatCurLv, true);
            Show(txtStatNextLv, true);
            Show(txtUnlock, true);
            Put(txtStatCurLv, cur + EffectText(_data.curSkillLv()));
            Put(txtStatNextLv, next + EffectText(_data.nextSkillLv()));
            Put(txtUnlock, unlock);
            break;
        case UIManSkillData::State::Max:
            Show(txtStatCurLv, true);
            Show(txtStatNextLv, false);
            Show(txtUnlock, true);
            Put(txtStatCurLv, cur + EffectText(_data.curSkillLv()));
            Put(txtUnlock, StringEx::ToLang("Lo_UI_MaxLv_1"));
            break;
        case UIManSkillData::State::Unlock:
            Show(txtStatCurLv, false);
            Show(txtStatNextLv, true);
            Show(txtUnlock, true);
            Put(txtStatNextLv, next + EffectText(_data.nextSkillLv()));
            Put(txtUnlock, unlock);
            break;
        default:
            // A state outside these three throws after the name has been written but before the
            // other lines change.
            throw std::out_of_range("UIManSkillData.State");
    }
}

}  // namespace UI
