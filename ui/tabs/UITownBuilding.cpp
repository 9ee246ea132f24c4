/*
 * Draws one town building from the unlock rules and answers its tap. The building's type selects
 * the unlock type, the red dot's rule and the popup event, so a new type needs a case in both
 * switches and a wider range in GetUnlockType. No lock state is kept here: OnRefresh must run
 * again for a change to show, while a tap checks the lock afresh.
 */
#include "ui/tabs/UITownBuilding.h"

#include <stdexcept>

#include "Tessary/Event/EventName.h"
#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "rules/Logic_Noti.h"
#include "rules/TutorialManager.h"
#include "rules/UnlockManager.h"
#include "ui/lobby/UIPopLibraryParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/widget/UINoti.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

UnlockType UITownBuilding::GetUnlockType(TownBuildingType buildingType) {
    const int value = static_cast<int>(buildingType);
    if (value < 0 || value > 2) throw std::out_of_range("buildingType");
    // Unlock types lie ten apart from 260: value 0 gives 260, 1 gives 270 and 2 gives 280. This
    // ties the numbering of both enumerations together, so renumbering either one breaks the lock.
    return static_cast<UnlockType>(value * 10 + 260);
}

bool UITownBuilding::IsUnlock() const {
    // Without an unlock manager the building counts as locked, and its tap does nothing.
    return UnlockManager::HasInstance() && UnlockManager::In()->IsUnlock(GetUnlockType(type));
}

void UITownBuilding::OnRefresh() {
    if (UI::GrayToggler* gray = unlockToggler.get()) gray->SetToggle(IsUnlock());
    if (UI::UIText* text = txtUnlock.get()) {
        const int level = UnlockManager::HasInstance() ? UnlockManager::In()->GetUnlockWorldLevel(GetUnlockType(type)) : 0;
        text->SetFormat(StringEx::ToLang("Lo_UI_UnlockLV_1"), level);
    }
    RefreshNoti();
}

void UITownBuilding::RefreshNoti() {
    UI::UINoti* dot = noti.get();
    if (dot == nullptr) return;
    switch (type) {
        case TownBuildingType::GoldFactory: dot->Toggle(Logic_Noti::IsGoldFactoryNoti()); return;
        case TownBuildingType::Library: dot->Toggle(Logic_Noti::IsLibraryNoti()); return;
        case TownBuildingType::Laboratory: dot->Toggle(Logic_Noti::IsLaboratoryNoti()); return;
    }
}

void UITownBuilding::OnBtnClick() {
    if (!IsUnlock()) return;
    switch (type) {
        case TownBuildingType::GoldFactory:
            Tessary::UIStateManager::Send(EventName::UI::OpenUIPopGoldNutFactory);
            return;
        case TownBuildingType::Library:
            Tessary::UIStateManager::Send(EventName::UI::OpenUIPopLibrary, UIPopLibraryParam::CreateLastShown());
            return;
        case TownBuildingType::Laboratory: {
            TutorialManager* tutorials = TutorialManager::HasInstance() ? TutorialManager::In() : nullptr;
            // A player who already used the laboratory has nothing to learn from its tutorial.
            if (tutorials != nullptr) tutorials->CheckSkipLaboratoryTutorial();
            UserData::UserDataCore* data = User::data();
            // Read after the skip check, so a tutorial which that check marked as played is not
            // started.
            const bool played = data != nullptr && data->playInfo() &&
                                data->playInfo()->IsPlayedTutorial(TutorialManager::LABORATORY_TUTORIAL);
            // While another tutorial is running this one is not started, and the laboratory opens
            // straight away.
            if (!played && tutorials != nullptr && !tutorials->isPlaying) {
                tutorials->PlayTutorial(TutorialManager::LABORATORY_TUTORIAL);
                // A tutorial that did start takes over the tap; the laboratory is not opened from
                // here.
                if (tutorials->isPlaying) return;
                // No tutorial could start (tutorials are skipped, or this one was cut short earlier in the run):
                // the laboratory opens instead of leaving the building dead to every tap.
                tutorials->SetLaboratoryTutorialPlayed();
            }
            Tessary::UIStateManager::Send(EventName::UI::OpenUILaboratory);
            return;
        }
    }
}
