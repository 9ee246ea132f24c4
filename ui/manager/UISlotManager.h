#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace platform {
class Image;
}

namespace UI {

class ActiveToggler;
class UIText;

// The manager card: frame, portrait, type, name and level of one manager, the placed mark, and a tap action.
class UISlotManager : public platform::Component {
public:
    UISlotManager() : Component(false) {}

    void OnEnter(const std::string& key, std::function<void()> onClickSlot);
    void OnExit() { _onClickSlot = nullptr; }
    void OnBtnSlot();
    // The placed mark shows only when asked for and the manager is placed.
    void Refresh(bool isPlaced);
    // Placed in a factory slot of the player's records.
    virtual bool IsPlaceMan() const;

    const std::string& key() const { return _key; }

    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<platform::Image> innerFrameSprite;
    platform::WeakRef<platform::Image> imgType;
    platform::WeakRef<UIText> txtLv;
    platform::WeakRef<UIText> txtName;
    platform::WeakRef<platform::Image> imgManager;
    platform::WeakRef<ActiveToggler> placement;

private:
    std::string _key;
    std::function<void()> _onClickSlot;
};

}  // namespace UI
