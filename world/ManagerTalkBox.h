#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/WeakRef.h"
#include "rules/ManagerTalkType.h"
#include "world/Actor.h"
#include "kinds/FactoryType.h"
#include "rules/IManagerTalkBox.h"

namespace platform {
class Transform;
}
class IHUDTalkBox;

// A manager's speech bubble. The manager-talk sub-state decides when it speaks; this picks the line and shows it.
class ManagerTalkBox : public Actor, public IManagerTalkBox {
public:
    // Where the bubble shows, set on the template.
    platform::Transform* talkBoxHolder() const { return talkBoxHolder_.get(); }
    void talkBoxHolder(platform::WeakRef<platform::Transform> value) { talkBoxHolder_ = std::move(value); }

    void OnEnter(const std::string& manKey) { _manKey = manKey; }
    void OnExit() { RecyleTalkBox(); }
    void TryTalk(ManagerTalkType talkType);
    void OnStartTalk() override;
    void OnStopTalk() override { RecyleTalkBox(); }
    const platform::Lifetime& lifetime() const override { return Actor::lifetime(); }
    // A smaller ratio types faster: the dismantle managers talk quickest.
    static float GetTalkSpdRatio(FactoryType facType);
    void OnExitTalkBox() { _talkBox.reset(); }
    void RecyleTalkBox();
    // What "OnStartManagerTalk" carries: the bubble as the talk arbitration sees it.
    static IManagerTalkBox* Talk(ManagerTalkBox* box) { return box; }

private:
    platform::WeakRef<platform::Transform> talkBoxHolder_;
    std::shared_ptr<IHUDTalkBox> _talkBox;
    std::string _manKey;
};
