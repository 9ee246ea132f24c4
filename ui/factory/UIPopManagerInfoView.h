#pragma once

#include <vector>

#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopManagerInfoModel.h"
#include "ui/text/UIText.h"

namespace platform {
class GameObject;
class Image;
class Slider;
}  // namespace platform
namespace UI {
class ActiveToggler;
class GrayToggler;
class ManagerAffiliation;
class Toggler;
class UIButtonPayment;
class UIManagerSkillContainer;
class UIManagerStat;
}  // namespace UI
class UIPopActorSpine;
class UIPopCharacterInfoEffect;

// One manager: portrait, grade, name, job, level, card bar, main and sub stats, skills, factory kind and pet; the
// price button levels it up with cards and the currency of its world.
class UIPopManagerInfoView : public UI::UIPopupViewT<UIPopManagerInfoModel> {
public:
    // Gem | Hammer | PickAxe | Drill | Cube: the currencies that pay for manager levels in the world types.
    static constexpr int TOP_BAR_HIGHLIGHT = 41100;

    void OnEnter(UIPopManagerInfoModel* model) override;
    void OnRefresh() override;
    void OnExit() override;

    void OnRefreshManagerLvUP(bool mainStatChange, bool subStatChange, UI::UIText::Option lvChange);
    void SetManagerInfoText(const std::string& key, UI::UIText::Option option);
    void SetGradeColor(const std::string& key);
    bool IsActivePetBtn() const;

    // Buttons.
    void OnClickBtnLvUp();
    void OnPlayManagerStory();
    void OnClickNo() { OnCloseSelf(); }
    void OnBtnTransition();

    // The level-up itself, also the easy-buy popup's answer: refused when the cards or the currency are short
    // by the time it runs.
    void OnManagerLvUpSuccess();

    const std::string& key() const;
    bool arrowPlaying() const { return arrowTween.IsPlaying(); }

    platform::WeakRef<platform::Image> bgImage;
    platform::WeakRef<UI::UIText> textName;
    platform::WeakRef<UI::UIText> textJop;
    platform::WeakRef<UI::UIText> textLv;
    platform::WeakRef<UI::UIText> textExp;
    platform::WeakRef<platform::Slider> expSlider;
    platform::WeakRef<platform::GameObject> arrow;
    std::vector<platform::WeakRef<platform::Image>> menuImage;
    platform::WeakRef<UI::Toggler> toggler;
    platform::WeakRef<UI::GrayToggler> graytoggler;
    platform::WeakRef<UI::UIManagerStat> mainStat;
    platform::WeakRef<UI::UIManagerStat> subStat;
    platform::WeakRef<UI::ManagerAffiliation> affiliation;
    platform::WeakRef<platform::Image> fillImage;
    platform::WeakRef<UI::UIManagerSkillContainer> skillContainer;
    platform::WeakRef<UI::UIButtonPayment> paymentLvUp;
    platform::WeakRef<UI::ActiveToggler> stroyToggler;
    platform::WeakRef<UI::ActiveToggler> petButtonToggler;
    platform::WeakRef<UI::ActiveToggler> petSpineToggler;
    platform::WeakRef<UIPopActorSpine> spineMan;
    platform::WeakRef<UIPopActorSpine> spinePet;
    platform::WeakRef<UIPopCharacterInfoEffect> Effect;

private:
    void OnOpenPopEasyBuy();
    void SetArrow(bool shown);

    // The marker's bobbing, made on the first entry and kept for the next ones.
    platform::Tweener arrowTween;
    bool madeArrowTween = false;
};
