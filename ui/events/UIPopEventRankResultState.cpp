/*
 * Takes a ready parameter on entry, or builds one from a bare rank and receive action.
 */
#include "ui/events/UIPopEventRankResultState.h"

#include <functional>

#include "Tessary/Event/IEventParamExtensions.h"

void UIPopEventRankResultState::OnEnterModel() {
    UIPopupState::OnEnterModel();
    UIPopEventRankResultParam* param = nullptr;
    if (!Tessary::TryCast(StateParams, param) || param == nullptr) {
        // The result of the second cast is ignored, so these start as a rank of 0 and no action.
        int rank = 0;
        std::function<void()> onReceive;
        (void)Tessary::TryCast(StateParams, rank, onReceive);
        param = UIPopEventRankResultParam::Create(rank, std::move(onReceive));
    }
    Model()->OnEnter<UIPopEventRankResultState>(param);
}
