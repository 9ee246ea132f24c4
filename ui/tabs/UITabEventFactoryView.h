#pragma once

#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "platform/engine/WeakRef.h"
#include "ui/tabs/UITabView.h"

namespace Tessary {
class IEventParam;
}
namespace UI {
class UIFactoryStatChangeViewer;
}
class UIQuickButtonContainer;
class UITabEventFactoryTopView;

// An event world's factory tab, over its factory line: the milestone and sub-quests, the stat changes a placement
// brings, the shortcut column and the scroll buttons.
class UITabEventFactoryView : public UITabView {
public:
    platform::WeakRef<UITabEventFactoryTopView> topView;
    platform::WeakRef<UI::UIFactoryStatChangeViewer> statChangeViewer;
    platform::WeakRef<UIQuickButtonContainer> quicks;

    void OnEnter(const UITabModel* model) override;
    void OnExit() override;
    // The sub-quests, then every shortcut.
    void RefreshAll();
    void FocusFactory();
    void UnFocusFactory();
    void RefreshQuestProgress(const std::string& key);
    void RefreshQuest(const std::string& key);
    void OnFactoryStatChanged(const Tessary::IEventParam* param);
    void RefreshMilestone(const Tessary::BigNum& adder, int lvUpCnt);
    void OnArrivedNewWorld();
    void OnSetBalloonPos();
    void OnBtnScroll(int typeIndex);
};
