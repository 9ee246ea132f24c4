/*
 * Builds the shop's product slots, package cards and purchase popups as object trees in code, and
 * registers the builders under slot paths or popup parameter types. Small helpers make the texts,
 * icons and switchable looks; PlainSlot and PackageSlot assemble what a family of slots has in
 * common, and the builders add what differs. As templates, they fill public fields of whichever
 * slot class they are given, so a class lacking such a field fails to compile. What a slot shows
 * and which looks are on is left to its component.
 */
#include "modes/ShopTemplates.h"

#include <string>

#include "flow/PoolTemplates.h"
#include "modes/TemplateParts.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "rules/FocusObject.h"
#include "ui/UIManagerSpineRenderer.h"
#include "ui/lobby/UIPopPurchaseGoodsParam.h"
#include "ui/lobby/UIPopPurchaseGoodsView.h"
#include "ui/factory/UISlotManager.h"
#include "ui/progression/UIContinueGachaButton.h"
#include "ui/shop/UIGachaInfo.h"
#include "ui/shop/UIPopPurchaseConfirmParam.h"
#include "ui/shop/UIPopPurchaseConfirmView.h"
#include "ui/shop/UIPopPurchaseDailyManagerParam.h"
#include "ui/shop/UIPopPurchaseDailyManagerView.h"
#include "ui/shop/UIShopPriceViewer.h"
#include "ui/shop/UISlotShopDailyManager.h"
#include "ui/shop/UISlotShopGem.h"
#include "ui/shop/UISlotShopManager.h"
#include "ui/shop/UISlotShopManagerGrade.h"
#include "ui/shop/UISlotShopMoney.h"
#include "ui/shop/UISlotShopPachinkoBall.h"
#include "ui/shop/UISlotShopPackageDiscountPrice.h"
#include "ui/shop/UISlotShopPackageEventPass.h"
#include "ui/shop/UISlotShopPackageExperiment.h"
#include "ui/shop/UISlotShopPackageFactoryHyper.h"
#include "ui/shop/UISlotShopPackageFactorySuper.h"
#include "ui/shop/UISlotShopPackageFree.h"
#include "ui/shop/UISlotShopPackageGoldRush.h"
#include "ui/shop/UISlotShopPackageGoldRushPass.h"
#include "ui/shop/UISlotShopPackageLaboratory.h"
#include "ui/shop/UISlotShopPackageLvPass.h"
#include "ui/shop/UISlotShopPackageOfflineTime.h"
#include "ui/shop/UISlotShopPackagePachinko.h"
#include "ui/shop/UISlotShopPackageRemoveAd.h"
#include "ui/shop/UISlotShopPackageSpecial.h"
#include "ui/shop/UISlotShopReward.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/toggler/Toggler.h"
#include "ui/widget/UINoti.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// Offsets used with this anchor count from the parent's middle, y upwards, and mark the middle of
// the placed part.
constexpr Vector2 SHOP_CENTRE = {0.5f, 0.5f};
// From the middle a slot reaches 160 to each side and 220 up and down; the offsets in PlainSlot
// are chosen to fit this.
constexpr Vector2 SHOP_SLOT = {320.0f, 440.0f};
// From the middle a package reaches 480 to each side and 260 up and down. Rewards take the left
// part, price and buy button the right.
constexpr Vector2 PACKAGE = {960.0f, 520.0f};

// This screen's texts are a little smaller than the other popups'.
UI::UIText* ShopField(Transform* parent, const char* name, Vector2 offset, Vector2 size, float fontSize = 34.0f) {
    // Only the default font size differs from the shared helper; callers that pass a size get the
    // same result from both.
    return TemplateParts::Field(parent, name, offset, size, fontSize);
}

void Caption(Transform* parent, const char* name, const char* key, Vector2 offset, Vector2 size,
             float fontSize = 34.0f) {
    // The qualified name is needed. This function hides the helper of the same name that the
    // using-directive brings in, so a plain Caption call here would call itself without end. For
    // the same reason the plain calls in the builders get 34 as their default size.
    TemplateParts::Caption(parent, name, key, offset, size, fontSize);
}

// An image the code fills from the tables.
platform::Image* ShopIcon(Transform* parent, const char* name, Vector2 offset, Vector2 size) {
    // No sprite is set, so the slot's component has to supply one before the image means anything.
    return Place(Ui(name, parent), SHOP_CENTRE, offset, size)->AddComponent<platform::Image>();
}

// A look that shows while its toggler is on: its own object.
UI::ActiveToggler* ShopLook(Transform* parent, const char* name) {
    GameObject* look = Stretch(Ui(name, parent));
    auto* toggler = look->AddComponent<UI::ActiveToggler>();
    // The toggler sits on the very object it switches. Once the look is off, its toggler is on an
    // inactive object too, so it has to be turned on again from outside, by whoever holds the
    // returned pointer. Parts belonging to the look go under this object to be hidden with it.
    toggler->AddGroup(look);
    toggler->Apply();
    return toggler;
}


// The four looks of a price (advert, cash, asset, free, in the toggler's child order) on the buy button.
template <class TViewer>
TViewer* PriceViewer(Transform* parent) {
    // Takes any viewer class that has the fields toggler, txtCachePrice, icon and txtAssetPrice;
    // the shop slots and the confirm popup pass different ones.
    GameObject* holder = Stretch(Ui("Price", parent));
    auto* viewer = holder->AddComponent<TViewer>();
    auto* looks = holder->AddComponent<UI::Toggler>();
    viewer->toggler = looks;
    Transform* t = holder->transform();
    UI::ActiveToggler* ads = ShopLook(t, "Ads");
    (void)Picture(Place(Ui("Icon", ads->transform()), SHOP_CENTRE, {0.0f, 0.0f}, {64.0f, 64.0f}),
                  "Sprites/Icon_Currency_Ads");
    UI::ActiveToggler* cash = ShopLook(t, "Cash");
    viewer->txtCachePrice = ShopField(cash->transform(), "CashPrice", {0.0f, 0.0f}, {260.0f, 80.0f});
    UI::ActiveToggler* asset = ShopLook(t, "Asset");
    viewer->icon = ShopIcon(asset->transform(), "Icon", {-80.0f, 0.0f}, {56.0f, 56.0f});
    viewer->txtAssetPrice = ShopField(asset->transform(), "AssetPrice", {30.0f, 0.0f}, {170.0f, 80.0f});
    UI::ActiveToggler* free = ShopLook(t, "Free");
    Caption(free->transform(), "FreeText", "Lo_Free", {0.0f, 0.0f}, {260.0f, 80.0f});
    // The order is a contract, since a look is picked by its position: advert 0, cash 1, asset 2,
    // free 3. A new look belongs at the end; put in the middle, it would shift the ones after it.
    for (UI::ActiveToggler* look : {ads, cash, asset, free}) looks->child().emplace_back(look);
    return viewer;
}

// The slot's panel and its buy button (the button's caption is the price viewer's).
template <class TSlot, auto Click = &TSlot::OnBtnClick>
platform::Button* SlotBack(TSlot* slot, GameObject& root, Vector2 size, Vector2 buyOffset, Vector2 buySize) {
    (void)Picture(Place(Ui("Panel", root.transform()), SHOP_CENTRE, {0.0f, 0.0f}, size), "UI/Shop_Slot");
    // Click defaults to the slot's own OnBtnClick. The button is returned because the callers hang
    // the price and the notice dot on it.
    return ButtonOn<TSlot, Click>(slot, root.transform(), "BtnBuy", "", SHOP_CENTRE, buyOffset, buySize);
}

// Name, icon, amount and the price on the buy button of a plain product.
template <class TSlot>
platform::Button* PlainSlot(GameObject& root, TSlot* slot) {
    // The parts stack without overlapping inside -220 to 220: name 150 to 210, icon -30 to 130,
    // amount -90 to -30, button -205 to -115. Builders that add a line have to make room for it
    // first.
    platform::Button* buy = SlotBack(slot, root, SHOP_SLOT, {0.0f, -160.0f}, {280.0f, 90.0f});
    Transform* t = root.transform();
    slot->txtProductName = ShopField(t, "Name", {0.0f, 180.0f}, {300.0f, 60.0f});
    slot->iconProduct = ShopIcon(t, "Icon", {0.0f, 50.0f}, {160.0f, 160.0f});
    slot->txtAmount = ShopField(t, "Amount", {0.0f, -60.0f}, {300.0f, 60.0f}, 38.0f);
    slot->priceViewer = PriceViewer<UI::UIShopPriceViewer>(buy->transform());
    // The viewer must be assigned before this line, as the dot is stored in it. The dot's middle
    // is 10 in from the button's top right corner, which is at 140, 45.
    slot->priceViewer->uiNoti = Dot(buy->transform(), {130.0f, 35.0f});
    return buy;
}

template <class TSlot>
void BuildGem(GameObject& root) {
    // Serves the gem and pachinko ball slots, whose classes have the same fields. On top of the
    // plain slot it adds a purchase count, a cooldown text and a toggler to grey the slot out.
    auto* slot = root.AddComponent<TSlot>();
    platform::Button* buy = PlainSlot(root, slot);
    Transform* t = root.transform();
    // The purchases left take two lines between the name and the picture, which shrinks to make room.
    if (platform::Image* icon = slot->iconProduct.get())
        (void)Place(icon->gameObject(), SHOP_CENTRE, {0.0f, 30.0f}, {120.0f, 120.0f});
    // The count covers y 92 to 148. That fits between the name, which starts at 150, and the
    // shrunken icon, which ends at 90; at its former size the icon would have reached 130.
    slot->txtBuyCount = ShopField(t, "BuyCount", {0.0f, 120.0f}, {300.0f, 56.0f}, 22.0f);
    slot->txtCoolTime = ShopField(t, "CoolTime", {0.0f, -105.0f}, {300.0f, 40.0f}, 26.0f);
    auto* gray = root.AddComponent<UI::GrayToggler>();
    // Reset comes before the lists are filled, so the entries added below are the ones that
    // remain.
    gray->Reset();
    gray->buttons.emplace_back(buy);
    // This has to run after the last image is made, because it collects those that exist now. The
    // true asks for inactive children as well, so price looks that are hidden at this moment are
    // still greyed later.
    for (platform::Image* image : root.GetComponentsInChildren<platform::Image>(true)) gray->images.emplace_back(image);
    slot->coolTimeGrayToggler = gray;
}

void BuildMoney(GameObject& root) { (void)PlainSlot(root, root.AddComponent<UI::UISlotShopMoney>()); }

UI::UIGachaInfo* GachaInfo(Transform* parent) {
    // Beside the box's picture, clear of its name.
    GameObject* holder = Place(Ui("GachaInfo", parent), SHOP_CENTRE, {115.0f, 60.0f}, {60.0f, 60.0f});
    auto* info = holder->AddComponent<UI::UIGachaInfo>();
    // The info component is on the holder and the toggler on the button below it, so hiding the
    // button does not deactivate the component that decides about it.
    UI::ActiveToggler* button = ShopLook(holder->transform(), "BtnInfo");
    auto* press = button->gameObject()->AddComponent<platform::Button>();
    press->targetGraphic(Picture(button->gameObject(), "UI/Button"));
    ShopField(button->transform(), "Text", {0.0f, 0.0f}, {60.0f, 60.0f}, 36.0f)->SetText("?");
    (void)press->onClick().AddListener([self = platform::WeakRef<UI::UIGachaInfo>(info)] {
        if (UI::UIGachaInfo* i = self.get()) i->OnClickInfo();
    });
    info->togglerInfo = button;
    return info;
}

void BuildManager(GameObject& root) {
    // A plain slot with the info button added; PlainSlot has to run first only in the sense that
    // the button's place is measured against its icon.
    auto* slot = root.AddComponent<UI::UISlotShopManager>();
    (void)PlainSlot(root, slot);
    slot->gachaInfo = GachaInfo(root.transform());
}

void BuildManagerGrade(GameObject& root) {
    auto* slot = root.AddComponent<UI::UISlotShopManagerGrade>();
    platform::Button* buy = PlainSlot(root, slot);
    Transform* t = root.transform();
    slot->gachaInfo = GachaInfo(t);
    FocusObject::Settings focus;
    // Filled in before the component is added, since the settings are passed to AddComponent. The
    // focus object goes on the buy button, so the focus is on the button and not on the whole
    // slot.
    focus.type = FocusObjectType::UIButtonShopPurchase;
    slot->focusObject = buy->gameObject()->AddComponent<FocusObject>(focus);
    // Under the box, in one place: the advert's free draw while there is one, else the time until the next.
    GameObject* free = Stretch(Ui("FreeDraw", t));
    // This button calls OnAdsBtnClick and not the slot's buy method. It covers y -315 to -235,
    // below the slot's own edge at -220, so whatever lays out these slots has to leave room
    // underneath.
    platform::Button* ads = ButtonOn<UI::UISlotShopManagerGrade, &UI::UISlotShopManagerGrade::OnAdsBtnClick>(
        slot, free->transform(), "BtnAds", "", SHOP_CENTRE, {0.0f, -275.0f}, {280.0f, 80.0f});
    (void)Picture(Place(Ui("Icon", ads->transform()), SHOP_CENTRE, {-90.0f, 0.0f}, {52.0f, 52.0f}),
                  "Sprites/Icon_Currency_Ads");
    Caption(ads->transform(), "FreeText", "Lo_Free", {30.0f, 0.0f}, {180.0f, 70.0f});
    // The dot hangs under the free draw's object, so it disappears together with the button. Its
    // offset counts from the slot's middle: the button's top right corner is at 140, -235, and the
    // dot is again 10 in from it.
    slot->uiNoti = Dot(free->transform(), {130.0f, -245.0f});
    slot->txtFreeLeftTime = ShopField(t, "FreeLeftTime", {0.0f, -275.0f}, {300.0f, 40.0f}, 24.0f);
    // Button and time share the same middle at y -275, which works only while a single one of them
    // is shown.
    slot->toggler = Shows(t, "FreeDrawToggler", free, slot->txtFreeLeftTime->gameObject());
}

void BuildDailyManager(GameObject& root) {
    // Does not use PlainSlot: the product is a manager card with a component of its own, and there
    // is no separate buy button.
    auto* slot = root.AddComponent<UI::UISlotShopDailyManager>();
    (void)Picture(Place(Ui("Panel", root.transform()), SHOP_CENTRE, {0.0f, 0.0f}, SHOP_SLOT), "UI/Shop_Slot");
    GameObject* cardObject = Place(Ui("Card", root.transform()), SHOP_CENTRE, {0.0f, 40.0f}, {280.0f, 340.0f});
    // The card is a slot of its own within the shop slot. Its parts are placed from the card's
    // middle, which is 40 above the slot's.
    auto* card = cardObject->AddComponent<UI::UISlotManager>();
    Transform* c = cardObject->transform();
    card->frame = ShopIcon(c, "Frame", {0.0f, 0.0f}, {280.0f, 340.0f});
    // 20 smaller than the frame in both directions, so a rim of 10 stays visible all round.
    card->innerFrameSprite = ShopIcon(c, "InnerFrame", {0.0f, 0.0f}, {260.0f, 320.0f});
    card->imgManager = ShopIcon(c, "Manager", {0.0f, 20.0f}, {220.0f, 220.0f});
    card->imgType = ShopIcon(c, "Type", {-110.0f, 140.0f}, {50.0f, 50.0f});
    card->txtLv = ShopField(c, "Lv", {100.0f, 140.0f}, {80.0f, 50.0f}, 28.0f);
    card->txtName = ShopField(c, "Name", {0.0f, -130.0f}, {260.0f, 50.0f}, 30.0f);
    card->placement = ShopLook(c, "Placed");
    auto* tap = cardObject->AddComponent<platform::Button>();
    tap->targetGraphic(Picture(cardObject, "UI/Shop_Slot"));
    (void)tap->onClick().AddListener([self = platform::WeakRef<UI::UISlotManager>(card)] {
        if (UI::UISlotManager* s = self.get()) s->OnBtnSlot();
    });
    slot->slotManager = card;
    slot->imgIcon = ShopIcon(root.transform(), "CurrencyIcon", {-60.0f, -175.0f}, {56.0f, 56.0f});
    slot->txtPrice = ShopField(root.transform(), "Price", {40.0f, -175.0f}, {160.0f, 60.0f});
    auto* gray = root.AddComponent<UI::GrayToggler>();
    gray->Reset();
    // The card's tap is the button that gets disabled here. As in BuildGem, the images are
    // collected after all parts have been made.
    gray->buttons.emplace_back(tap);
    for (platform::Image* image : root.GetComponentsInChildren<platform::Image>(true)) gray->images.emplace_back(image);
    slot->grayToggler = gray;
}

// One constant serves the registration and the path stored in each package, so the two cannot
// drift apart.
constexpr const char* SHOP_REWARD_ENTRY = "Prefabs/Shop/UISlotShopReward";

// One reward of a package: its icon over its amount.
void BuildShopRewardEntry(GameObject& root) {
    // Used in two ways: registered as a template under its own path, and called directly by
    // PackageSlot to build an entry inside a package. The content has to stay within the 150 by
    // 220 cell of that row; icon and amount cover y -95 to 90 of its -110 to 110.
    auto* reward = root.AddComponent<UI::UISlotShopReward>();
    Transform* t = root.transform();
    reward->icon = ShopIcon(t, "Icon", {0.0f, 30.0f}, {120.0f, 120.0f});
    reward->txtAmount = ShopField(t, "Amount", {0.0f, -70.0f}, {150.0f, 50.0f}, 28.0f);
}

// The package body (a tap opens its offer), its name and the row of reward entries with the hidden entry
// template.
template <class TSlot>
TSlot* PackageSlot(GameObject& root) {
    // The slot class needs OnBtnBody, txtName, rewardHolder, pfSlot and pfSlotPath. Price and buy
    // button are not made here, because the kinds of package differ in them.
    auto* slot = root.AddComponent<TSlot>();
    Transform* t = root.transform();
    GameObject* body = Place(Ui("Body", t), SHOP_CENTRE, {0.0f, 0.0f}, PACKAGE);
    auto* tap = body->AddComponent<platform::Button>();
    tap->targetGraphic(Picture(body, "UI/Shop_Slot"));
    (void)tap->onClick().AddListener([self = platform::WeakRef<TSlot>(slot)] {
        if (TSlot* s = self.get()) s->OnBtnBody();
    });
    slot->txtName = ShopField(t, "Name", {0.0f, 210.0f}, {900.0f, 70.0f}, 44.0f);
    // Covers x -440 to 200, which is exactly where the buy button and the discount begin. A wider
    // holder would run under them.
    GameObject* holder = Place(Ui("RewardHolder", t), SHOP_CENTRE, {-120.0f, 20.0f}, {640.0f, 240.0f});
    // The entries come from a template and have no rectangle of their own: a row of cells places them.
    auto* row = holder->AddComponent<platform::GridLayoutGroup>();
    row->cellSize = {150.0f, 220.0f};
    row->spacing = {10.0f, 10.0f};
    row->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    // Four cells and three gaps take 4 * 150 + 3 * 10 = 630 of the 640 available. A fifth entry
    // starts a second row 230 lower, beyond the holder's height of 240.
    row->constraintCount = 4;
    slot->rewardHolder = holder->transform();
    GameObject* entry = Ui("RewardSlot", holder->transform());
    // Built by the same function that is registered for the path below, so the object and the path
    // describe the same entry.
    BuildShopRewardEntry(*entry);
    slot->pfSlot = entry;
    slot->pfSlotPath = SHOP_REWARD_ENTRY;
    return slot;
}

// The buy button on the right of a package, with its price text.
template <class TSlot>
platform::Button* PackageBuy(TSlot* slot, GameObject& root) {
    // Covers x 200 to 460 and y -220 to -120. The other builders place their right column above
    // -120 for this reason.
    return ButtonOn<TSlot, &TSlot::OnBtnClick>(slot, root.transform(), "BtnBuy", "", SHOP_CENTRE, {330.0f, -170.0f},
                                               {260.0f, 100.0f});
}

// The timed discount over the buy button: both prices and the percentage; its own button buys the twin.
UI::UISlotShopPackageDiscountPrice* Discount(Transform* parent) {
    // Reaches from y -110 to 150, so it ends 10 above the ordinary buy button. Both buttons can be
    // visible, and they lead to different methods.
    GameObject* holder = Place(Ui("Discount", parent), SHOP_CENTRE, {330.0f, 20.0f}, {260.0f, 260.0f});
    auto* discount = holder->AddComponent<UI::UISlotShopPackageDiscountPrice>();
    Transform* t = holder->transform();
    discount->txtDiscount = ShopField(t, "Percent", {0.0f, 90.0f}, {240.0f, 60.0f}, 40.0f);
    discount->txtPriceBefore = ShopField(t, "PriceBefore", {0.0f, 30.0f}, {240.0f, 50.0f}, 28.0f);
    // Bound to the discount component and not to the package slot. Further offsets count from the
    // holder, so y -60 here is -40 in the package.
    platform::Button* buy =
        ButtonOn<UI::UISlotShopPackageDiscountPrice, &UI::UISlotShopPackageDiscountPrice::OnBtnPurchase>(
            discount, t, "BtnBuy", "", SHOP_CENTRE, {0.0f, -60.0f}, {240.0f, 90.0f});
    discount->txtPrice = ShopField(buy->transform(), "Price", {0.0f, 0.0f}, {220.0f, 80.0f});
    return discount;
}

// Name, rewards and price, with the discount widget: most packages.
template <class TSlot>
void BuildPricedPackage(GameObject& root) {
    auto* slot = PackageSlot<TSlot>(root);
    // The price is a child of the buy button and moves with it. PackageSlot must have run, because
    // the button is bound to the slot it returns.
    slot->txtPrice = ShopField(PackageBuy(slot, root)->transform(), "Price", {0.0f, 0.0f}, {240.0f, 90.0f});
    slot->discountDiscountPrice = Discount(root.transform());
}

template <class TSlot>
void BuildPassPackage(GameObject& root) {
    // For passes: the text on the button goes to txtValue instead of txtPrice, and there is no
    // discount.
    auto* slot = PackageSlot<TSlot>(root);
    slot->txtValue = ShopField(PackageBuy(slot, root)->transform(), "Value", {0.0f, 0.0f}, {240.0f, 90.0f});
}

void BuildEventPass(GameObject& root) {
    // Between the two templates above: a price on the button as in BuildPricedPackage, but without
    // the discount.
    auto* slot = PackageSlot<UI::UISlotShopPackageEventPass>(root);
    slot->txtPrice = ShopField(PackageBuy(slot, root)->transform(), "Price", {0.0f, 0.0f}, {240.0f, 90.0f});
}

template <class TSlot>
void BuildManagerPackage(GameObject& root) {
    // The space that other packages give to the discount holds, from the top, the value, the
    // purchase limit, the manager's portrait and the earlier price. The last one ends at y -117,
    // just above the buy button at -120.
    auto* slot = PackageSlot<TSlot>(root);
    Transform* t = root.transform();
    slot->txtPrice = ShopField(PackageBuy(slot, root)->transform(), "Price", {0.0f, 0.0f}, {240.0f, 90.0f});
    slot->txtPriceBefore = ShopField(t, "PriceBefore", {330.0f, -95.0f}, {240.0f, 44.0f}, 28.0f);
    slot->txtValue = ShopField(t, "Value", {330.0f, 150.0f}, {260.0f, 60.0f}, 36.0f);
    slot->txtBuylimit = ShopField(t, "BuyLimit", {330.0f, 90.0f}, {260.0f, 50.0f}, 26.0f);
    // The rectangle is 1 by 1: it marks the point where the renderer stands and does not describe
    // an area, unlike the other parts.
    GameObject* portrait = Place(Ui("Manager", t), SHOP_CENTRE, {330.0f, 0.0f}, {1.0f, 1.0f});
    slot->spineRender = portrait->AddComponent<UIManagerSpineRenderer>();
}

void BuildFreePackage(GameObject& root) {
    auto* slot = PackageSlot<UI::UISlotShopPackageFree>(root);
    Transform* t = root.transform();
    platform::Button* buy = PackageBuy(slot, root);
    // Free mark and advert mark lie on the same spot of the button, each with a toggler of its
    // own. Nothing here ties them together, so the slot has to turn one off when it turns the
    // other on.
    UI::ActiveToggler* free = ShopLook(buy->transform(), "FreeMark");
    Caption(free->transform(), "FreeText", "Lo_Free", {0.0f, 0.0f}, {240.0f, 90.0f});
    slot->toggleFree = free;
    UI::ActiveToggler* ad = ShopLook(buy->transform(), "AdMark");
    (void)Picture(Place(Ui("Icon", ad->transform()), SHOP_CENTRE, {0.0f, 0.0f}, {64.0f, 64.0f}),
                  "Sprites/Icon_Currency_Ads");
    slot->toggleAd = ad;
    slot->uiNoti = Dot(buy->transform(), {120.0f, 40.0f});
    // Hangs under the root and not under the buy button, so the remaining time can be shown
    // whatever happens to the button. It covers y -117 to -73, directly above it.
    UI::ActiveToggler* closed = ShopLook(t, "Closed");
    slot->txtLeftTime = ShopField(closed->transform(), "LeftTime", {330.0f, -95.0f}, {280.0f, 44.0f}, 26.0f);
    slot->toggleClose = closed;
}

// --- popups ----------------------------------------------------------------------------------------------------

UIContinueGachaButton* GachaButton(Transform* parent, const char* name, UIContinueGachaButton::GachaType type,
                                   float x) {
    // The two buttons are made at x -200 and 200. At 380 wide they cover -390 to -10 and 10 to
    // 390, which leaves 20 between them.
    GameObject* holder = Place(Ui(name, parent), SHOP_CENTRE, {x, -200.0f}, {380.0f, 140.0f});
    auto* button = holder->AddComponent<UIContinueGachaButton>();
    // The type is the only thing besides name and place that tells the two buttons apart; the
    // click goes to the same method for both.
    button->type = type;
    auto* press = holder->AddComponent<platform::Button>();
    press->targetGraphic(Picture(holder, "UI/Button"));
    (void)press->onClick().AddListener([self = platform::WeakRef<UIContinueGachaButton>(button)] {
        if (UIContinueGachaButton* b = self.get()) b->OnBtnClick();
    });
    Transform* t = holder->transform();
    button->txtTite = ShopField(t, "Title", {0.0f, 30.0f}, {360.0f, 60.0f}, 32.0f);
    button->imgIcon = ShopIcon(t, "Icon", {-60.0f, -30.0f}, {50.0f, 50.0f});
    button->txtCount = ShopField(t, "Count", {40.0f, -30.0f}, {200.0f, 56.0f}, 32.0f);
    return button;
}

void BuildConfirm(GameObject& root) {
    PopupBack(root, {900.0f, 820.0f});
    auto* view = root.AddComponent<UIPopPurchaseConfirmView>();
    Transform* t = root.transform();
    Caption(t, "Title", "Lo_Common_ConfirmBuy", {0.0f, 330.0f}, {800.0f, 80.0f}, 48.0f);
    view->txtName = ShopField(t, "Name", {0.0f, 240.0f}, {800.0f, 70.0f}, 44.0f);
    GameObject* layouts = Stretch(Ui("Layouts", t));
    // The toggler is on the common parent of both layouts, so it stays active whichever one is
    // hidden.
    auto* toggle = layouts->AddComponent<UI::ActiveToggler>();
    GameObject* product = Stretch(Ui("Product", layouts->transform()));
    view->productIcon = ShopIcon(product->transform(), "Icon", {0.0f, 60.0f}, {220.0f, 220.0f});
    view->txtAmount = ShopField(product->transform(), "Amount", {0.0f, -80.0f}, {600.0f, 70.0f}, 44.0f);
    GameObject* seat = Stretch(Ui("ManagerSlot", layouts->transform()));
    (void)Picture(Place(Ui("Icon", seat->transform()), SHOP_CENTRE, {0.0f, 40.0f}, {200.0f, 200.0f}),
                  "Sprites/Icon_Reward_ETC_RushManagerSlot");
    // Product comes first and the manager slot second; the order matters to code that goes by
    // position. Which of them shows is left to the view.
    toggle->AddGroup(product);
    toggle->AddGroup(seat);
    view->toggleProductType = toggle;
    // Either the price on the buy button, or the buy-again buttons of a gacha.
    GameObject* buyLayout = Stretch(Ui("Buy", t));
    platform::Button* buy = ButtonOn<UIPopPurchaseConfirmView, &UIPopPurchaseConfirmView::OnBtnPurchase>(
        view, buyLayout->transform(), "BtnPurchase", "", SHOP_CENTRE, {0.0f, -200.0f}, {400.0f, 120.0f});
    // Uses the base viewer type and not the shop's, but the same four looks in the same order.
    view->priceViewer = PriceViewer<UI::UIPriceViewer>(buy->transform());
    GameObject* gacha = Stretch(Ui("Gacha", t));
    // Single draw first, multiple draw second; the list keeps this order for the view.
    view->gachaBtns.emplace_back(
        GachaButton(gacha->transform(), "BtnOnce", UIContinueGachaButton::GachaType::Once, -200.0f));
    view->gachaBtns.emplace_back(
        GachaButton(gacha->transform(), "BtnMultiple", UIContinueGachaButton::GachaType::Multiple, 200.0f));
    // The toggler is on the root because the layouts it switches are siblings there. Both use the
    // strip around y -200, so showing them together would put the gacha buttons over the buy
    // button.
    auto* prices = root.AddComponent<UI::ActiveToggler>();
    prices->AddGroup(gacha);
    prices->AddGroup(buyLayout);
    // Gacha is the exclusive group, so on stands for the buy-again buttons and off for the price.
    prices->exclusive(gacha);
    view->togglerPriceViewer = prices;
    (void)ButtonOn<UIPopPurchaseConfirmView, &UIPopPurchaseConfirmView::OnCloseSelf>(
        view, t, "BtnClose", "Lo_UI_Close", SHOP_CENTRE, {0.0f, -340.0f}, {400.0f, 100.0f});
}

void BuildDailyManagerPopup(GameObject& root) {
    PopupBack(root, {900.0f, 980.0f});
    // The picture is three images around the same spot: frame, inner frame with a rim of 10, and
    // the manager 10 higher. Below them come the amount between its two step buttons, then the
    // purchase and close buttons.
    auto* view = root.AddComponent<UIPopPurchaseDailyManagerView>();
    Transform* t = root.transform();
    view->txtName = ShopField(t, "Name", {0.0f, 400.0f}, {800.0f, 70.0f}, 44.0f);
    view->manFrame = ShopIcon(t, "Frame", {0.0f, 160.0f}, {300.0f, 360.0f});
    view->manInnerFrame = ShopIcon(t, "InnerFrame", {0.0f, 160.0f}, {280.0f, 340.0f});
    view->manIcon = ShopIcon(t, "Manager", {0.0f, 170.0f}, {240.0f, 240.0f});
    (void)ButtonOn<UIPopPurchaseDailyManagerView, &UIPopPurchaseDailyManagerView::OnBtnSubAmount>(
        view, t, "BtnSub", "", SHOP_CENTRE, {-260.0f, -80.0f}, {120.0f, 100.0f});
    // The button is found again by name, so the string has to match the one given to ButtonOn just
    // above; a mismatch would leave the sign without its parent. The sign is set as plain text
    // because it needs no translation.
    ShopField(t->Find("BtnSub"), "Text", {0.0f, 0.0f}, {120.0f, 100.0f}, 56.0f)->SetText("-");
    view->txtAmount = ShopField(t, "Amount", {0.0f, -80.0f}, {300.0f, 90.0f}, 48.0f);
    (void)ButtonOn<UIPopPurchaseDailyManagerView, &UIPopPurchaseDailyManagerView::OnBtnAddAmount>(
        view, t, "BtnAdd", "", SHOP_CENTRE, {260.0f, -80.0f}, {120.0f, 100.0f});
    ShopField(t->Find("BtnAdd"), "Text", {0.0f, 0.0f}, {120.0f, 100.0f}, 56.0f)->SetText("+");
    platform::Button* buy = ButtonOn<UIPopPurchaseDailyManagerView, &UIPopPurchaseDailyManagerView::OnBtnPurchase>(
        view, t, "BtnPurchase", "", SHOP_CENTRE, {0.0f, -240.0f}, {400.0f, 120.0f});
    // Icon and price are children of the purchase button, so they move with it and are placed from
    // its middle.
    view->imgIcon = ShopIcon(buy->transform(), "Icon", {-90.0f, 0.0f}, {60.0f, 60.0f});
    view->txtPrice = ShopField(buy->transform(), "Price", {40.0f, 0.0f}, {220.0f, 90.0f}, 40.0f);
    (void)ButtonOn<UIPopPurchaseDailyManagerView, &UIPopPurchaseDailyManagerView::OnCloseSelf>(
        view, t, "BtnClose", "Lo_UI_Close", SHOP_CENTRE, {0.0f, -390.0f}, {400.0f, 100.0f});
}

void BuildGoods(GameObject& root) {
    PopupBack(root, {900.0f, 820.0f});
    // Offers to cover a shortage with gems. The upper part shows what is lacking, and the
    // confirming button carries the gem cost in place of a caption.
    auto* view = root.AddComponent<UIPopPurchaseGoodsView>();
    Transform* t = root.transform();
    view->txtTitle = ShopField(t, "Title", {0.0f, 330.0f}, {800.0f, 80.0f}, 48.0f);
    view->txtDesc = ShopField(t, "Desc", {0.0f, 200.0f}, {800.0f, 160.0f}, 38.0f);
    view->imgIcon = ShopIcon(t, "Icon", {-120.0f, 40.0f}, {100.0f, 100.0f});
    view->txtLackCost = ShopField(t, "LackCost", {60.0f, 40.0f}, {360.0f, 90.0f}, 44.0f);
    // Confirm is on the right and cancel on the left, each 400 wide with 40 between them.
    platform::Button* yes = ButtonOn<UIPopPurchaseGoodsView, &UIPopPurchaseGoodsView::OnClickYes>(
        view, t, "BtnYes", "", SHOP_CENTRE, {220.0f, -200.0f}, {400.0f, 120.0f});
    (void)Picture(Place(Ui("GemIcon", yes->transform()), SHOP_CENTRE, {-90.0f, 0.0f}, {60.0f, 60.0f}),
                  "Sprites/Icon_Currency_Gem");
    view->txtGemCost = ShopField(yes->transform(), "GemCost", {40.0f, 0.0f}, {220.0f, 90.0f}, 40.0f);
    (void)ButtonOn<UIPopPurchaseGoodsView, &UIPopPurchaseGoodsView::OnCloseSelf>(
        view, t, "BtnNo", "Lo_UI_Cancel", SHOP_CENTRE, {-220.0f, -200.0f}, {400.0f, 120.0f});
}

void Slot(const char* name, void (*build)(GameObject&)) {
    const std::string path = std::string(PoolTemplates::UI_SLOT_FOLDER) + "/" + name;
    // A path that already has a prefab is left alone, so an existing one takes precedence and a
    // repeated Register changes nothing for the slots. The path is the slot folder, a slash and
    // the name, as in the folder followed by /UISlotShopGem.
    if (platform::Prefab::Find(path) == nullptr) platform::Prefab::Register(path, build);
}

}  // namespace

// Each slot name equals its class name, and slots are asked for by that path, so a renamed class
// needs its string changed too. The builder is picked by the fields a class has: txtPrice with a
// discount goes to BuildPricedPackage, txtValue on the button to BuildPassPackage, a portrait to
// BuildManagerPackage.
void ShopTemplates::Register() {
    Slot("UISlotShopGem", &BuildGem<UI::UISlotShopGem>);
    Slot("UISlotShopPachinkoBall", &BuildGem<UI::UISlotShopPachinkoBall>);
    Slot("UISlotShopMoney", &BuildMoney);
    Slot("UISlotShopManager", &BuildManager);
    Slot("UISlotShopManagerGrade", &BuildManagerGrade);
    Slot("UISlotShopDailyManager", &BuildDailyManager);
    Slot("UISlotShopPackageEventPass", &BuildEventPass);
    Slot("UISlotShopPackageExperiment", &BuildPricedPackage<UI::UISlotShopPackageExperiment>);
    Slot("UISlotShopPackageFactoryHyper", &BuildPricedPackage<UI::UISlotShopPackageFactoryHyper>);
    Slot("UISlotShopPackageFactorySuper", &BuildPricedPackage<UI::UISlotShopPackageFactorySuper>);
    Slot("UISlotShopPackageFree", &BuildFreePackage);
    Slot("UISlotShopPackageGoldRush", &BuildPricedPackage<UI::UISlotShopPackageGoldRush>);
    Slot("UISlotShopPackageGoldRushPass", &BuildPassPackage<UI::UISlotShopPackageGoldRushPass>);
    Slot("UISlotShopPackageLaboratory", &BuildPricedPackage<UI::UISlotShopPackageLaboratory>);
    Slot("UISlotShopPackageLvPass", &BuildPassPackage<UI::UISlotShopPackageLvPass>);
    Slot("UISlotShopPackageOfflineTime", &BuildPricedPackage<UI::UISlotShopPackageOfflineTime>);
    Slot("UISlotShopPackagePachinko", &BuildManagerPackage<UI::UISlotShopPackagePachinko>);
    Slot("UISlotShopPackageRemoveAd", &BuildPricedPackage<UI::UISlotShopPackageRemoveAd>);
    Slot("UISlotShopPackageSpecial", &BuildManagerPackage<UI::UISlotShopPackageSpecial>);
    // Registered by its full path and not through Slot, which would put the slot folder in front.
    // The packages refer to exactly this path.
    if (platform::Prefab::Find(SHOP_REWARD_ENTRY) == nullptr) platform::Prefab::Register(SHOP_REWARD_ENTRY, &BuildShopRewardEntry);
    Popup<UIPopPurchaseConfirmParam>(&BuildConfirm);
    Popup<UIPopPurchaseDailyManagerParam>(&BuildDailyManagerPopup);
    Popup<UIPopPurchaseGoodsParam>(&BuildGoods);
}
