#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace testsupport {

// One element of the screen, found by its path of object names from an active root object of the loaded scenes
// ("UIRootLobby/Canvas/UILobbyTopView/Bar/TopGem"), as a player would meet it: whether it is shown, what it
// says, and a tap at its centre that the UI's own hit test routes (so whatever lies over it takes the tap).
//
//     testsupport::ScreenProbe gem("UIRootLobby/Canvas/UILobbyTopView/Bar/TopGem");
//     EXPECT_TRUE(gem.Shown());
//     EXPECT_EQ(gem.Text(), "500");
//     gem.Tap(*engine);
//
// The path is looked up again on every call, so a probe made before the scene loads works once it has.
class ScreenProbe {
public:
    explicit ScreenProbe(std::string path) : path_(std::move(path)) {}
    // The probe of an object met in code (a pooled copy, say), by its path as it stands now.
    static ScreenProbe Of(const platform::GameObject& object) {
        std::string path = object.name();
        for (const platform::Transform* t = object.transform()->parent(); t != nullptr; t = t->parent())
            path = t->gameObject()->name() + "/" + path;
        return ScreenProbe(std::move(path));
    }

    const std::string& path() const { return path_; }

    // The element, shown or not; null when the path leads nowhere.
    platform::GameObject* object() const {
        const size_t slash = path_.find('/');
        platform::GameObject* root = platform::GameObject::Find(std::string_view(path_).substr(0, slash));
        if (root == nullptr || slash == std::string::npos) return root;
        platform::Transform* found = root->transform()->Find(std::string_view(path_).substr(slash + 1));
        return found != nullptr ? found->gameObject() : nullptr;
    }

    // Active, under an enabled canvas, no canvas group above it faded out, its rectangle on the screen and its
    // centre inside every mask above it.
    bool Shown() const {
        const platform::GameObject* o = object();
        if (o == nullptr || !o->activeInHierarchy()) return false;
        const platform::Canvas* canvas = o->GetComponentInParent<platform::Canvas>();
        if (canvas == nullptr || !canvas->enabled()) return false;
        for (const platform::Transform* t = o->transform(); t != nullptr; t = t->parent()) {
            const auto* group = t->gameObject()->GetComponent<platform::CanvasGroup>();
            if (group != nullptr && group->alpha() <= 0.0f) return false;
        }
        const auto* rt = dynamic_cast<const platform::RectTransform*>(o->transform());
        if (rt == nullptr) return false;
        const std::array<platform::Vector3, 4> c = rt->GetWorldCorners();
        if (c[2].x <= 0.0f || c[2].y <= 0.0f || c[0].x >= static_cast<float>(platform::Screen::width()) ||
            c[0].y >= static_cast<float>(platform::Screen::height()))
            return false;
        const platform::Vector2 centre = Centre();
        for (const platform::Transform* t = o->transform(); t != nullptr; t = t->parent()) {
            const auto* mask = t->gameObject()->GetComponent<platform::RectMask2D>();
            if (mask != nullptr && mask->enabled() && !mask->IsVisible(centre.x, centre.y)) return false;
        }
        return true;
    }

    // The text of the first label at or below the element; empty without one.
    std::string Text() const {
        const platform::GameObject* o = object();
        const platform::Label* label = o != nullptr ? o->GetComponentInChildren<platform::Label>(true) : nullptr;
        return label != nullptr ? label->text() : std::string();
    }

    // The centre of its rectangle in screen pixels from the bottom-left.
    platform::Vector2 Centre() const {
        const platform::GameObject* o = object();
        const auto* rt = o != nullptr ? dynamic_cast<const platform::RectTransform*>(o->transform()) : nullptr;
        if (rt == nullptr) return {};
        const std::array<platform::Vector3, 4> c = rt->GetWorldCorners();
        return {(c[0].x + c[2].x) / 2.0f, (c[0].y + c[2].y) / 2.0f};
    }
    // Its rectangle's corners on the screen, bottom-left and top-right.
    std::array<platform::Vector2, 2> Corners() const {
        const platform::GameObject* o = object();
        const auto* rt = o != nullptr ? dynamic_cast<const platform::RectTransform*>(o->transform()) : nullptr;
        if (rt == nullptr) return {};
        const std::array<platform::Vector3, 4> c = rt->GetWorldCorners();
        return {platform::Vector2{c[0].x, c[0].y}, platform::Vector2{c[2].x, c[2].y}};
    }

    // A finger down at its centre in one frame and up in the next.
    void Tap(platform::Engine& engine, double frame = 1.0 / 60.0) const {
        const platform::Vector2 at = Centre();
        platform::Input::FeedTouch(0, platform::Input::FingerEvent::Down, at);
        engine.StepFrame(frame);
        platform::Input::FeedTouch(0, platform::Input::FingerEvent::Up, at);
        engine.StepFrame(frame);
    }

private:
    std::string path_;
};

}  // namespace testsupport
