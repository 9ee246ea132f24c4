/*
 * Rebuilds a chapter's points and lines from its spots. Points come first, because DrawLine reads
 * the children of the point holder rather than the spots. Each half clears its own holder before
 * drawing, so repeated calls replace the objects instead of adding more. The templates are plain
 * functions that fill in a newly created object.
 */
#include "ui/progression/UIChapterDrawer.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/progression/UIWorldMapDrawer.h"

namespace {

// Takes the holder's children out at once, so what is drawn next does not find them.
void Clear(platform::Transform* holder) {
    if (holder == nullptr) return;
    // The children are listed before any is detached, since detaching changes childCount and the
    // indices while a loop runs.
    std::vector<platform::GameObject*> children;
    for (size_t i = 0; i < holder->childCount(); ++i) children.push_back(holder->GetChild(i)->gameObject());
    for (platform::GameObject* child : children) {
        child->transform()->SetParent(nullptr, false);
        platform::Object::Destroy(child);
    }
}

platform::RectTransform* RectOf(platform::GameObject* object) {
    return dynamic_cast<platform::RectTransform*>(object->transform());
}

}  // namespace

void UIChapterDrawer::Draw() {
    DrawPoint();
    DrawLine();
}

void UIChapterDrawer::ClearPoint() { Clear(pointHolder.get()); }
void UIChapterDrawer::ClearLine() { Clear(lineHolder.get()); }

void UIChapterDrawer::DrawPoint() {
    ClearPoint();
    platform::Transform* points = pointHolder.get();
    platform::Transform* spots = spotHolder.get();
    if (points == nullptr || spots == nullptr || pfPoint == nullptr) return;
    for (size_t i = 0; i < spots->childCount(); ++i) {
        platform::GameObject* spot = spots->GetChild(i)->gameObject();
        platform::GameObject* point =
            platform::GameObject::CreateWith<platform::RectTransform>("Point_" + std::to_string(i), points);
        pfPoint(*point);
        point->SetActive(true);
        if (platform::RectTransform* at = RectOf(spot); at != nullptr && RectOf(point) != nullptr)
            RectOf(point)->anchoredPosition(at->anchoredPosition());
        // A hidden spot stays a child of its holder, so the next draw still finds it and its
        // position.
        spot->SetActive(false);
    }
}

void UIChapterDrawer::DrawLine() {
    ClearLine();
    platform::Transform* points = pointHolder.get();
    platform::Transform* lines = lineHolder.get();
    if (points == nullptr || lines == nullptr || pfLine == nullptr) return;
    std::vector<platform::RectTransform*> active;
    for (size_t i = 0; i < points->childCount(); ++i) {
        platform::GameObject* point = points->GetChild(i)->gameObject();
        // A point that is switched off is skipped and the line joins its neighbours: with points
        // 0, 1 and 2 and point 1 off, a single line runs from 0 to 2.
        if (point->activeSelf() && RectOf(point) != nullptr) active.push_back(RectOf(point));
    }
    // Writing i + 1 < size keeps an empty list out of the loop, where size - 1 would wrap round; 4
    // points give 3 lines.
    for (size_t i = 0; i + 1 < active.size(); ++i) {
        platform::GameObject* line =
            platform::GameObject::CreateWith<platform::RectTransform>("Line_" + std::to_string(i), lines);
        pfLine(*line);
        auto* drawer = line->GetComponent<UIWorldMapDrawer>();
        if (drawer == nullptr) drawer = line->AddComponent<UIWorldMapDrawer>();
        drawer->rt = RectOf(line);
        drawer->SetPoints(active[i], active[i + 1]);
        line->SetActive(true);
        drawer->DrawLine();
    }
}
