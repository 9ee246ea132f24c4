#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace UI {

class ActiveToggler;
class UIManagerStat;
class UIText;

// A manager's main and sub stat in a placement list, with whether it runs the factory by itself.
class UIStatModuler : public platform::Component {
public:
    UIStatModuler() : Component(false) {}

    void OnRefresh(const std::string& manKey, const std::string& facKey);
    void AutoTogglerRefresh(const std::string& manKey, const std::string& facKey);
    // Owned, of the factory's type, at or above the level the factory's evolution asks for running by itself.
    static bool IsOnAuto(const std::string& manKey, const std::string& facKey);

    platform::WeakRef<UIManagerStat> mainStat;
    platform::WeakRef<UIManagerStat> subStat;
    platform::WeakRef<ActiveToggler> autoToggler;
    platform::WeakRef<UIText> autoText;
    platform::WeakRef<UIText> txtReqLvUpGuide;
};

}  // namespace UI
