#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/render/SpriteLook.h"

namespace platform {

// An authored skeleton as the game knows it without art: its name, the animations it can play (each with its
// length in seconds and the named key events at their times), its skins, its slots with the attachment each shows
// in the set-up pose, and its bones as offsets from the skeleton's origin.
class SkeletonData {
public:
    struct Event {
        std::string name;
        float time = 0.0f;  // seconds from the animation's start
    };
    struct Animation {
        std::string name;
        float duration = 0.0f;
        std::vector<Event> events = {};  // in time order
    };
    struct Skin {
        std::string name;
    };
    struct Slot {
        std::string name;
        std::string attachment;  // shown in the set-up pose; empty: none
    };
    struct Bone {
        std::string name;
        Vector2 offset;
    };

    // A skeleton given no skins has the one skin "default".
    SkeletonData(std::string name, std::vector<Animation> animations, std::vector<Skin> skins = {},
                 std::vector<Slot> slots = {}, std::vector<Bone> bones = {});

    const std::string& name() const { return name_; }
    const std::vector<Animation>& animations() const { return animations_; }
    const std::vector<Skin>& skins() const { return skins_; }
    const std::vector<Slot>& slots() const { return slots_; }
    const std::vector<Bone>& bones() const { return bones_; }
    // The entry of that name, or null.
    const Animation* FindAnimation(std::string_view animationName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Slot* FindSlot(std::string_view slotName) const;
    const Bone* FindBone(std::string_view boneName) const;

    // How the backend draws it without art: a shape of `size` pixels (100 make a world unit) placed by `pivot`
    // (fractions of the size; by default the middle of its feet), in the look's colour, labelled with the look's
    // label or else the skeleton's name.
    const SpriteLook& look() const { return look_; }
    void look(SpriteLook value) { look_ = std::move(value); }
    Vector2 size() const { return size_; }
    void size(Vector2 value) { size_ = value; }
    Vector2 pivot() const { return pivot_; }
    void pivot(Vector2 value) { pivot_ = value; }

private:
    std::string name_;
    std::vector<Animation> animations_;
    std::vector<Skin> skins_;
    std::vector<Slot> slots_;
    std::vector<Bone> bones_;
    SpriteLook look_;
    Vector2 size_ = {100.0f, 100.0f};
    Vector2 pivot_ = {0.5f, 0.0f};
};

}  // namespace platform
