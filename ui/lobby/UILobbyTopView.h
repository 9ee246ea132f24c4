#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "tables/TopBarType.h"
#include "ui/lobby/UILobbyTopModel.h"
#include "ui/lobby/UITopBar.h"
#include "ui/lobby/UITopBarChanger.h"
#include "ui/lobby/UITopBarHighlighter.h"
#include "kinds/AssetKind.h"
#include "kinds/BigsetKind.h"

class UIAssetText;
class UIBigsetText;
namespace platform {
class Image;
class Sprite;
}  // namespace platform
namespace UI {
class ActiveToggler;
class UIText;
}  // namespace UI

// The bar of currency counters along the top of the lobby and the event world.
class UILobbyTopView : public platform::Component {
public:
    UILobbyTopView() : Component(false) {}

    // Every counter's first value, the world's background and counters, and the bar shown.
    void OnEnter(const UILobbyTopModel& model);
    void OnExit();
    void RefreshAll();
    void RefreshAllAsset();
    void RefreshAllBigset();
    void RefreshUserLv();
    // One counter; a kind the bar does not show is ignored.
    void Refresh(AssetKind kind);
    void Refresh(BigsetKind kind);
    // Shows or hides the whole bar; shown again, every counter is brought up to date.
    void ToggleTopBar(bool isOn);
    // The level counter raised or lowered; in an event world it is also shown alone, or the world's own
    // counters are given back.
    void OnUserLvSwitchingAndHighlight(bool isOn);
    void SetBgSprite();
    WorldType worldType() const { return Model.wType; }
    // The options button.
    void OnClickOption();

    UILobbyTopModel Model;
    platform::WeakRef<UI::UIText> userLv;
    std::vector<std::pair<AssetKind, platform::WeakRef<UIAssetText>>> assetTexts;
    std::vector<std::pair<BigsetKind, platform::WeakRef<UIBigsetText>>> bigsetTexts;
    platform::WeakRef<UI::ActiveToggler> toggler;
    TopBars topBars;
    UITopBarChanger topBarChanger;
    UITopBarHighlighter topBarHighlighter;
    platform::WeakRef<platform::Image> imgBg;
    std::vector<const platform::Sprite*> spritesBg;

private:
    void SetUserLv(bool animate);
};
