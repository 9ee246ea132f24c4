/*
 * Forwards short getters and setters to the component's game object and transform. It stores
 * nothing itself, so a value read here is the engine's current one, and a write goes straight
 * through to the engine object.
 */
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

// The component base of the world's objects: short accessors to the object and its transform.
class MonoBase : public platform::Component {
public:
    // The accessors pass on the engine's pointers without a null check or a change of ownership.
    platform::GameObject* cGameObj() const { return gameObject(); }
    platform::Transform* cTrf() const { return transform(); }
    platform::Transform* root() const { return transform()->root(); }
    platform::Transform* parent() const { return transform()->parent(); }
    // The setters are const because they change the transform or the game object, not a field of
    // this class.
    void parent(platform::Transform* value) const { transform()->SetParent(value); }
    // The parent object's name, or the empty text without a parent.
    std::string parentName() const { return parent() != nullptr ? parent()->name() : std::string(); }

    // Vectors and rotations come back by value: changing the returned copy moves nothing until it
    // is handed to the setter.
    platform::Vector3 position() const { return transform()->position(); }
    void position(const platform::Vector3& value) const { transform()->position(value); }
    platform::Quaternion rotation() const { return transform()->rotation(); }
    void rotation(const platform::Quaternion& value) const { transform()->rotation(value); }
    platform::Vector3 forward() const { return transform()->forward(); }
    platform::Vector3 localPosition() const { return transform()->localPosition(); }
    void localPosition(const platform::Vector3& value) const { transform()->localPosition(value); }
    platform::Quaternion localRotation() const { return transform()->localRotation(); }
    void localRotation(const platform::Quaternion& value) const { transform()->localRotation(value); }
    platform::Vector3 localScale() const { return transform()->localScale(); }
    void localScale(const platform::Vector3& value) const { transform()->localScale(value); }
    // The layer belongs to the game object, not to the transform.
    int layer() const { return gameObject()->layer(); }
    void layer(int value) const { gameObject()->layer(value); }

protected:
    // Protected, so a MonoBase exists only as the base of another class.
    MonoBase() = default;
    explicit MonoBase(bool receivesFrameCalls) : platform::Component(receivesFrameCalls) {}
};
