#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "ui/factory/UIManagerData.h"

namespace platform {
class Image;
}  // namespace platform

namespace UI {

class ActiveToggler;
class UIText;

// A manager card of the laboratory screens: portrait in its grade's frame, type icon, name, level, and a mark
// while the manager sits in any laboratory. A tap runs the action it was entered with.
class UISlotManagerLab : public platform::Component {
public:
    UISlotManagerLab() : Component(false) {}

    void OnEnter(const std::string& key, std::function<void()> onClickSlot = nullptr);
    void OnExit() { _onClickSlot = nullptr; }
    void Refresh();
    void OnBtnSlot();

    const UIManagerData& data() const { return _data; }

    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<platform::Image> innerFrameSprite;
    platform::WeakRef<platform::Image> imgType;
    platform::WeakRef<UIText> txtLv;
    platform::WeakRef<UIText> txtName;
    platform::WeakRef<platform::Image> imgManager;
    platform::WeakRef<ActiveToggler> placement;

private:
    UIManagerData _data;
    std::function<void()> _onClickSlot;
};

}  // namespace UI
