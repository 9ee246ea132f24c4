/*
 * Passes each step of a sub-tab's life on to the panels that the derived class lists in
 * Categories. The list is asked for anew at each step, so a panel that has gone away is skipped.
 */
#include "ui/shop/UIShopTab.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/shop/UIShopCategory.h"

namespace UI {

void UIShopTab::OnEnter(ShopTabType type, WorldType wType) {
    tabType = type;
    // Set before Categories is called, because an override may choose its panels by world.
    worldType = wType;
    for (const auto& [panel, cate] : Categories()) panel->OnEnter(worldType, cate);
}

void UIShopTab::OnExit() {
    for (const auto& entry : Categories()) entry.first->OnExit();
}

void UIShopTab::Relayout() {
    if (platform::RectTransform* root = layoutRoot.get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
}

void UIShopTab::RefreshCategories() {
    for (const auto& entry : Categories()) entry.first->OnRefresh();
}

}  // namespace UI
