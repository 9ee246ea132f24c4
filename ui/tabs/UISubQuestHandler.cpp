/*
 * Keeps a row of pooled slots in step with the active quests of one world. OnEnter stores the
 * world key and builds the row; later calls find slots by quest key and refresh, reassign or
 * remove them. The slots are held by weak reference, so each use checks that the slot still
 * exists. Leaving or rebuilding the row sends its slots back to the pool.
 */
#include "ui/tabs/UISubQuestHandler.h"

#include <algorithm>

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "ui/tabs/UISubQuest.h"
#include "userdata/Quests.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace {

std::vector<std::string> ActiveQuests(const std::string& worldKey) {
    UserData::UserDataCore* core = User::data();
    if (core == nullptr || worldKey.empty()) return {};
    return core->quests()->GetQuestKeys(worldKey);
}

}  // namespace

void UISubQuestHandler::OnEnter(const std::string& key) {
    worldKey = key;
    GenerateSubQuests();
}

void UISubQuestHandler::GenerateSubQuests() {
    // The old slots go back first, so a repeated call does not double the row and the pool can
    // hand them out again.
    RecycleSlots();
    if (!PoolManager::IsValid()) return;
    const std::vector<std::string> keys = ActiveQuests(worldKey);
    for (const std::string& key : keys) {
        UISubQuest* slot = PoolManager::Spawn<UISubQuest>(UISubQuest::TEMPLATE_NAME, PoolName::UI, transform());
        if (slot == nullptr) continue;
        // Side by side around the row's centre; a slot that leaves later leaves its gap.
        const float offset = static_cast<float>(slots.size()) - static_cast<float>(keys.size() - 1) / 2.0f;
        // Three quests stand at -330, 0 and 330, four at -495, -165, 165 and 495. A failed spawn
        // does not advance the count, so the next slot takes that place.
        slot->transform()->localPosition(platform::Vector3(offset * UISubQuest::SLOT_WIDTH, 0.0f, 0.0f));
        // Non draws the quest as it stands, without an appear animation.
        slot->OnEnter(key, UISubQuest::State::Non);
        slots.emplace_back(slot);
    }
}

void UISubQuestHandler::RecycleSlots() {
    for (const auto& ref : slots)
        if (UISubQuest* slot = ref.get()) slot->OnExit();
    slots.clear();
}

UISubQuest* UISubQuestHandler::GetSubQuestSlot(const std::string& questKey) {
    for (const auto& ref : slots)
        if (UISubQuest* slot = ref.get(); slot != nullptr && slot->key == questKey) return slot;
    LogEx::W(Log::UI, "없는 퀘스트를 지우려고 합니다!!! " + questKey);
    return nullptr;
}

void UISubQuestHandler::ChangeSubQuestSlot(const std::string& questKey) {
    UISubQuest* target = GetSubQuestSlot(questKey);
    if (target == nullptr) return;
    // With slots A, B, C and active quests B, C, D, collecting A puts D into A's slot. The slot
    // keeps its old key during the search, so a collected quest still listed counts as shown.
    for (const std::string& key : ActiveQuests(worldKey)) {
        const bool shown = std::any_of(slots.begin(), slots.end(), [&key](const auto& ref) {
            const UISubQuest* slot = ref.get();
            return slot != nullptr && slot->key == key;
        });
        if (shown) continue;
        // A slot already in Appear would keep the collected quest's text and icon: it is drawn for the new one.
        const bool wasAppearing = target->state == UISubQuest::State::Appear;
        target->OnEnter(key, UISubQuest::State::Appear);
        if (wasAppearing) target->OnRefresh(UISubQuest::State::Appear);
        return;
    }
    // No quest is waiting, so the slot leaves the list before OnExit returns it to the pool. The
    // others keep their positions.
    slots.erase(std::remove_if(slots.begin(), slots.end(), [target](const auto& ref) { return ref.get() == target; }),
                slots.end());
    target->OnExit();
}

// Calls OnRefresh directly because Transition would ignore a slot that is already Progressing.
void UISubQuestHandler::RefreshQuestProgress(const std::string& questKey) {
    for (const auto& ref : slots)
        if (UISubQuest* slot = ref.get(); slot != nullptr && slot->key == questKey)
            slot->OnRefresh(UISubQuest::State::Progressing);
}

// Each slot is redrawn and settled from stored progress, without the bar's tween.
void UISubQuestHandler::OnRefreshSubQuests() {
    for (const auto& ref : slots)
        if (UISubQuest* slot = ref.get()) slot->OnRefresh(UISubQuest::State::Non);
}
