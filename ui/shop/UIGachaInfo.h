#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace UI {

class ActiveToggler;

// The odds button of a hire product: shown only for a gacha reward, it opens the gacha's odds.
class UIGachaInfo : public platform::Component {
public:
    UIGachaInfo() : Component(false) {}

    void OnEnter(const std::string& rewardKey) { _rewardKey = rewardKey; }
    void OnExit() {}
    void OnRefresh();
    void OnClickInfo();

    platform::WeakRef<ActiveToggler> togglerInfo;
    std::string _rewardKey;
};

}  // namespace UI
