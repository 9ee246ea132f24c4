/*
 * Shows a held and a needed count as one text beside the scrap icon of the factory's world.
 * UpdateBar stores the text in _text, so OnRefresh can redraw it without the numbers.
 */
#include "ui/hud/HUDScrapCountBar.h"

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "platform/engine/GameObject.h"
#include "tables/CurrencyEx.h"
#include "tables/Factory.h"
#include "tables/WorldInfo.h"
#include "ui/UISprite.h"
#include "ui/text/TMPText.h"

namespace UI {

void HUDScrapCountBar::OnEnter(const std::any& param) {
    HUD::OnEnter(param);
    const std::string* key = ParamOf<std::string>(param, "HUDScrapCountBar needs the factory key as its parameter");
    _facKey = key != nullptr ? *key : std::string();
    if (key == nullptr) return;
    // Clears what an earlier use left, so the counter is blank until the first UpdateBar.
    _text.clear();
    const WorldType world = WorldOfFactory(_facKey);
    UISprite::Set(icon.get(), Tables::CurrencyEx::GetIcon(Tables::WorldInfo::GetScrapCurrencyType(world)));
    OnRefresh();
}

void HUDScrapCountBar::UpdateBar(int cur, int req) {
    // Counts of 3 and 10 give "3/10".
    _text = std::to_string(cur) + "/" + std::to_string(req);
    OnRefresh();
}

void HUDScrapCountBar::OnRefresh() {
    if (TMPText* text = txtValue.get()) text->text(_text);
}

}  // namespace UI
