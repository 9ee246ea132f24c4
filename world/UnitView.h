#pragma once

#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "world/Actor.h"

namespace platform {
class GameObject;
class SortingGroup;
class Transform;
}  // namespace platform
class UnitModel;

// The presentation of a world unit, on a child of the unit's object. It sorts through the sorting group of its
// own object (added when the template has none). A view follows its model and never calls its unit: it reports
// through by-name messages to the unit's object and through the callbacks its unit sets.
class UnitView : public Actor {
public:
    // Set on the template; a view whose template sets no sorting group adds its own as it is created.
    void sorting(platform::WeakRef<platform::SortingGroup> value) { _sorting = std::move(value); }
    // The point of the sprite that stands on the ground.
    void bottom(platform::WeakRef<platform::Transform> value) { _bottom = std::move(value); }

    // The unit's model while the unit is in the world; the unit owns it.
    UnitModel* unitModel() const { return _unitModel.get(); }
    platform::SortingGroup* sorting() const { return _sorting.get(); }
    platform::Transform* bottom() const { return _bottom.get(); }

    virtual void OnEnter(UnitModel* model);
    virtual void OnExit();
    virtual void Activate() {}
    virtual void Process() {}
    // Lower objects in front: the order is the screen height in pixels minus 200 × the bottom's world y, rounded
    // half to even.
    virtual void ZSort();
    virtual void OnTouchEnter(const platform::Vector3& hitPoint) { (void)hitPoint; }
    virtual void OnClick(const platform::Vector3& hitPoint) { (void)hitPoint; }

    // The order ZSort gives for a bottom at world height y.
    static int SortingOrderAt(float y);

    // The object of the unit this view belongs to, set by that unit before the view enters; none before.
    platform::GameObject* unitObject() const { return unitObject_.get(); }
    void unitObject(platform::GameObject* object);

protected:
    UnitView() = default;
    explicit UnitView(bool receivesFrameCalls) : Actor(receivesFrameCalls) {}

    void Awake() override { OnCreate(); }
    virtual void OnCreate();

private:
    platform::WeakRef<UnitModel> _unitModel;
    platform::WeakRef<platform::SortingGroup> _sorting;
    platform::WeakRef<platform::Transform> _bottom;
    platform::WeakRef<platform::GameObject> unitObject_;
};
