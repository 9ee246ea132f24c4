/*
 * Connects the event factory screen to its three parts: the top bar, the stat-change viewer and
 * the shortcut column. Each part is a weak reference fetched again on every call, so a missing one
 * is skipped and the others still run. OnEnter opens the parts and then refreshes them, and the
 * remaining methods forward one message each from the tab's state or a button.
 */
#include "ui/tabs/UITabEventFactoryView.h"

#include "ui/factory/UIFactoryStatChangeViewer.h"
#include "ui/quick/UIQuickButtonContainer.h"
#include "ui/tabs/UITabEventFactoryTopView.h"
#include "world/CameraManager.h"

void UITabEventFactoryView::OnEnter(const UITabModel* model) {
    UITabView::OnEnter(model);
    if (UI::UIFactoryStatChangeViewer* viewer = statChangeViewer.get()) viewer->OnEnter();
    UITabEventFactoryTopView* top = topView.get();
    // With no model the bar is still entered, with an empty world key.
    if (top != nullptr) top->OnEnter(model != nullptr ? model->worldKey : std::string());
    UIQuickButtonContainer* column = quicks.get();
    if (column != nullptr) column->OnEnter();
    // Comes last because it refreshes the bar and the column, which must have been entered by
    // then.
    RefreshAll();
}

void UITabEventFactoryView::OnExit() {
    if (UI::UIFactoryStatChangeViewer* viewer = statChangeViewer.get()) viewer->OnExit();
    if (UITabEventFactoryTopView* top = topView.get()) top->OnExit();
    if (UIQuickButtonContainer* column = quicks.get()) column->OnExit();
    // The base class exits after the parts, mirroring OnEnter, where it goes first.
    UITabView::OnExit();
}

void UITabEventFactoryView::RefreshAll() {
    if (UITabEventFactoryTopView* top = topView.get()) top->RefreshAll();
    if (UIQuickButtonContainer* column = quicks.get()) column->OnRefresh();
}

void UITabEventFactoryView::FocusFactory() {
    if (UITabEventFactoryTopView* top = topView.get()) top->FocusFactory();
}

void UITabEventFactoryView::UnFocusFactory() {
    if (UITabEventFactoryTopView* top = topView.get()) top->UnFocusFactory();
}

void UITabEventFactoryView::RefreshQuestProgress(const std::string& key) {
    if (UITabEventFactoryTopView* top = topView.get()) top->RefreshQuestProgress(key);
}

void UITabEventFactoryView::RefreshQuest(const std::string& key) {
    // Runs the bar's completion path for this key, which also refreshes the milestone's marble.
    if (UITabEventFactoryTopView* top = topView.get()) top->OnCompleteQuest(key);
}

void UITabEventFactoryView::OnFactoryStatChanged(const Tessary::IEventParam* param) {
    if (UI::UIFactoryStatChangeViewer* viewer = statChangeViewer.get()) viewer->OnPlay(param);
}

void UITabEventFactoryView::RefreshMilestone(const Tessary::BigNum& adder, int lvUpCnt) {
    if (UITabEventFactoryTopView* top = topView.get()) top->RefreshMilestone(adder, lvUpCnt);
}

void UITabEventFactoryView::OnArrivedNewWorld() {
    if (UITabEventFactoryTopView* top = topView.get()) top->OnArrivedNewWorld();
}

void UITabEventFactoryView::OnSetBalloonPos() {
    if (UITabEventFactoryTopView* top = topView.get()) top->OnSetBalloonPos();
}

void UITabEventFactoryView::OnBtnScroll(int typeIndex) {
    CameraManager* cameras = CameraManager::In();
    if (cameras == nullptr) return;
    // Index 0 goes to the top and 1 to the bottom; another value, such as 2, does nothing.
    if (typeIndex == 0) cameras->ScrollTop();
    if (typeIndex == 1) cameras->ScrollBottom();
}
