#pragma once

#include "Tessary/Event/EventName.h"
#include "kinds/WorldType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Slider;
}
namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// The advert booster's gauge on the factory tab button: the time left against the most the booster holds, with
// what one more charge would add behind it. It listens for the booster's time while its tab is on the screen.
class UITabBooster : public platform::Component {
public:
    static constexpr const char* REFRESH_EVENT = EventName::UI::RefreshBoosterTime;

    UITabBooster() : Component(false) {}

    platform::WeakRef<UI::ActiveToggler> activeBoostToggler;
    platform::WeakRef<UI::ActiveToggler> toggleGage;
    platform::WeakRef<platform::Slider> timeSliderFront;
    platform::WeakRef<platform::Slider> timeSliderBack;
    platform::WeakRef<UI::UIText> txtLeftTime;
    WorldType worldType = WorldType::Main;
    bool _isSelect = false;

    void OnEnter(WorldType type);
    void OnExit();
    void OnRefresh();
    void OnSelected(bool isSelect);
    void OnTransitionCompleted(bool isSelect);
    void UnlockBooster() { OnTransitionCompleted(_isSelect); }
    // The gauge's binding.
    void OnBtnPopBooster();

protected:
    void OnDestroy() override;

private:
    bool listening_ = false;
};
