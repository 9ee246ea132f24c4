#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/factory/UIManagerData.h"
#include "ui/widget/UISlot.h"

class FocusObject;

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace UI {

class GrayToggler;
class UIText;
class UISlotManagerCountBar;

// A manager of the manager tab's grid: grey while not owned; a tap opens the manager.
class UISlotManagerCard : public UISlot {
public:
    void OnEnter(const std::string& key);
    // Without a key the card hides its content.
    void SetData(const std::string& key);
    void Refresh(const std::string& key);
    void Refresh();
    void OnClickSlot();

    const UIManagerData& data() const { return _data; }

    platform::WeakRef<platform::GameObject> container;
    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<platform::Image> innerFrameSprite;
    platform::WeakRef<platform::Image> imgManager;
    platform::WeakRef<platform::Image> typeImage;
    platform::WeakRef<UIText> txtLv;
    platform::WeakRef<UIText> txtName;
    platform::WeakRef<UISlotManagerCountBar> countBar;
    platform::WeakRef<GrayToggler> grayToggler;
    platform::WeakRef<FocusObject> focusObject;

private:
    void Store(const std::string& key);

    UIManagerData _data;
};

}  // namespace UI
