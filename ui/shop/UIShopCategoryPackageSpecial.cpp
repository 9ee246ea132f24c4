/*
 * Builds a paged list of special packages together with its dots, arrows and sold-out state.
 * Entering subscribes to the list's centring event, which redraws the arrows whenever a page
 * settles; leaving drops that subscription, the dots and the slots. A refresh rebuilds slots and
 * dots in one pass, sets the list up over them, and only then works out the sold-out panel and
 * arrows, since both depend on the result.
 */
#include "ui/shop/UIShopCategoryPackageSpecial.h"

#include "platform/engine/Object.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "rules/UnlockManager.h"
#include "tables/Shop.h"
#include "tables/TableShopData.h"
#include "ui/toggler/ActiveToggler.h"
#include "userdata/Shop.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace UI {

namespace {

constexpr const char* SLOT_TEMPLATE = "UISlotShopPackageSpecial";

bool UIShopCategoryPackageSpecialShows(const std::string& key, const Tessary::Table::TableShopData& row) {
    // Unlike the plain packages, an empty unlock key keeps the row hidden.
    if (row.unlockKey().empty() || !UnlockManager::HasInstance() || !UnlockManager::In()->IsUnlock(row.unlockKey()))
        return false;
    UserData::UserDataCore* data = User::data();
    const bool buyable = data != nullptr && data->shop()->IsBuyable(key);
    // Being bought out hides a row only when it is one that disappears; others keep their page.
    return buyable || !row.isDisappear();
}

}  // namespace

void UIShopCategoryPackageSpecial::OnEnter(WorldType wType, ShopCategory cate) {
    UIShopCategory::OnEnter(wType, cate);
    // Only one listener id is kept, so a second entry without an exit would overwrite it and leave
    // the earlier listener attached for good.
    Unsubscribe();
    if (platform::ScrollSnap* list = snap.get()) {
        // The list may outlive this panel, so the listener holds a weak reference and does nothing
        // once the panel is gone.
        centred_ = list->onPanelCentered().AddListener([self = platform::WeakRef<UIShopCategoryPackageSpecial>(this)] {
            if (UIShopCategoryPackageSpecial* panel = self.get()) panel->RefreshButton();
        });
    }
}

void UIShopCategoryPackageSpecial::OnExit() {
    Unsubscribe();
    RemoveDots();
    RecycleSlots();
}

void UIShopCategoryPackageSpecial::Unsubscribe() {
    // An id of 0 means not subscribed, which makes repeated calls harmless. The id is cleared even
    // when the list is already gone.
    if (centred_ == 0) return;
    if (platform::ScrollSnap* list = snap.get()) list->onPanelCentered().RemoveListener(centred_);
    centred_ = 0;
}

void UIShopCategoryPackageSpecial::GenerateSlots() {
    RemoveDots();
    RecycleSlots();
    BeginBuild();
    // The pattern is hidden, and its copies start out hidden too, which is why each copy is
    // activated below.
    if (platform::GameObject* pattern = dot.get()) pattern->SetActive(false);
    platform::ToggleGroup* group = toggleGroup.get();
    for (const std::string& key : Tables::Shop::GetProducts(worldType, ShopCategory::SpecialPackage)) {
        const Tessary::Table::TableShopData* row = Tables::Shop::Get(key);
        if (row == nullptr || !UIShopCategoryPackageSpecialShows(key, *row)) continue;
        // A dot is made only after its slot exists, so a product whose slot could not be made
        // leaves no dot without a page.
        if (GenerateShopSlot(key, nullptr, {}, SLOT_TEMPLATE) == nullptr) continue;
        const platform::GameObject* pattern = dot.get();
        if (pattern == nullptr || group == nullptr) continue;
        platform::GameObject* copy = platform::Object::Instantiate(*pattern, group->transform());
        copy->SetActive(true);
        // Joining the group makes the dots exclusive: turning one on turns the others off.
        if (auto* toggle = copy->GetComponent<platform::Toggle>()) toggle->group(group);
        dots.emplace_back(copy);
    }
    EndBuild();
    if (platform::ScrollSnap* list = snap.get()) {
        // Each rebuild returns to the first page, since the page shown before may no longer exist.
        // Setup follows EndBuild so that it works on the finished slots.
        list->startingPage = 0;
        list->Setup();
    }
    RefreshSoldout();
    RefreshButton();
}

// Each reference is checked because a dot may already have been destroyed elsewhere; the list is
// emptied in either case, so a second call finds nothing to do.
void UIShopCategoryPackageSpecial::RemoveDots() {
    for (const platform::WeakRef<platform::GameObject>& ref : dots) {
        platform::GameObject* object = ref.get();
        if (object == nullptr) continue;
        // Out of the group and out of sight now: the destruction itself waits for the end of the frame.
        if (auto* toggle = object->GetComponent<platform::Toggle>()) toggle->group(nullptr);
        object->SetActive(false);
        platform::Object::Destroy(object);
    }
    dots.clear();
}

void UIShopCategoryPackageSpecial::RefreshSoldout() {
    // Reads the slots left by the last build, so it has to run after one; earlier it would judge
    // the old set.
    if (ActiveToggler* soldOut = soldOutToggler.get()) soldOut->SetToggle(slots.empty());
}

void UIShopCategoryPackageSpecial::RefreshButton() {
    const platform::ScrollSnap* list = snap.get();
    const int n = list != nullptr ? list->pageCount() : 0;
    const int c = list != nullptr ? list->currentPage() : 0;
    bool showLeft = false;
    bool showRight = false;
    // With three pages, page 0 shows only the right arrow, page 1 both and page 2 only the left.
    // With one page, none or no list, both stay hidden.
    if (n >= 2) {
        showLeft = c > 0;
        showRight = c + 1 != n;
    }
    if (platform::GameObject* arrow = left.get()) arrow->SetActive(showLeft);
    if (platform::GameObject* arrow = right.get()) arrow->SetActive(showRight);
}

}  // namespace UI
