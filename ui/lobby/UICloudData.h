#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI
namespace UserData {
class UserDataCore;
}

// One side of the cloud load comparison: the level, main-world managers, gems and gold hammers of a player state,
// or the no-data look.
class UICloudData : public platform::Component {
public:
    UICloudData() : Component(false) {}

    platform::WeakRef<UI::UIText> txtUserLv;
    platform::WeakRef<UI::UIText> txtManagerCount;
    platform::WeakRef<UI::UIText> txtGem;
    platform::WeakRef<UI::UIText> txtHammer;
    platform::WeakRef<UI::ActiveToggler> noDataToggler;

    // None shows the no-data look.
    void OnRefresh(UserData::UserDataCore* data);
};
