#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace UI {

class GrayToggler;
class UIText;

// A pet of the manager tab's pet grid: grey while not owned; a tap opens the pet.
class UISlotPetCard : public UISlot {
public:
    void OnEnter(const std::string& key) { _key = key; }
    // Without a key the card hides its content.
    void SetData(const std::string& key);
    // Refreshes the stored pet; the argument is not read.
    void Refresh(const std::string& key);
    void Refresh();
    void OnClickSlot();

    const std::string& key() const { return _key; }

    platform::WeakRef<platform::GameObject> container;
    platform::WeakRef<platform::Image> frame;
    platform::WeakRef<platform::Image> innerFrameSprite;
    platform::WeakRef<platform::Image> imgManager;
    platform::WeakRef<platform::Image> typeImage;
    platform::WeakRef<UIText> txtLv;
    platform::WeakRef<UIText> txtName;
    platform::WeakRef<GrayToggler> grayToggler;

private:
    std::string _key;
};

}  // namespace UI
