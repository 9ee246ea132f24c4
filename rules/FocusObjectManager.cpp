/*
 * Keeps a registry of focus targets, one list of weak handles per kind, which AddFocusObject
 * appends to and both lookups scan from the front. The lists live behind FocusObjs, and Reset
 * empties them all.
 */
#include "rules/FocusObjectManager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "platform/engine/WeakRef.h"
#include "rules/FocusObject.h"

namespace {

using Entries = std::vector<platform::WeakRef<FocusObject>>;

std::unordered_map<FocusObjectType, Entries>& FocusObjs() {
    static std::unordered_map<FocusObjectType, Entries> objs;
    // The static makes the enrolment run once, at first use of the map, so the registry knows
    // Reset before there is anything to clear.
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&FocusObjectManager::Reset), true);
    (void)enrolled;
    return objs;
}

}  // namespace

void FocusObjectManager::AddFocusObject(FocusObject* obj) {
    if (obj) FocusObjs()[obj->type].emplace_back(obj);
}

void FocusObjectManager::RemoveFocusObject(FocusObject* obj) {
    if (!obj) return;
    // Only the list of the current type is searched, so type must not change between joining and
    // leaving.
    auto it = FocusObjs().find(obj->type);
    if (it == FocusObjs().end()) return;
    // Dead handles go as well: nothing can find them again.
    std::erase_if(it->second, [obj](const platform::WeakRef<FocusObject>& e) { return !e || e.get() == obj; });
}

FocusObject* FocusObjectManager::GetFocusObject(FocusObjectType type, const std::string& target) {
    const auto it = FocusObjs().find(type);
    // Only a kind without a list is logged; a registered kind with no live match gives null
    // silently.
    if (it == FocusObjs().end()) {
        LogEx::E(Log::to, "포커싱 오브젝트가 캐싱되어있지 않습니다 {0} {1}", Tessary::EnumToString(type), target);
        return nullptr;
    }
    return FindFocusObject(type, target);
}

FocusObject* FocusObjectManager::FindFocusObject(FocusObjectType type, const std::string& target) {
    const auto it = FocusObjs().find(type);
    if (it == FocusObjs().end()) return nullptr;
    for (const auto& entry : it->second) {
        FocusObject* obj = entry.get();
        if (obj && (target.empty() || obj->target == target)) return obj;
    }
    return nullptr;
}

void FocusObjectManager::Reset() { FocusObjs().clear(); }
