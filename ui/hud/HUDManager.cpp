#include "ui/hud/HUDManager.h"

#include <algorithm>

#include "ui/hud/IHudElement.h"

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

void HUDManager::Process() {
    for (size_t i = huds.size(); i-- > 0;) {
        if (i < huds.size()) huds[i]->Process();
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
