/*
 * Sets up an engine in which windows can be opened without real assets, and gives the tests short
 * ways to do it. Setup registers the sorting layers and templates first, since creating a canvas
 * and opening a window look them up by name. A test then makes a canvas, opens probe windows on it
 * from a row and reads their counters to see which callbacks ran.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Prefab.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"
#include "ui/window/UICanvas.h"
#include "ui/window/WindowTemplates.h"

namespace windowtest {

// A window that records what the layer did to it.
class ProbeWindow : public UIObject {
public:
    int hides = 0;
    int unhides = 0;
    int opens = 0;
    int closes = 0;

    void OnHide() override {
        // The base runs first in each override, so a counter rises only after the window's own
        // handling has finished.
        UIObject::OnHide();
        ++hides;
    }
    void OnUnhide() override {
        UIObject::OnUnhide();
        ++unhides;
    }
    void OnOpen(IParam* param) override {
        UIObject::OnOpen(param);
        ++opens;
    }
    void OnClose() override {
        UIObject::OnClose();
        ++closes;
    }
};

inline constexpr const char* PROBE = "Test/Probe";

// A fresh engine with the project's sorting layers, the layer's own templates and a plain probe window template.
class WindowTest : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        FreshEngineTest::SetUp();
        // The order is the ranking: tests of the next and the last layer count positions in this
        // list, so inserting a name changes their expected values.
        platform::SortingLayer::SetLayers({"Default", "Fx", "UI_0", "UI_1", "UI_2", "UI_3", "UI_4", "UI_5", "UI_6"});
        WindowTemplates::Register();
        platform::Prefab::Register(std::string(UICanvas::RESOURCE_PATH) + PROBE, [](platform::GameObject& root) {
            root.AddComponent<platform::Canvas>();
            auto* body = platform::GameObject::CreateWith<platform::RectTransform>("Body", root.transform());
            // The window's rt points to a child, not to the root, so the body can be handled apart
            // from the canvas object.
            root.AddComponent<ProbeWindow>()->rt = static_cast<platform::RectTransform*>(body->transform());
        });
    }

    template <class T = UICanvas>
    T* MakeCanvas(const std::string& name, const std::string& layer = "UI_0") {
        platform::GameObject* object = platform::GameObject::CreateWith<platform::RectTransform>(name);
        object->AddComponent<platform::Canvas>();
        // The canvas and its group are added before the window canvas, so they are already there
        // when its component is created.
        object->AddComponent<platform::CanvasGroup>();
        T* canvas = object->template AddComponent<T>();
        canvas->SetSortingVal(layer);
        return canvas;
    }

    static UIInfo Row(UIOpt option = UIOpt::None, bool pooling = false, std::optional<int> order = std::nullopt) {
        return UIInfo{PROBE, "", pooling, order, option};
    }

    static ProbeWindow* OpenProbe(UICanvas* canvas, UIOpt option = UIOpt::None, bool pooling = false,
                                  std::optional<int> order = std::nullopt) {
        const UIInfo row = Row(option, pooling, order);
        // Null comes back both when opening is refused and when the opened window is not a probe.
        return dynamic_cast<ProbeWindow*>(canvas->OpenManual(nullptr, &row));
    }

    void PressBack() {
        // Press and release each get their own frame, so the key is seen going down once and is up
        // again for the next press.
        platform::Input::FeedKey(platform::KeyCode::Escape, true);
        engine->StepFrame();
        platform::Input::FeedKey(platform::KeyCode::Escape, false);
        engine->StepFrame();
    }
};

}  // namespace windowtest
