/*
 * Forwards touches and clicks to a unit's view through a weak handle, and builds the tappable
 * child objects that do so.
 */
#include "world/UnitViewClicker.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "world/UnitView.h"
#include "world/WorldLayers.h"

bool UnitViewClicker::OnTouchEnter(const platform::Vector3& hitPoint) {
    if (UnitView* view = View.get()) view->OnTouchEnter(hitPoint);
    // Answers true even when the view is gone.
    return true;
}

bool UnitViewClicker::OnClick(const platform::Vector3& hitPoint) {
    if (UnitView* view = View.get()) view->OnClick(hitPoint);
    return true;
}

platform::GameObject* UnitViewClicker::AddTapArea(platform::Transform* parent, UnitView* view, float width,
                                                  float height, float x, float y) {
    platform::GameObject* area = platform::GameObject::Create("Touch");
    area->transform()->SetParent(parent, false);
    // The offset moves the whole child, so the box keeps its own centre.
    area->transform()->localPosition(platform::Vector3(x, y, 0.0f));
    area->AddComponent<platform::BoxCollider2D>()->size(platform::Vector2(width, height));
    area->AddComponent<UnitViewClicker>()->View = view;
    // WorldCameraRig gives the input manager this layer alone, so the area must be on it to be
    // tapped.
    area->layer(WorldLayers::Clickable);
    return area;
}
