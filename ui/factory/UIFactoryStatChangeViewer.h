#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "world/FactoryStatContainer.h"
#include "kinds/STAT.h"

namespace Tessary {
class IEventParam;
}
namespace platform {
class Transform;
}

namespace UI {

class UISlotFactoryStatChange;

// After a manager change, rolls out one row per manager-dependent stat that changed, 0.3 s apart, holds them a
// second once the last has risen, and takes them away.
class UIFactoryStatChangeViewer : public platform::Component {
public:
    struct ChangeInfo {
        STAT stat = STAT::None;
        Tessary::BigNum valueBefore;
        Tessary::BigNum valueAfter;
        static ChangeInfo New(STAT stat, const Tessary::BigNum& before, const Tessary::BigNum& after) {
            return ChangeInfo{stat, before, after};
        }
    };

    UIFactoryStatChangeViewer() : Component(false) {}

    void OnEnter() {}
    void OnExit() { RecycleSlots(); }
    // The host's answer to "ShowFactoryStatChange": (factory key, stats before, stats after).
    void OnPlay(const Tessary::IEventParam* param);
    void Play(std::function<void()> onComplete);
    void OnComplete();
    void GenerateChanges();
    void AddNewChangeInfo(FactoryStatContainer& before, FactoryStatContainer& after, STAT stat);
    void RecycleSlots();

    platform::WeakRef<platform::Transform> holder;
    std::vector<platform::WeakRef<UISlotFactoryStatChange>> slots;
    platform::Coroutine _slotRollCo;
    FactoryStatContainer _before;
    FactoryStatContainer _after;
    std::string _facKey;
    std::vector<ChangeInfo> _changeInfos;

private:
    platform::Routine SlotRollingCo(std::function<void()> onComplete);
    void StartRoll(std::function<void()> onComplete);
};

}  // namespace UI
