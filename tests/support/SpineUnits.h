#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "world/SpineRenderer.h"
#include "world/Unit.h"
#include "world/UnitSpineModel.h"
#include "world/UnitSpineView.h"

namespace testsupport {

// A skeleton unit's model on the shipped skeleton row "Spine_Managers_1" (skins "default" and "burning"; attack
// 0.8 s striking at 0.4 s, critical attack 1 s, idle 1.2 s).
class ProbeSpineModel : public UnitSpineModel {
public:
    ProbeSpineModel(Unit* unit, std::string key)
        : UnitSpineModel(unit, std::move(key), "World_1_1", "Spine_Managers_1") {}
    std::string GetCurSkinName(bool isFirst) const override { return isFirst ? "default" : "burning"; }
};

// A skeleton view that notes which hook each animation event reached.
class ProbeSpineView : public UnitSpineView {
public:
    std::vector<std::string> heard;
    void OnSpineEventFx(const std::string& e) override { heard.push_back("fx " + e); }
    void OnSpineEventFxOff(const std::string& e) override { heard.push_back("fxoff " + e); }
    void OnSpineEventSfx(const std::string& e) override { heard.push_back("sfx " + e); }
    void OnSpineEventSfxOff(const std::string& e) override { heard.push_back("sfxoff " + e); }
};

class ProbeSpineUnit : public Unit {};

// The template of a skeleton unit: the unit on the root, a child "View" with the renderer and the view, and the
// skeleton on the view's child (the renderer finds it among its children).
inline ProbeSpineUnit* MakeSpineUnit(const std::string& name) {
    auto* unit = platform::GameObject::Create(name)->AddComponent<ProbeSpineUnit>();
    unit->kind = Unit::Kind::Manager;
    platform::GameObject* view = platform::GameObject::Create("View");
    view->transform()->SetParent(unit->transform(), false);
    platform::GameObject* skeleton = platform::GameObject::Create("Skeleton");
    skeleton->transform()->SetParent(view->transform(), false);
    skeleton->AddComponent<platform::SkeletonAnimation>();
    view->AddComponent<SpineRenderer>();
    view->AddComponent<ProbeSpineView>();
    return unit;
}

}  // namespace testsupport
