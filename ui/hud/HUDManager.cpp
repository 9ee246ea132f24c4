#include "ui/hud/HUDManager.h"

#include <algorithm>

#include "rules/PlayNeighbours.h"
#include "ui/hud/IHudElement.h"

// The play states reach whichever manager the scene carries when they ask.
void HUDManager::OnAwake() {
    PlayNeighbours::hudScene([]() -> IHudRegistry* { return HUDManager::In(); });
}

void HUDManager::OnEnter() {
    hudKinds.clear();
    huds.clear();
}

void HUDManager::OnExit() {
    // Each element unregisters itself, so the walk runs on a copy.
    const std::vector<IHudElement*> ending = huds;
    for (auto it = ending.rbegin(); it != ending.rend(); ++it) (*it)->OnExit();
    hudKinds.clear();
    huds.clear();
}

// Walked by index from the newest: an element that ends itself on its turn leaves the older ones where they were,
// and no copy of the list is made each frame.
void HUDManager::Process() {
    for (size_t i = huds.size(); i-- > 0;) {
        if (i < huds.size()) huds[i]->Process();
    }
}

void HUDManager::OnEvent(Tessary::EventMessage* msg) {
    for (size_t i = huds.size(); i-- > 0;) {
        if (i < huds.size()) huds[i]->OnEvent(msg);
    }
}

void HUDManager::Toggle(int kind, bool isOn) {
    auto found = hudKinds.find(kind);
    if (found == hudKinds.end()) return;
    std::vector<IHudElement*>& list = found->second;
    for (size_t i = 0; i < list.size();) {
        IHudElement* hud = list[i];
        hud->Toggle(isOn);
        // One that ended itself has left its place to the next.
        if (i < list.size() && list[i] == hud) ++i;
    }
}

void HUDManager::DoAll(const std::function<void(IHudElement&)>& action) {
    for (size_t i = huds.size(); i-- > 0;) {
        if (i < huds.size()) action(*huds[i]);
    }
}

void HUDManager::Add(IHudElement* hud) {
    if (hud == nullptr) return;
    huds.push_back(hud);
    hudKinds[hud->kind()].push_back(hud);
}

void HUDManager::Remove(IHudElement* hud) {
    if (hud == nullptr) return;
    std::erase(huds, hud);
    auto kind = hudKinds.find(hud->kind());
    if (kind != hudKinds.end()) std::erase(kind->second, hud);
}
