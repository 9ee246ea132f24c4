/*
 * Turns event messages into calls on the event factory screen. OnEvent gives the base state the
 * message first, then compares its name down one if/else chain, so a message runs at most one
 * branch here. Quest, milestone, focus and stat messages go through the view, which hands them to
 * its parts, while the level-up switch and truck messages go straight to the shortcut column.
 */
#include "ui/tabs/UITabEventFactoryState.h"

#include <string>

#include "Tessary/Event/IEventParamExtensions.h"
#include "ui/quick/UIQuickButtonContainer.h"
#include "ui/quick/UIQuickTruck.h"
#include "ui/tabs/UITabEventFactoryView.h"

void UITabEventFactoryState::OnEvent(Tessary::EventMessage* msg) {
    UIEventTabState::OnEvent(msg);
    auto* view = dynamic_cast<UITabEventFactoryView*>(View());
    // A null message or a screen of another type ends here, so the branches below use view
    // unchecked.
    if (msg == nullptr || view == nullptr) return;
    using UIName = EventName::UI;
    const std::string& name = msg->Msg;
    UIQuickButtonContainer* column = view->quicks.get();
    std::string key;
    if (name == UIName::RefreshQuestProgress) {
        // Parameters that do not unpack into a string key drop the message.
        if (Tessary::TryCast(msg->InParams, key)) view->RefreshQuestProgress(key);
    } else if (name == UIName::ReceiveQuestReward) {
        if (Tessary::TryCast(msg->InParams, key)) view->RefreshQuest(key);
    } else if (name == UIName::OnRefillQuest || name == UIName::OnArrivedNewWorld) {
        view->OnArrivedNewWorld();
    } else if (name == UIName::FocusFactory) {
        view->FocusFactory();
    } else if (name == UIName::UnFocusFactory) {
        view->UnFocusFactory();
    } else if (name == UIName::ShowFactoryStatChange) {
        view->OnFactoryStatChanged(msg->InParams.get());
    } else if (name == UIName::RefreshMilestone) {
        Tessary::BigNum adder;
        int lvUpCnt = 0;
        // Both values must unpack, the BigNum first and the int second.
        if (Tessary::TryCast(msg->InParams, adder, lvUpCnt)) view->RefreshMilestone(adder, lvUpCnt);
    } else if (name == EventName::Event::OnSetBalloonPos) {
        view->OnSetBalloonPos();
    } else if (name == UIName::OnToggleFacLvUpType) {
        if (column != nullptr) column->OnRefresh(QuickButtonType::LvUpSwitch);
    } else if (name == EventName::World::OnTruckWaitLoad) {
        if (auto* truck = column != nullptr ? column->Get<UIQuickTruck>(QuickButtonType::Truck) : nullptr)
            truck->OnTruckWaitLoad();
    } else if (name == UIName::OnVisibleTruck || name == UIName::OnInvisibleTruck) {
        // One branch serves both names: the comparison gives true for OnVisibleTruck and false for
        // OnInvisibleTruck.
        if (auto* truck = column != nullptr ? column->Get<UIQuickTruck>(QuickButtonType::Truck) : nullptr)
            truck->SetTruckVisiable(name == UIName::OnVisibleTruck);
    } else if (name == UIName::OnChangeLanguage || name == UIName::UnlockContents) {
        view->RefreshAll();
    }
}
