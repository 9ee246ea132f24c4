/*
 * Gives HUD elements their shared life cycle: OnEnter registers with the HUD manager, Activate
 * places the element or makes it follow a target, and OnExit undoes this and returns the copy to
 * the pool. A language change leads to OnRefresh.
 */
#include "ui/hud/HUD.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/UIFollower.h"
#include "ui/lobby/UIManager.h"
#include "world/CameraManager.h"

namespace UI {

platform::Transform* HUD::HudHolder() {
    const UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->hudHolder() : nullptr;
}

platform::Vector3 HUD::WorldToHud(const platform::Vector3& worldPos) {
    const CameraManager* cameras = CameraManager::In();
    // Without a camera manager the world position is returned unconverted.
    return cameras != nullptr ? cameras->WorldToScreen(worldPos) : worldPos;
}

void HUD::Awake() { _follower = GetComponent<UIFollower>(); }

void HUD::OnEnter(const std::any& param) {
    (void)param;
    if (HUDManager* manager = HUDManager::In()) manager->Add(this);
}

WorldType HUD::WorldOfFactory(const std::string& facKey) {
    const auto* row = Tables::Factory::Get(facKey);
    return row != nullptr ? row->worldType() : WorldType::Main;
}

void HUD::Accept(bool accepted, const char* need) {
    if (!accepted) LogEx::E(Log::to, need);
    // Also switches the element back on, so a copy hidden by a wrong parameter shows again once it
    // gets a right one.
    gameObject()->SetActive(accepted);
}

void HUD::OnExit() {
    // Counted first, so anything called below already sees this use as ended.
    ++_exits;
    if (UIFollower* f = _follower.get()) f->Deactivate();
    localScale(platform::Vector3(1, 1, 1));
    if (HUDManager* manager = HUDManager::In()) manager->Remove(this);
    // Comes last, since the pool may hand the copy out again once it is back.
    if (PoolManager::IsValid()) PoolManager::Despawn(PoolName::HUD, this);
}

void HUD::Activate(const platform::Vector3& pos) { position(pos); }

void HUD::Activate(platform::Transform* target) { SetFollowTarget(target); }

void HUD::SetFollowTarget(platform::Transform* target) {
    // A null target changes nothing; a target already being followed stays.
    if (target == nullptr) return;
    UIFollower* f = _follower.get();
    if (f == nullptr) {
        LogEx::E(Log::to, "A HUD element that follows a target needs a UIFollower component: " + name());
        return;
    }
    f->Activate(target);
}

void HUD::OnEvent(Tessary::EventMessage* msg) {
    if (msg != nullptr && msg->Msg == "OnChangeLanguage") OnRefresh();
}

}  // namespace UI
