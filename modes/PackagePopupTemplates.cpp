/*
 * Builds the package offer and the level pass popup as object trees and registers the builders
 * under the paths they are looked up by. Each popup builder puts the view on the root, creates the
 * labels, buttons and holders below it, and stores them in the view's fields, leaving names,
 * prices and rewards blank for later. Both popups switch between two looks through a pair of
 * togglers: one on the root, and an inverse one chained to it as a child.
 */
#include "modes/PackagePopupTemplates.h"

#include <string>

#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/lobby/UIPopLvPassParam.h"
#include "ui/lobby/UIPopLvPassView.h"
#include "ui/lobby/UIPopPackageDiscountButton.h"
#include "ui/lobby/UIPopPackageParam.h"
#include "ui/lobby/UIPopPackageView.h"
#include "ui/shop/UISlotShopRewardPackage.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 PACKAGE_POPUP_CENTRE = {0.5f, 0.5f};
// Shared by both popups. Half the height is 700, and the vertical offsets of the parts placed
// directly in the popups stay within that; the lowest is the level pass's close button at -630.
constexpr Vector2 PANEL = {1040.0f, 1400.0f};
constexpr const char* REWARD_ENTRY = "Prefabs/Shop/UISlotShopRewardPackage";

// A look that shows while its toggler is on, or while it is off with `inverse`.
UI::ActiveToggler* Look(GameObject* host, GameObject* shown, bool inverse = false) {
    auto* toggler = host->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(shown);
    // Has to be set before Apply, which puts the object into the state that matches the flag;
    // otherwise an inverse look would start out the wrong way round.
    toggler->_inverseSelf = inverse;
    toggler->Apply();
    return toggler;
}

// One reward of the offer: its icon beside its name and amount.
void BuildRewardEntry(GameObject& entry) {
    // Used in two ways: BuildPackage calls it for the slot inside the popup, and Register stores
    // it as a template of its own. A change here therefore reaches both. The icon gets no sprite
    // and the label no text.
    auto* reward = entry.AddComponent<UI::UISlotShopRewardPackage>();
    Transform* t = entry.transform();
    reward->icon = Place(Ui("Icon", t), {0.0f, 0.5f}, {120.0f, 0.0f}, {160.0f, 160.0f})->AddComponent<platform::Image>();
    platform::Label* text = Text("Amount", t);
    Place(text->gameObject(), {0.0f, 0.5f}, {560.0f, 0.0f}, {700.0f, 180.0f});
    text->fontSize(40.0f);
    reward->txtAmount = text->gameObject()->AddComponent<UI::TMPText>();
}

void BuildPackage(GameObject& root) {
    PopupBack(root, PANEL);
    auto* view = root.AddComponent<UIPopPackageView>();
    Transform* t = root.transform();
    view->txtPackageName = Field(t, "Name", {0.0f, 600.0f}, {960.0f, 90.0f}, 54.0f);
    GameObject* rewards = Place(Ui("Rewards", t), PACKAGE_POPUP_CENTRE, {0.0f, 170.0f}, {1000.0f, 700.0f});
    // Entries made from a template have no rectangle of their own: a one-column grid gives each its cell.
    auto* column = rewards->AddComponent<platform::GridLayoutGroup>();
    // Two entries and the gap take 300 + 20 + 300 = 620 of the holder's 700 height; a third would
    // need 940 and run past it.
    column->cellSize = {1000.0f, 300.0f};
    column->spacing = {0.0f, 20.0f};
    column->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    column->constraintCount = 1;
    view->rewardHolder = rewards->transform();
    GameObject* entry = Ui("RewardSlot", rewards->transform());
    Rect(entry)->sizeDelta({1000.0f, 200.0f});
    BuildRewardEntry(*entry);
    // The view gets both the slot object, which is itself a child of rewardHolder, and the path of
    // the registered template made by the same builder. The path must stay the one Register uses,
    // which is why both read REWARD_ENTRY.
    view->pfSlot = entry;
    view->pfSlotPath = REWARD_ENTRY;

    // Its own price on the buy button, or the discount's look with its own buy button.
    GameObject* plain = Stretch(Ui("Plain", t));
    platform::Button* buy = ButtonOn<UIPopPackageView, &UIPopPackageView::OnBtnPurchase>(
        view, plain->transform(), "BtnPurchase", "", PACKAGE_POPUP_CENTRE, {0.0f, -380.0f}, {440.0f, 130.0f});
    // A child of the button, so it is hidden and shown together with the plain look. The sale look
    // has a price label of its own in discount->txtPrice, so the two are separate fields to fill.
    view->txtPrice = Field(buy->transform(), "Price", {0.0f, 0.0f}, {420.0f, 110.0f}, 48.0f);
    GameObject* sale = Stretch(Ui("Discount", t));
    auto* discount = sale->AddComponent<UIPopPackageDiscountButton>();
    Transform* d = sale->transform();
    discount->txtDiscount = Field(d, "Percent", {0.0f, -210.0f}, {800.0f, 70.0f}, 46.0f);
    discount->txtPriceBefore = Field(d, "PriceBefore", {-330.0f, -380.0f}, {240.0f, 60.0f}, 34.0f);
    // Calls the same OnBtnPurchase as the plain button. It sits 60 to the right of the middle,
    // which leaves room on the left for the earlier price.
    platform::Button* saleBuy = ButtonOn<UIPopPackageView, &UIPopPackageView::OnBtnPurchase>(
        view, d, "BtnPurchase", "", PACKAGE_POPUP_CENTRE, {60.0f, -380.0f}, {440.0f, 130.0f});
    discount->txtPrice = Field(saleBuy->transform(), "Price", {0.0f, 0.0f}, {420.0f, 110.0f}, 48.0f);
    discount->txtLeftTime = Field(d, "LeftTime", {0.0f, -490.0f}, {800.0f, 50.0f}, 30.0f);
    view->discountButton = discount;
    // When the toggler is on, the sale shows and the plain look hides; when it is off, the other
    // way round. It sits on the root, outside both looks, so hiding either one leaves it active.
    // The view needs to hold only this one, as the inverse toggler follows as its child.
    UI::ActiveToggler* looks = Look(&root, sale);
    looks->_child.emplace_back(Look(plain, plain, true));
    // Look applied the root toggler before it had a child, so a second Apply is needed to bring
    // the whole pair into line.
    looks->Apply();
    view->toggleDiscount = looks;
    CloseButton(view, {0.0f, -600.0f});
}

void BuildLvPass(GameObject& root) {
    PopupBack(root, PANEL);
    auto* view = root.AddComponent<UIPopLvPassView>();
    Transform* t = root.transform();
    platform::Label* title = LocalText("Title", t, "Lo_LevelPass_0");
    Place(title->gameObject(), PACKAGE_POPUP_CENTRE, {0.0f, 610.0f}, {960.0f, 90.0f});
    title->fontSize(54.0f);
    view->txtValue = Field(t, "Value", {0.0f, 520.0f}, {960.0f, 70.0f}, 40.0f);

    // The rows scroll inside their own window.
    view->holder = ScrollingRows(t, "List", {0.0f, 20.0f}, {940.0f, 880.0f}, {900.0f, 200.0f}, 14.0f);

    // The buy button until the pass is bought, then the owned mark.
    GameObject* owned = Stretch(Ui("Owned", t));
    platform::Label* mark = LocalText("Text", owned->transform(), "Lo_LevelPass_4");
    Place(mark->gameObject(), PACKAGE_POPUP_CENTRE, {0.0f, -500.0f}, {440.0f, 110.0f});
    mark->fontSize(48.0f);
    GameObject* offer = Stretch(Ui("Offer", t));
    platform::Button* buy = ButtonOn<UIPopLvPassView, &UIPopLvPassView::OnBtnPurchase>(
        view, offer->transform(), "BtnPurchase", "", PACKAGE_POPUP_CENTRE, {0.0f, -500.0f}, {440.0f, 120.0f});
    view->txtPrice = Field(buy->transform(), "Price", {0.0f, 0.0f}, {420.0f, 100.0f}, 46.0f);
    // Same pairing as in BuildPackage: on shows the owned mark and hides the offer with its button
    // and price, off does the reverse. Both looks sit at the same height, -500, so the mark takes
    // the button's place.
    UI::ActiveToggler* bought = Look(&root, owned);
    bought->_child.emplace_back(Look(offer, offer, true));
    bought->Apply();
    view->togglePurchase = bought;
    CloseButton(view, {0.0f, -630.0f});
}

}  // namespace

void PackagePopupTemplates::Register() {
    // Every layout name gets the same builder under its own path, so the two offers look alike. A
    // further name in PACKAGE_LAYOUTS is registered here without other changes.
    for (const char* layout : PACKAGE_LAYOUTS)
        platform::Prefab::Register(std::string(UIPopPackageParam::POPUP_PATH) + layout, &BuildPackage);
    Popup<UIPopLvPassParam>(&BuildLvPass);
    platform::Prefab::Register(REWARD_ENTRY, &BuildRewardEntry);
}
