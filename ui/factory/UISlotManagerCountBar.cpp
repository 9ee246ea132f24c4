/*
 * Sets a manager's card bar, its count, arrow and colour from the key alone. The top level is
 * tested first, then ownership, and the branch taken decides the text and the arrow.
 */
#include "ui/factory/UISlotManagerCountBar.h"

#include <fmt/format.h>

#include "Tessary/Text/StringEx.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tables/ManagerUp.h"
#include "ui/ColorConfig.h"
#include "ui/factory/UIManagerData.h"
#include "ui/text/UIText.h"

namespace UI {

void UISlotManagerCountBar::Refresh(const std::string& key) {
    const UIManagerData data = UIManagerData::New(key);
    // Stays full unless the branch for an owned manager replaces it, so the top level shows a full
    // bar as well.
    float value = 1.0f;
    if (Tables::ManagerUp::IsMaxLv(data.curLv())) {
        if (UIText* text = txtCount.get()) text->SetText(StringEx::ToLang("Lo_UI_Max"));
        if (platform::GameObject* a = arrow.get()) a->SetActive(false);
    } else if (data.isHave()) {
        value = data.cardProgressValue();
        // With 3 cards held and 10 required this reads 3/10.
        if (UIText* text = txtCount.get()) text->SetText(fmt::format("{0}/{1}", data.curCount(), data.reqCount()));
        const bool enough = data.hasEnoughCard();
        if (platform::GameObject* a = arrow.get()) a->SetActive(enough);
        // Fires on each refresh while there are enough cards, not just when the count is first
        // reached.
        if (enough && anim) anim->SetTrigger(play);
    }
    // A manager not owned shows a full bar and leaves its text as it was.
    if (platform::Slider* slider = sliderCardCount.get()) slider->value(value);
    if (platform::Image* bar = imgSliderBar.get(); bar != nullptr && ColorConfig::IsValid())
        bar->color(ColorConfig::Instance()->GetSliderColor(value));
}

}  // namespace UI
