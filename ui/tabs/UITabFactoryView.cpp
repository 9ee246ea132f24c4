/*
 * Connects the main factory screen to its quest bar, stat-change viewer and shortcut column. Each
 * is a weak reference fetched anew on every call, so one that is gone is skipped without stopping
 * the rest. OnEnter opens the three and then refreshes the bar and the column; later calls from
 * the tab's state are forwarded to the part concerned.
 */
#include "ui/tabs/UITabFactoryView.h"

#include "ui/factory/UIFactoryStatChangeViewer.h"
#include "ui/quick/UIQuickButtonContainer.h"
#include "ui/tabs/UITabFactoryTopView.h"
#include "world/CameraManager.h"

void UITabFactoryView::OnEnter(const UITabModel* model) {
    UITabView::OnEnter(model);
    // A null model still enters the bar, with an empty world key.
    if (UITabFactoryTopView* top = topView.get()) top->OnEnter(model != nullptr ? model->worldKey : std::string());
    if (UI::UIFactoryStatChangeViewer* viewer = statChangeViewer.get()) viewer->OnEnter();
    if (UIQuickButtonContainer* column = quicks.get()) column->OnEnter();
    // Must follow the entries above, since it refreshes the bar and the column they open.
    RefreshAll();
}

void UITabFactoryView::OnExit() {
    if (UI::UIFactoryStatChangeViewer* viewer = statChangeViewer.get()) viewer->OnExit();
    if (UIQuickButtonContainer* column = quicks.get()) column->OnExit();
    if (UITabFactoryTopView* top = topView.get()) top->OnExit();
    // The base class leaves last, after the parts it was entered before.
    UITabView::OnExit();
}

void UITabFactoryView::RefreshAll() {
    if (UITabFactoryTopView* top = topView.get()) top->RefreshAll();
    // Shares the column refresh with the state, which also calls it alone for
    // OnRefreshQuickButtons and ReceivePassReward.
    RefreshQuickButtons();
}

void UITabFactoryView::RefreshQuestProgress(const std::string& key) {
    if (UITabFactoryTopView* top = topView.get()) top->RefreshQuestProgress(key);
}

void UITabFactoryView::OnCompleteQuest(const std::string& key) {
    if (UITabFactoryTopView* top = topView.get()) top->OnCompleteQuest(key);
}

void UITabFactoryView::OnCheatQuestClear() {
    if (UITabFactoryTopView* top = topView.get()) top->OnCheatQuestClear();
}

void UITabFactoryView::OnArrivedNewWorld() {
    if (UITabFactoryTopView* top = topView.get()) top->OnArrivedNewWorld();
}

void UITabFactoryView::FocusFactory() {
    if (UITabFactoryTopView* top = topView.get()) top->FocusFactory();
}

void UITabFactoryView::UnFocusFactory() {
    if (UITabFactoryTopView* top = topView.get()) top->UnFocusFactory();
}

void UITabFactoryView::OnFactoryStatChanged(const Tessary::IEventParam* param) {
    // The state passes a raw pointer taken from the message's InParams, so it is only borrowed for
    // this call.
    if (UI::UIFactoryStatChangeViewer* viewer = statChangeViewer.get()) viewer->OnPlay(param);
}

void UITabFactoryView::RefreshQuickButtons() {
    if (UIQuickButtonContainer* column = quicks.get()) column->OnRefresh();
}

void UITabFactoryView::OnBtnScroll(int typeIndex) {
    CameraManager* cameras = CameraManager::In();
    // Without a camera manager the button press is dropped.
    if (cameras == nullptr) return;
    if (typeIndex == 0) cameras->ScrollTop();
    if (typeIndex == 1) cameras->ScrollBottom();
}
