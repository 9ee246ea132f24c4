/*
 * Keeps an integer currency's shown value at the saved amount less what is still flying in.
 * OnEnter builds a new Data, while Refresh updates the kept one, so prevValue then holds the value
 * from before the refresh. Both write the text through the virtual GetValueToString, which lets a
 * subclass change the format alone.
 */
#include "ui/lobby/UIAssetText.h"

#include <algorithm>

#include "flow/RuntimeDataManager.h"
#include "platform/ui/Image.h"
#include "ui/text/UIText.h"
#include "userdata/Asset.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

UIAssetText::Data UIAssetText::Data::New(AssetKind kind) {
    Data data;
    SetValue(data, kind);
    // SetValue has just put the default 0 into prevValue; without this line a new counter would
    // look as if it had risen from 0.
    data.prevValue = data.value;
    return data;
}

void UIAssetText::Data::SetValue(Data& data, AssetKind kind) {
    const UserData::UserDataCore* core = User::data();
    const int64_t saved = core != nullptr ? core->asset()->Get(kind) : 0;
    int64_t flying = 0;
    if (const RuntimeDataManager* runtime = RuntimeDataManager::In()) {
        const auto& cache = runtime->asset;
        if (const auto it = cache.find(static_cast<int>(kind)); it != cache.end()) flying = it->second;
    }
    data.prevValue = data.value;
    // The sum is done in 64 bits and clamped before it is narrowed: 100 saved with 30 flying gives
    // 70, and 10 saved with 30 flying gives 0.
    data.value = static_cast<int32_t>(std::clamp<int64_t>(saved - flying, 0, INT32_MAX));
}

void UIAssetText::OnEnter(WorldType worldType) {
    data = Data::New(kind);
    hasData = true;
    SetBgSprite(worldType);
    if (UI::UIText* text = txtValue.get()) text->SetText(GetValueToString());
}

void UIAssetText::Refresh() {
    Data::SetValue(data, kind);
    hasData = true;
    if (UI::UIText* text = txtValue.get()) text->SetText(GetValueToString());
}

void UIAssetText::SetBgSprite(WorldType worldType) {
    const auto index = static_cast<size_t>(worldType);
    platform::Image* image = imgBg.get();
    if (image != nullptr && index < SpritesBg.size() && SpritesBg[index] != nullptr) image->sprite(SpritesBg[index]);
}

std::string UIAssetText::GetValueToString() const { return std::to_string(data.value); }

void UIAssetText::OnDisable() { tweener.Kill(); }
