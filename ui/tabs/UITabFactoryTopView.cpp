/*
 * Passes the main factory tab's calls on to the main quest and sub-quest widgets, each looked up
 * through WidgetOf when needed and skipped when null. OnEnter gives both the world key, and OnExit
 * stops the quest holder's mover before closing them.
 */
#include "ui/tabs/UITabFactoryTopView.h"

#include "ui/tabs/IUIQuestWidgets.h"

IUIMainQuest* UITabFactoryTopView::MainQuest() const { return WidgetOf<IUIMainQuest>(mainQuest); }
IUISubQuest* UITabFactoryTopView::SubQuest() const { return WidgetOf<IUISubQuest>(subQuest); }

void UITabFactoryTopView::OnEnter(const std::string& worldKey) {
    _worldKey = worldKey;
    if (IUIMainQuest* quest = MainQuest()) quest->OnEnter(worldKey);
    if (IUISubQuest* quests = SubQuest()) quests->OnEnter(worldKey);
}

void UITabFactoryTopView::OnExit() {
    mover_.Stop();
    if (IUIMainQuest* quest = MainQuest()) quest->OnExit();
    if (IUISubQuest* quests = SubQuest()) quests->OnExit();
}

void UITabFactoryTopView::OnCompleteQuest(const std::string& key) {
    // The main quest is refreshed whole, whichever key was completed; only the sub-quests receive
    // the key.
    if (IUIMainQuest* quest = MainQuest()) quest->OnRefresh();
    if (IUISubQuest* quests = SubQuest()) quests->OnCompleteQuest(key);
}

void UITabFactoryTopView::OnCheatQuestClear() {
    if (IUIMainQuest* quest = MainQuest()) quest->OnRefresh();
}

void UITabFactoryTopView::RefreshQuestProgress(const std::string& key) {
    // Progress goes to the sub-quests alone, so the main quest is not redrawn by this call.
    if (IUISubQuest* quests = SubQuest()) quests->RefreshQuestProgress(key);
}

void UITabFactoryTopView::RefreshAll() {
    if (IUIMainQuest* quest = MainQuest()) quest->OnRefresh();
    if (IUISubQuest* quests = SubQuest()) quests->OnRefresh();
}

void UITabFactoryTopView::OnArrivedNewWorld() {
    if (IUISubQuest* quests = SubQuest()) quests->GenerateQuests();
}
