#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "ui/window/HudBase.h"
#include "ui/window/UICanvas.h"

namespace UI {

// The older layer's "Hud" canvas: it collects its named elements, hides and restores its panel's children with a
// stack of snapshots, and fades as a whole.
class Hud : public UICanvas {
public:
    static constexpr const char* canvasName = "Hud";

    // The canvas registered as "Hud" when it is one.
    static Hud* In();

    platform::GameObject* GetUI(std::string_view name) const;
    template <class T>
    T* GetUI(std::string_view name) const {
        const auto it = _hudElems.find(name);
        return it == _hudElems.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }

    void PushHide();
    void PopHide();
    void Hide(std::string_view childName);
    void HideAll(const std::vector<std::string>& exceptNames);
    static void HideChild(platform::Transform* root, const std::vector<std::string>& exceptNames);
    void FadeAll(bool isOn);
    void TurnOff(bool isOn);
    void LockGlobalUI(bool isOn) { (void)isOn; }
    // The node whose children are hidden and restored.
    platform::Transform* panelTm() const { return _panelTm.get(); }
    size_t hideDepth() const { return _hideStack.size(); }

    void OnAwake() override;

private:
    std::map<std::string, platform::WeakRef<HudBase>, std::less<>> _hudElems;
    platform::WeakRef<platform::Transform> _panelTm;
    std::vector<std::map<std::string, bool>> _hideStack;
};

}  // namespace UI
