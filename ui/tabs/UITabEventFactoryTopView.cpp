/*
 * Passes the event factory tab's calls on to two widgets, the milestone bar and the sub-quests,
 * looked up through WidgetOf on each call and skipped when null. OnEnter hands both the world key;
 * OnExit stops the quest holder's mover and then closes both.
 */
#include "ui/tabs/UITabEventFactoryTopView.h"

#include "ui/tabs/IUIQuestWidgets.h"

IUIMilestone* UITabEventFactoryTopView::Milestone() const { return WidgetOf<IUIMilestone>(milestone); }
IUISubQuest* UITabEventFactoryTopView::SubQuest() const { return WidgetOf<IUISubQuest>(subQuest); }

void UITabEventFactoryTopView::OnEnter(const std::string& worldKey) {
    _worldKey = worldKey;
    if (IUIMilestone* bar = Milestone()) bar->OnEnter(worldKey);
    if (IUISubQuest* quests = SubQuest()) quests->OnEnter(worldKey);
}

void UITabEventFactoryTopView::OnExit() {
    mover_.Stop();
    if (IUIMilestone* bar = Milestone()) bar->OnExit();
    if (IUISubQuest* quests = SubQuest()) quests->OnExit();
}

void UITabEventFactoryTopView::OnCompleteQuest(const std::string& key) {
    if (IUISubQuest* quests = SubQuest()) quests->OnCompleteQuest(key);
    // A completed sub-quest reaches the milestone bar too, whose additional marble is refreshed
    // after the list has taken the key.
    if (IUIMilestone* bar = Milestone()) bar->RefreshAdditionalMarble();
}

void UITabEventFactoryTopView::RefreshQuestProgress(const std::string& key) {
    if (IUISubQuest* quests = SubQuest()) quests->RefreshQuestProgress(key);
}

void UITabEventFactoryTopView::OnSetBalloonPos() {
    if (IUIMilestone* bar = Milestone()) bar->OnSetBalloonPos();
}

void UITabEventFactoryTopView::RefreshMilestone(const Tessary::BigNum& adder, int lvUpCnt) {
    if (IUIMilestone* bar = Milestone()) bar->Refresh(adder, lvUpCnt);
}

void UITabEventFactoryTopView::OnArrivedNewWorld() {
    // Generates quests instead of refreshing the shown ones; the OnRefillQuest message ends here
    // as well.
    if (IUISubQuest* quests = SubQuest()) quests->GenerateQuests();
}

void UITabEventFactoryTopView::RefreshAll() {
    if (IUISubQuest* quests = SubQuest()) quests->OnRefresh();
}
