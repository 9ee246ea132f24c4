/*
 * Plays a manager's action and idle animations in a repeating coroutine. OnEnter() stores the key,
 * OnRefresh() starts the loop for it and OnExit() ends it. The loop looks up the manager row, then
 * its spine row, and loads the skeleton before playing.
 */
#include "ui/UIManagerSpineRenderer.h"

#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "tables/Define.h"
#include "tables/generated/TablesManagers.h"
#include "tables/generated/TablesSpine.h"
#include "ui/UISpineRenderer.h"

namespace {

// The skeleton of a skeleton-table row, from the path and data name it gives.
const platform::SkeletonData* LoadSkeleton(const Tessary::Table::TableSpineData& row) {
    // The separator is added only when needed: "A/B" and "A/B/" both give "A/B/", and an empty
    // path stays empty.
    std::string path = row.path();
    if (!path.empty() && path.back() != '/') path.push_back('/');
    const platform::SkeletonData* data = platform::SkeletonManifest::LoadSkeleton(path + row.skeletonAssetDataName());
    if (data == nullptr) LogEx::E(Log::UI, "ResourceLoad Fail! " + row.skeletonAssetDataName());
    return data;
}

}  // namespace

void UIManagerSpineRenderer::Awake() {
    if (render == nullptr) render = GetComponentInChildren<UISpineRenderer>(true);
}

void UIManagerSpineRenderer::OnEnter(const std::string& manKey) {
    _manKey = manKey;
    if (render != nullptr) render->OnEnter(nullptr);
}

void UIManagerSpineRenderer::OnRefresh() {
    // The old loop ends first, so repeated refreshes never leave two loops driving one renderer.
    StopLoop();
    // An inactive object starts nothing; it takes another OnRefresh() once active.
    if (render == nullptr || !gameObject()->activeInHierarchy()) return;
    animCo = StartCoroutine(AnimationLoop(_manKey));
}

void UIManagerSpineRenderer::OnExit() {
    StopLoop();
    if (render != nullptr) render->OnExit();
}

void UIManagerSpineRenderer::StopLoop() {
    if (animCo.IsRunning()) StopCoroutine(animCo);
    animCo = {};
}

// The key is taken by value, so the suspended routine owns its copy even if _manKey changes.
platform::Routine UIManagerSpineRenderer::AnimationLoop(std::string manKey) {
    const Tessary::Table::TableManagersData* manager = Tables::Managers::Get(manKey);
    if (manager == nullptr) co_return;
    const Tessary::Table::TableSpineData* spine = Tables::Spine::Get(manager->spineKey());
    if (spine == nullptr) co_return;
    // The skeleton goes in before the action's duration is asked for, since that length belongs to
    // the new skeleton.
    render->SetSkeletonData(LoadSkeleton(*spine));
    const std::string action = spine->action();
    const std::string idle = spine->idle();
    // With a term of 5 and an action of 2 seconds the wait is (5 + 2) x 0.6 = 4.2 seconds.
    const float wait = (Tables::Define::GetNumber("MANAGERINFO_ACTION_TERM") + render->GetAnimationDuration(action)) * 0.6f;
    const platform::WaitForSeconds pause(wait);
    for (;;) {
        render->PlayAnimation(action, false);
        // Idle is queued behind the action and loops until the next round plays the action again.
        render->AddAnimation(idle, true);
        co_yield pause;
    }
}
