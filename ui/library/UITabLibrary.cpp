/*
 * Runs the library's two pages, which build their rows in different ways. The product page hands
 * everything to a scroller, which fills datas with one entry per product type and then answers the
 * recycling list's calls for count, size and cells. The story page generates all its chapter
 * groups at once, stacks them downward and keeps them in slots, which the base class refreshes and
 * recycles. Entering has to come before refreshing, since it creates what a refresh redraws.
 */
#include "ui/library/UITabLibrary.h"

#include <string>

#include "Tessary/Util/EnumTraits.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "tables/Chapter.h"
#include "tables/Product.h"
#include "tables/TableWorldData.h"
#include "tables/World.h"
#include "ui/library/UISlotLibraryProduct.h"
#include "ui/library/UISlotLibraryStory.h"
#include "ui/widget/UISlot.h"
#include "ui/widget/UISlotCellProvider.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

void UITabLibrary::OnRefresh() {
    for (const platform::WeakRef<UI::UISlot>& ref : slots)
        if (UI::UISlot* slot = ref.get()) slot->OnRefresh();
}

void UITabLibrary::Recycles() {
    // The references are weak, so a slot that has been destroyed meanwhile is passed over.
    for (const platform::WeakRef<UI::UISlot>& ref : slots)
        if (UI::UISlot* slot = ref.get()) slot->OnExit();
    slots.clear();
}

void UILibraryProductScroller::OnEnter() {
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->enabled(true);
        // The source and the cell provider are set before LoadData, whose reload depends on them.
        list->dataSource = this;
        list->cellProvider = UI::UISlotCellProvider::Shared();
    }
    LoadData();
}

void UILibraryProductScroller::OnRefresh() {
    // Only the rows now active are redrawn; the others are filled when the list asks for them in
    // GetCellView.
    if (platform::RecyclingScrollList* list = scroller.get()) list->RefreshActiveCellViews();
}

void UILibraryProductScroller::LoadData() {
    datas.clear();
    for (ProductType type : Tessary::EnumTraits<ProductType>::Values()) datas.push_back({type});
    platform::RecyclingScrollList* list = scroller.get();
    if (list == nullptr) return;
    // datas is filled by now, since the list's callbacks read the count and types from it. The
    // jump follows the reload, so that its index refers to the new rows.
    list->ReloadData(0.0f);
    FocusIndex(GetFocusTargetIndex(), FOCUS_DURATION);
}

void UILibraryProductScroller::FocusIndex(int targetIdx, float duration) {
    if (platform::RecyclingScrollList* list = scroller.get())
        list->JumpToDataIndex(targetIdx, duration, &platform::Easing::OutExpo);
}

void UILibraryProductScroller::OnExit() {
    // From here GetNumberOfCells answers 0 until the next entry loads the rows again.
    datas.clear();
    if (platform::RecyclingScrollList* list = scroller.get()) {
        list->enabled(false);
        list->OnExit();
    }
}

void UILibraryProductScroller::OnDestroy() {
    // Keeps the list from pointing at a destroyed source. The comparison leaves alone a source
    // that another object has set since.
    if (platform::RecyclingScrollList* list = scroller.get(); list != nullptr && list->dataSource == this)
        list->dataSource = nullptr;
}

int UILibraryProductScroller::GetFocusTargetIndex() {
    const UserData::UserDataCore* core = User::data();
    const UserData::PlayInfo* play = core != nullptr ? core->playInfo().get() : nullptr;
    if (play == nullptr) return 0;
    // The type's numeric value is returned as a row index. That holds only while the enumeration's
    // values run from 0 in the order of Values(), the order in which datas is filled.
    for (ProductType type : Tessary::EnumTraits<ProductType>::Values())
        if (play->HasRcvableNewProductReward(type)) return static_cast<int>(type);
    return 0;
}

int UILibraryProductScroller::GetNumberOfCells(platform::RecyclingScrollList&) {
    return static_cast<int>(datas.size());
}

float UILibraryProductScroller::GetCellViewSize(platform::RecyclingScrollList&, int) { return ROW_SIZE; }

platform::RecyclingScrollCell* UILibraryProductScroller::GetCellView(platform::RecyclingScrollList& list,
                                                                     int dataIndex, int) {
    auto* row = dynamic_cast<UISlotLibraryProductGroup*>(list.GetCellView(cellViewPrefab));
    // A cell of another class comes back as null, and an index outside datas returns the row
    // unfilled.
    if (row == nullptr || dataIndex < 0 || static_cast<size_t>(dataIndex) >= datas.size()) return row;
    // Has to hold exactly a ProductType, because the cell's any_cast does not convert. This call
    // sets the type that the refresh on the next line builds from.
    row->OnEnterCellView(std::any(datas[static_cast<size_t>(dataIndex)].type));
    row->OnRefreshCellView();
    return row;
}

// The base version is not called: this page's rows belong to the scroller, and its own slots stay
// empty.
void UITabLibraryProduct::OnEnter() {
    if (UILibraryProductScroller* list = scroller.get()) list->OnEnter();
}

void UITabLibraryProduct::OnExit() {
    if (UILibraryProductScroller* list = scroller.get()) list->OnExit();
}

void UITabLibraryProduct::OnRefresh() {
    if (UILibraryProductScroller* list = scroller.get()) list->OnRefresh();
}

void UITabLibraryStory::GenerateSlots() {
    // Old groups go back first, so entering twice does not stack a second set over them.
    Recycles();
    platform::Transform* parent = holder.get();
    if (parent == nullptr) return;
    float height = 0.0f;
    for (const std::string& key : Tables::Chapter::GetChapters(WorldType::Main)) {
        const Tessary::Table::TableChapterData* chapter = Tables::Chapter::Get(key);
        const std::vector<std::string>& worlds = Tables::Chapter::GetWorlds(key);
        // Chapters numbered 0 are left out, and the check for no worlds protects the front()
        // below.
        if (chapter == nullptr || chapter->no() == 0 || worlds.empty()) continue;
        const Tessary::Table::TableWorldData* first = Tables::World::Get(worlds.front());
        // The first world's type stands for the whole chapter; the others are not looked at.
        if (first == nullptr || first->worldType() != WorldType::Main) continue;
        UISlotLibraryStoryGroup* group = UI::UISlot::Generate<UISlotLibraryStoryGroup>(parent);
        if (group == nullptr) continue;
        // The height used so far is the top of this group, negated because the groups run
        // downward.
        group->transform()->localPosition({0.0f, -height, 0.0f});
        group->OnEnter(key);
        // Read after OnEnter, since Height counts the slots made there. If the first group holds 7
        // worlds at the default sizes it adds 410 + 30, so the second starts at -440. The spacing
        // is also added after the last group.
        height += group->Height() + GROUP_SPACING;
        slots.emplace_back(group);
    }
    // The holder is the scrolled content: it grows down with its groups.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(parent)) rect->sizeDelta({rect->sizeDelta().x, height});
}
