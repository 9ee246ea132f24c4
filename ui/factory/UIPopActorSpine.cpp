/*
 * Plays a portrait's skeleton animation in a coroutine that runs until it is stopped. OnRefresh
 * replaces the running loop with one for another row, and OnExit ends it.
 */
#include "ui/factory/UIPopActorSpine.h"

#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/skeleton/SkeletonManifest.h"
#include "tables/Define.h"
#include "tables/generated/TablesSpine.h"
#include "ui/UISpineRenderer.h"

void UIPopActorSpine::OnRefresh(const std::string& spineKey) {
    StopLoop();
    // Checked after the stop, so a refresh on an inactive object still ends the old loop but
    // starts none.
    if (!spine || !gameObject()->activeInHierarchy()) return;
    animCo = StartCoroutine(AnimationLoop(spineKey));
}

void UIPopActorSpine::OnExit() { StopLoop(); }

void UIPopActorSpine::StopLoop() {
    if (animCo.IsRunning()) StopCoroutine(animCo);
    animCo = {};
    _wait = 0.0f;
}

// The key is taken by value because the coroutine keeps using it after the caller's string may be
// gone.
platform::Routine UIPopActorSpine::AnimationLoop(std::string spineKey) {
    const Tessary::Table::TableSpineData* row = Tables::Spine::Get(spineKey);
    UISpineRenderer* render = spine.get();
    if (row == nullptr || render == nullptr) co_return;
    const std::string action = row->action();
    // A row without an action would loop with no wait at all: this loop stops, the others go on.
    if (action.empty()) {
        LogEx::E(Log::UI, "skeleton row " + spineKey + " has no action");
        co_return;
    }
    std::string path = row->path();
    // Joins folder and asset name with one slash: "a/b" becomes "a/b/", while an empty path stays
    // empty.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    const platform::SkeletonData* data = platform::SkeletonManifest::LoadSkeleton(path + row->skeletonAssetDataName());
    if (data == nullptr) LogEx::E(Log::UI, "ResourceLoad Fail! " + row->skeletonAssetDataName());
    render->SetSkeletonData(data);
    const std::string idle = row->idle();
    // The skeleton is set before its action length is asked for. A term of 3 and an action of 1.5
    // seconds give a wait of 4.5.
    _wait = Tables::Define::GetNumber("MANAGERINFO_ACTION_TERM") + render->GetAnimationDuration(action);
    const platform::WaitForSeconds pause(_wait);
    for (;;) {
        render->PlayAnimation(action, false);
        render->AddAnimation(idle, true);
        co_yield pause;
    }
}
