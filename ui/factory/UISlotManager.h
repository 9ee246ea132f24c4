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
class UISlotManagerCountBar;

// A manager card: portrait in its grade's frame, type icon, name, level, the card bar, and a mark while the
// manager is placed. A tap runs the action it was entered with.
class UISlotManager : public platform::Component {
public:
    UISlotManager() : Component(false) {}

    void OnEnter(const std::string& key, std::function<void()> onClickSlot);
    void OnExit() { _onClickSlot = nullptr; }
    void OnBtnSlot();
    void Refresh(bool isPlaced);
    // Whether the manager counts as placed for the mark: on a factory slot here, elsewhere in other cards.
    virtual bool IsPlaceMan() const;

    const UIManagerData& data() const { return _data; }

    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<platform::Image> innerFrameSprite;
    platform::WeakRef<platform::Image> imgType;
    platform::WeakRef<UIText> txtLv;
    platform::WeakRef<UIText> txtName;
    platform::WeakRef<platform::Image> imgManager;
    platform::WeakRef<UISlotManagerCountBar> countBar;
    platform::WeakRef<ActiveToggler> placement;

protected:
    UIManagerData _data;
    std::function<void()> _onClickSlot;
};

}  // namespace UI
