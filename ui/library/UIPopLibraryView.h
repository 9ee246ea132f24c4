#pragma once

#include <array>

#include "flow/RuntimeDataManager.h"
#include "platform/engine/WeakRef.h"
#include "ui/UIPopupViewT.h"
#include "ui/library/UIPopLibraryModel.h"

namespace UI {
class ActiveToggler;
class UINoti;
}  // namespace UI
class UITabLibrary;

// The collection book: the products with their discovery rewards, and the stories of the passed worlds.
class UIPopLibraryView : public UI::UIPopupViewT<UIPopLibraryModel> {
public:
    static constexpr int TAB_COUNT = 2;

    // Its group holds the pages and its children the buttons' looks, both in tab order.
    platform::WeakRef<UI::ActiveToggler> toggler;
    std::array<platform::WeakRef<UITabLibrary>, TAB_COUNT> tabs;
    platform::WeakRef<UI::UINoti> notiProudct;

    void OnEnter(UIPopLibraryModel* model) override;
    void OnRefresh() override;
    // Closing: the tab shown exits, so its rows go back to their pool before the view's object goes.
    void OnLeave();
    void Transition(LibraryTabType state, bool force);
    // The tab buttons; an index outside the tabs throws std::out_of_range.
    void OnTapBtnClick(int idx);
};
