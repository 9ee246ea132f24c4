/*
 * Registers a prefab for each reward icon template: a sprite renderer, the reward object, one of
 * three sets of motion steps, and a Sequencer added after them. The reward table's names go first
 * and the two fixed ones after. A path already taken is left alone, so registering again changes
 * nothing.
 */
#include "ui/RewardObjectTemplates.h"

#include <set>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/render/SpriteRenderer.h"
#include "tables/TableRewardData.h"
#include "tables/generated/TablesReward.h"
#include "ui/RewardObject.h"
#include "ui/sequence/SequenceFade.h"
#include "ui/sequence/SequenceJump.h"
#include "ui/sequence/SequenceMoveCurve.h"
#include "ui/sequence/SequenceSpread.h"
#include "ui/sequence/Sequencer.h"

namespace {

Tessary::EasingType RewardObjectEaseOf(Tessary::EaseType ease) {
    Tessary::EasingType easing;
    easing.easeKind = Tessary::EasingType::EasingKind::Ease;
    easing.ease = ease;
    return easing;
}

void Register(const std::string& name, void (*steps)(platform::GameObject&)) {
    const std::string path = std::string(RewardObjectTemplates::FOLDER) + "/" + name;
    if (platform::Prefab::Find(path) != nullptr) return;
    platform::Prefab::Register(path, [steps](platform::GameObject& root) {
        root.AddComponent<platform::SpriteRenderer>();
        root.AddComponent<Tessary::RewardObject>();
        steps(root);
        root.AddComponent<Tessary::Sequencer>();
    });
}

// Spreads for 0.25 seconds as order 0, then curves for 0.5 as order 1, so an icon lands after
// about 0.75 seconds.
void FlyToCounter(platform::GameObject& root) {
    auto* spread = root.AddComponent<Tessary::SequenceSpread>();
    spread->order = 0;
    spread->duration = 0.25f;
    spread->ease = RewardObjectEaseOf(Tessary::EaseType::OutQuad);
    auto* fly = root.AddComponent<Tessary::SequenceMoveCurve>();
    fly->order = 1;
    fly->duration = 0.5f;
    fly->ease = RewardObjectEaseOf(Tessary::EaseType::InQuad);
}

void HopAndFade(platform::GameObject& root) {
    auto* jump = root.AddComponent<Tessary::SequenceJump>();
    jump->order = 0;
    jump->duration = 0.6f;
    auto* fade = root.AddComponent<Tessary::SequenceFade>();
    fade->order = 1;
    fade->duration = 0.2f;
}

void FlyToContent(platform::GameObject& root) {
    auto* fly = root.AddComponent<Tessary::SequenceMoveCurve>();
    fly->order = 0;
    fly->duration = 0.6f;
    fly->ease = RewardObjectEaseOf(Tessary::EaseType::InOutQuad);
}

}  // namespace

// Many rows can share a template, so the set keeps each name once. A row naming BURST would get
// the FlyToCounter steps, since the first registration of a path wins.
void RewardObjectTemplates::EnsureRegistered() {
    std::set<std::string> names;
    for (const auto& [key, row] : Tables::Reward::datas()) {
        if (!row.seqObjPrefab().empty()) names.insert(row.seqObjPrefab());
    }
    for (const std::string& name : names) Register(name, &FlyToCounter);
    // RewardObjectManager's pfSequenceBurst spells out the same name in a string of its own, so
    // the two must be changed together.
    Register(BURST, &HopAndFade);
    Register(UNLOCK, &FlyToContent);
}
