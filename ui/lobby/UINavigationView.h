#pragma once

#include <vector>

#include "kinds/WorldType.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "tables/UnlockType.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform
namespace Tessary::UI {
class IUISelector;
class UISelectorGroupMenuTab;
}  // namespace Tessary::UI
namespace UI {
class ActiveToggler;
}
class UIBottomTab;
class UINavigationModel;

// The bottom navigation of the lobby and the event world: five tab buttons over the world's menu images.
class UINavigationView : public platform::Component {
public:
    UINavigationView() : Component(false) {}

    platform::WeakRef<Tessary::UI::UISelectorGroupMenuTab> toggleGroup;
    // Shows or hides the whole menu.
    platform::WeakRef<UI::ActiveToggler> menuTabToggler;
    // Five buttons in index order.
    std::vector<platform::WeakRef<UIBottomTab>> tabs;
    int curIndex = 2;
    platform::WeakRef<platform::Image> imgForeground;
    platform::WeakRef<platform::Image> imgBackGround;
    // One sprite per world type.
    std::vector<const platform::Sprite*> foreSprites;
    std::vector<const platform::Sprite*> backSprites;

    void OnEnter(const UINavigationModel& model);
    void OnExit();
    // Selects the button of that index (the row re-lays itself, animated) and tells each button whether it is
    // the one.
    void OnRefreshTab(int index);
    // Every button but the current one takes its dot again.
    void RefreshAllTabNoti();
    void OnMenuTab();
    void OffMenuTab();
    void RefreshTab(Tessary::UI::IUISelector* selector, bool isActive);
    void UnlockContents(UnlockType type);
    void RefreshTime();
    void TabTransitionComplete();

    UIBottomTab* Tab(int index) const;
    int TabCount() const { return static_cast<int>(tabs.size()); }
};
