#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/widget/UISlot.h"

namespace platform {
class Image;
}
namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// One badge of the profile: its picture and name, owned or not, and a press that offers its package.
class UISlotUserBadge : public UI::UISlot {
public:
    platform::WeakRef<platform::Image> imgIcon;
    platform::WeakRef<UI::UIText> txtName;
    platform::WeakRef<UI::ActiveToggler> badgeToggler;

    void OnEnter(const std::string& key);
    void OnRefresh() override;
    bool HasBadge() const;
    bool IsUnlock() const;
    void OnClickBtn();

    const std::string& key() const { return _key; }

private:
    std::string _key;
};
