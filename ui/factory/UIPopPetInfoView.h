#pragma once

#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/factory/UIPopPetInfoModel.h"
#include "ui/text/UIText.h"

namespace platform {
class Image;
}  // namespace platform
namespace UI {
class ActiveToggler;
class GrayToggler;
class Toggler;
class UIButtonPayment;
class UIPetStat;
}  // namespace UI
class UIPopActorSpine;
class UIPopCharacterInfoEffect;

// One pet: portrait, grade, names, level and stat; a single payment button buys it with pet coins when it is not
// owned and levels it up otherwise.
class UIPopPetInfoView : public UI::UIPopupViewT<UIPopPetInfoModel> {
public:
    void OnEnter(UIPopPetInfoModel* model) override;
    void OnRefresh() override;
    void OnExit() override;

    void SetManagerInfoText(UI::UIText::Option option);
    // The pet's level in the record; 0 for a pet not owned.
    int level() const;
    bool owned() const;

    // Buttons.
    void OnClickBtnLvUp();
    void OnBtnTransition();
    void OnBtnInformation();
    void OnPlayPetStory();

    platform::WeakRef<platform::Image> bgImage;
    platform::WeakRef<UI::UIText> textName;
    platform::WeakRef<UI::UIText> textJop;
    platform::WeakRef<UI::UIText> textLv;
    platform::WeakRef<UI::UIText> txtLvUp;
    std::vector<platform::WeakRef<platform::Image>> menuImage;
    platform::WeakRef<UI::Toggler> toggler;
    platform::WeakRef<UI::GrayToggler> graytoggler;
    platform::WeakRef<UI::UIPetStat> petStat;
    platform::WeakRef<UI::UIButtonPayment> paymentLvUp;
    platform::WeakRef<UI::ActiveToggler> stroyToggler;
    platform::WeakRef<UIPopActorSpine> spinePet;
    platform::WeakRef<UIPopCharacterInfoEffect> effect;

private:
    void OnPetLvUpProcess();
    void OnPetLvUp(int cost);
    void OnBuyPet(int cost);
    void OnPetChangeCommonProcess();
};
