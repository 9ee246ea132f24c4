#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

class FocusObject;
namespace platform {
class GameObject;
class Image;
}  // namespace platform
namespace UI {
class ActiveToggler;
class UINoti;
class UIText;
}  // namespace UI

// One research of the research list: locked with the total level it needs, ready to be discovered, or discovered
// with its level, effect, duration and price, and the button that starts it.
class UISlotResearch : public UI::UISlot {
public:
    enum class State { Unlock = 0, NewResearch = 1, Discover = 2 };
    using Action = std::function<void(const std::string&)>;

    std::string key;
    State state = State::Unlock;
    Action _action;
    // One panel per state, by the state's value; exactly the current one is shown.
    std::vector<platform::WeakRef<platform::GameObject>> toggler;
    platform::WeakRef<UI::UIText> txtReqUnlockLv;
    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<UI::UIText> txtName;
    platform::WeakRef<UI::UIText> txtCurStat;
    platform::WeakRef<UI::UIText> txtNextStat;
    platform::WeakRef<UI::UIText> txtLv;
    platform::WeakRef<UI::UIText> txtMaxLv;
    platform::WeakRef<UI::ActiveToggler> maxLvToggler;
    platform::WeakRef<UI::UIText> txtTime;
    platform::WeakRef<UI::UIText> txtCost;
    platform::WeakRef<UI::ActiveToggler> resToggler;
    platform::WeakRef<FocusObject> focusObjectSlot;
    platform::WeakRef<FocusObject> focusObjectNewResearchButton;
    platform::WeakRef<UI::UINoti> noti;

    void OnEnter(const std::string& resKey, Action action);
    void OnRefresh() override;
    void OnExit() override;

    void OnBtnClickDiscoverRes();
    void OnBtnClickPurchase();

    static State _GetState(const std::string& resKey);

private:
    void DiscoverRefresh();
};
