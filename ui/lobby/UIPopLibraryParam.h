#pragma once

#include "Tessary/Popup/UIBasePopupParamT.h"

// Declared with its values in flow/RuntimeDataManager.h.
enum class LibraryTabType;

// What the library popup ("OpenUIPopLibrary") is given: the tab it opens on.
class UIPopLibraryParam : public Tessary::UI::UIBasePopupParamT<UIPopLibraryParam> {
public:
    static constexpr const char* POPUP_NAME = "UIPopLibrary";
    static constexpr const char* POPUP_PATH = "UI/Popup/";

    static UIPopLibraryParam* Create(LibraryTabType tabType);
    // On the library tab the player saw last.
    static UIPopLibraryParam* CreateLastShown();

    void Initialize() override;
    void OnExit() override;

    LibraryTabType tabType{};
};
