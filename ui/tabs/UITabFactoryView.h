#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "ui/tabs/UITabView.h"

namespace Tessary {
class IEventParam;
}
namespace UI {
class UIFactoryStatChangeViewer;
}
class UIQuickButtonContainer;
class UITabFactoryTopView;

// The main world's factory tab, over the running factory line: the quest bar, the stat changes a placement
// brings, the shortcut column and the scroll buttons.
class UITabFactoryView : public UITabView {
public:
    platform::WeakRef<UITabFactoryTopView> topView;
    platform::WeakRef<UI::UIFactoryStatChangeViewer> statChangeViewer;
    platform::WeakRef<UIQuickButtonContainer> quicks;

    void OnEnter(const UITabModel* model) override;
    void OnExit() override;
    void RefreshAll();
    void RefreshQuestProgress(const std::string& key);
    void OnCompleteQuest(const std::string& key);
    void OnCheatQuestClear();
    void OnArrivedNewWorld();
    void FocusFactory();
    void UnFocusFactory();
    void OnFactoryStatChanged(const Tessary::IEventParam* param);
    void RefreshQuickButtons();
    // The scroll buttons' binding: 0 to the top of the line, 1 to its bottom.
    void OnBtnScroll(int typeIndex);
};
