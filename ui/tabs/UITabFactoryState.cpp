/*
 * Routes event messages to the main world's factory screen and starts its tutorials when a tab
 * transition completes. OnEvent passes the message to the base state, then acts on the first
 * matching name in one if/else chain. Quest, focus and stat messages go through the view, while
 * the level-up switch, gold rush and truck messages reach their buttons in the shortcut column
 * directly.
 */
#include "ui/tabs/UITabFactoryState.h"

#include <string>

#include "Tessary/Event/IEventParamExtensions.h"
#include "rules/TutorialManager.h"
#include "ui/quick/UIQuickButtonContainer.h"
#include "ui/quick/UIQuickTruck.h"
#include "ui/tabs/UITabFactoryView.h"

void UITabFactoryState::OnTabTransitionComplete() {
    if (TutorialManager::HasInstance()) TutorialManager::In()->PlayTutorialWithStartType(TutorialStartType::OnTabMain);
}

void UITabFactoryState::OnEvent(Tessary::EventMessage* msg) {
    UITabState::OnEvent(msg);
    auto* view = dynamic_cast<UITabFactoryView*>(View());
    // Stops on a null message or a screen that is not a UITabFactoryView; the base state has
    // already run.
    if (msg == nullptr || view == nullptr) return;
    using UIName = EventName::UI;
    const std::string& name = msg->Msg;
    // May be null, so each branch that uses the column tests it first.
    UIQuickButtonContainer* column = view->quicks.get();
    std::string key;
    if (name == UIName::RefreshQuestProgress) {
        if (Tessary::TryCast(msg->InParams, key)) view->RefreshQuestProgress(key);
    } else if (name == EventName::Cheat::AllQuestClear) {
        view->OnCheatQuestClear();
    } else if (name == UIName::ReceiveQuestReward) {
        if (Tessary::TryCast(msg->InParams, key)) view->OnCompleteQuest(key);
    } else if (name == UIName::OnRefillQuest || name == UIName::OnArrivedNewWorld) {
        // A refill and an arrival share one path, which ends in GenerateQuests on the sub-quest
        // widget.
        view->OnArrivedNewWorld();
    } else if (name == UIName::FocusFactory) {
        view->FocusFactory();
    } else if (name == UIName::UnFocusFactory) {
        view->UnFocusFactory();
    } else if (name == UIName::ShowFactoryStatChange) {
        view->OnFactoryStatChanged(msg->InParams.get());
    } else if (name == UIName::OnRefreshQuickButtons || name == UIName::ReceivePassReward) {
        // Refreshes the whole column, while the next two branches name a single button type.
        view->RefreshQuickButtons();
    } else if (name == UIName::OnToggleFacLvUpType) {
        if (column != nullptr) column->OnRefresh(QuickButtonType::LvUpSwitch);
    } else if (name == UIName::OnRefreshGoldRushQuickButton) {
        if (column != nullptr) column->OnRefresh(QuickButtonType::GoldRush);
    } else if (name == EventName::World::OnTruckWaitLoad) {
        // The column is tested before Get and the result after it, so a missing truck button is
        // passed over.
        if (auto* truck = column != nullptr ? column->Get<UIQuickTruck>(QuickButtonType::Truck) : nullptr)
            truck->OnTruckWaitLoad();
    } else if (name == UIName::OnVisibleTruck) {
        if (auto* truck = column != nullptr ? column->Get<UIQuickTruck>(QuickButtonType::Truck) : nullptr)
            truck->SetTruckVisiable(true);
    } else if (name == UIName::OnInvisibleTruck) {
        if (auto* truck = column != nullptr ? column->Get<UIQuickTruck>(QuickButtonType::Truck) : nullptr)
            truck->SetTruckVisiable(false);
    } else if (name == UIName::OnChangeLanguage || name == UIName::UnlockContents) {
        view->RefreshAll();
    }
}
