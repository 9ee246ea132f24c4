/*
 * Checks a list that shows many items with few cells, keeping only those that meet the viewport.
 * The list asks the data source for counts, sizes and cells; the source calls back into the list
 * by template name, and cells the list lacks come from the pool. Scrolling, reloading and jumping
 * change which cells are active, and the tests count what was made, reused and given back. In most
 * tests cells start every 110 units in a viewport 300 high.
 */
#include "platform/ui/RecyclingScrollList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using namespace platform;

namespace {

// A cell that remembers what it was told.
class NumberCell : public RecyclingScrollCell {
public:
    void OnRefreshCellView() override { ++refreshes; }
    void OnExitCellView() override {
        ++exits;
        // The base class still has to do its own part of the exit.
        RecyclingScrollCell::OnExitCellView();
    }
    int refreshes = 0;
    int exits = 0;
};

// A pool stand-in: makes cells of the one template it knows and keeps the ones given back for the next taker.
class FakePool : public IRecyclingCellProvider {
public:
    RecyclingScrollCell* Take(const std::string& templateName, Transform* parent) override {
        // Null is a legal answer for a name the pool does not know, and one test depends on it.
        if (templateName != "NumberCell") return nullptr;
        NumberCell* cell = nullptr;
        // Idle cells go first, so `made` counts only cells that were newly created.
        if (!idle.empty()) {
            cell = idle.back();
            idle.pop_back();
            cell->transform()->SetParent(parent, false);
            cell->gameObject()->SetActive(true);
        } else {
            ++made;
            cell = GameObject::CreateWith<RectTransform>("NumberCell", parent)->AddComponent<NumberCell>();
        }
        return cell;
    }
    void Give(RecyclingScrollCell& cell) override {
        ++given;
        cell.gameObject()->SetActive(false);
        // The cast holds because Take hands out nothing but NumberCells.
        idle.push_back(static_cast<NumberCell*>(&cell));
    }
    std::vector<NumberCell*> idle;
    int made = 0;
    int given = 0;
};

// `count` cells of 100 with 10 between them, in a 300 high viewport.
class Source : public IRecyclingScrollDataSource {
public:
    int GetNumberOfCells(RecyclingScrollList&) override { return count; }
    float GetCellViewSize(RecyclingScrollList&, int) override { return 100.0f; }
    RecyclingScrollCell* GetCellView(RecyclingScrollList& list, int dataIndex, int) override {
        // The index is noted before the list looks for a cell, so it is recorded even when no cell
        // can be made.
        asked.push_back(dataIndex);
        return list.GetCellView(templateName);
    }
    int count = 20;
    std::string templateName = "NumberCell";
    std::vector<int> asked;
};

class RecyclingScrollListTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* view = GameObject::CreateWith<RectTransform>("List", canvas->transform());
        static_cast<RectTransform*>(view->transform())->sizeDelta({400, 300});
        GameObject* content = GameObject::CreateWith<RectTransform>("Content", view->transform());
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = static_cast<RectTransform*>(content->transform());
        scroll->horizontal = false;
        list = view->AddComponent<RecyclingScrollList>();
        list->scrollRect = scroll;
        list->spacing = 10.0f;
        list->dataSource = &source;
        list->cellProvider = pool;
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const auto& cell : list->ActiveCellViews()) shown.push_back(cell->dataIndex);
        return shown;
    }

    Engine engine;
    Source source;
    std::shared_ptr<FakePool> pool = std::make_shared<FakePool>();
    ScrollRect* scroll = nullptr;
    RecyclingScrollList* list = nullptr;
};

TEST_F(RecyclingScrollListTest, OnlyTheCellsMeetingTheViewportExistAndScrolledOutOnesAreReused) {
    list->ReloadData();
    // Cells 0 to 2 start at 0, 110 and 220; cell 3 would start at 330, below the viewport's 300.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(list->ScrollSize(), 20 * 100 + 19 * 10 - 300.0f);
    // Each cell sits at its offset from the top edge, spacing counted, under the content.
    const auto* third = static_cast<const RectTransform*>(list->GetCellViewAtDataIndex(2)->transform());
    EXPECT_EQ(third->parent(), scroll->content.get());
    // The content hangs from its top edge and y points up, so an offset of 220 downwards is
    // negative.
    EXPECT_FLOAT_EQ(third->anchoredPosition().y, -220.0f);
    EXPECT_FLOAT_EQ(third->rect().height, 100.0f);

    list->ScrollPosition(115.0f);  // cell 0 (0..100) has left; 1 starts at 110, 3 at 330 < 415
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list->RecycledCellViews().size(), 0u) << "the cell that left showed the one that came in";
    EXPECT_EQ(pool->made, 3);

    // A drag moves the content; the list follows at the frame's end.
    scroll->content->anchoredPosition({0.0f, 1890.0f});
    // A content position of 1890 is the far end of the scroll range. Cell 17 covers 1870 to 1970
    // and so still shows at the top edge.
    engine.StepFrame();
    EXPECT_EQ(Shown(), (std::vector<int>{17, 18, 19}));
    EXPECT_EQ(pool->made, 3) << "scrolling end to end makes no cell once three exist";
}

TEST_F(RecyclingScrollListTest, ReloadRefreshAndExitHandEveryCellBack) {
    list->ReloadData(1.0f);
    // The argument of 1 starts the list at its end rather than its beginning.
    EXPECT_EQ(Shown(), (std::vector<int>{17, 18, 19}));
    list->RefreshActiveCellViews();
    for (const auto& cell : list->ActiveCellViews()) EXPECT_EQ(static_cast<NumberCell*>(cell.get())->refreshes, 1);

    // Fewer items: the content shrinks, and every cell is asked for again.
    source.count = 2;
    source.asked.clear();
    list->ReloadData();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
    EXPECT_EQ(source.asked, (std::vector<int>{0, 1}));
    // Three cells existed and two are needed, so one waits for reuse inside the list instead of
    // going back to the pool.
    EXPECT_EQ(list->RecycledCellViews().size(), 1u);
    // Two cells and one gap make 210, less than the viewport; the range is held at 0 and does not
    // go negative.
    EXPECT_FLOAT_EQ(list->ScrollSize(), 0.0f);

    list->OnExit();
    EXPECT_TRUE(list->ActiveCellViews().empty());
    EXPECT_TRUE(list->RecycledCellViews().empty());
    EXPECT_EQ(pool->given, 3) << "active and recycled cells alike";
    for (NumberCell* cell : pool->idle) EXPECT_EQ(cell->exits, 1);

    source.count = 0;
    list->ReloadData();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RecyclingScrollListTest, ACellThePoolCannotMakeLeavesItsPlaceEmpty) {
    source.templateName = "Unknown";
    list->ReloadData();
    EXPECT_TRUE(Shown().empty());
    // A missing cell does not stop the list: it still asks once for each place in view.
    EXPECT_EQ(source.asked, (std::vector<int>{0, 1, 2}));
}

TEST_F(RecyclingScrollListTest, AJumpEasesToTheIndexOverItsDurationAndStopsAtTheEnd) {
    list->ReloadData();
    bool done = false;
    list->JumpToDataIndex(5, 1.0f, &Easing::OutCubic, [&] { done = true; });
    engine.StepFrames(30, 1.0 / 60.0);
    // Thirty frames of 1/60 second are half of the one-second jump, so the easing is taken at 0.5
    // between 0 and 550.
    EXPECT_NEAR(list->ScrollPosition(), Easing::OutCubic(0.0f, 550.0f, 0.5f), 1e-3f);
    EXPECT_FALSE(done);
    engine.StepFrames(30, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 550.0f);  // 5 x (100 + 10)
    EXPECT_TRUE(done);
    EXPECT_FALSE(list->IsJumping());
    EXPECT_EQ(Shown().front(), 5);

    // Past the last cell: the end of the list, never beyond it.
    list->JumpToDataIndex(99);
    // No frame is stepped, so a jump without a duration takes effect at once.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize());
    list->JumpToDataIndex(-3);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
}

TEST_F(RecyclingScrollListTest, AJumpWithOffsetsPlacesTheCellsPointAtTheViewportsPoint) {
    list->ReloadData();  // cells of 100 at 110 steps, a 300 high viewport
    // The scroller offset is a fraction of the viewport's height and the cell offset a fraction of
    // the cell's. The target is the cell's start plus the second minus the first, held within the
    // list: for index 1 with a scroller offset of 1, 110 - 300 = -190 becomes 0. With spacing
    // used, the gap before the cell counts as part of it.
    struct Case {
        int index;
        float scrollerOffset, cellOffset;
        bool useSpacing;
        float expected;
    };
    const Case cases[] = {
        {5, 0.0f, 0.0f, false, 550.0f},
        {5, 0.0f, 0.0f, true, 540.0f},   // the gap before cell 5 shows
        {0, 0.0f, 0.0f, true, 0.0f},     // no gap before the first
        {5, 0.5f, 0.5f, false, 450.0f},  // the cell's middle in the viewport's middle: 550 + 50 - 150
        {5, 0.0f, 1.0f, true, 650.0f},   // past the cell and its gap: 540 + 110
        {1, 1.0f, 0.0f, false, 0.0f},    // held at the start
        {99, 0.0f, 0.0f, false, list->ScrollSize()},
    };
    for (const Case& c : cases) {
        list->JumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset, c.useSpacing, 0.0f, &Easing::OutExpo);
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.expected) << c.index << " " << c.scrollerOffset << " " << c.cellOffset;
    }
    // Eased over a duration like the plain jump.
    list->JumpToDataIndex(0, 0.0f, 0.0f, false, 0.0f, nullptr);
    // The list was just put back to 0, so the easing has a known start. The target is 8 x 110 less
    // the gap of 10.
    list->JumpToDataIndex(8, 0.0f, 0.0f, true, 1.0f, &Easing::OutExpo);
    engine.StepFrames(30, 1.0 / 60.0);
    EXPECT_NEAR(list->ScrollPosition(), Easing::OutExpo(0.0f, 870.0f, 0.5f), 1e-2f);
    engine.StepFrames(30, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 870.0f);
}

TEST_F(RecyclingScrollListTest, CellHooksTellNewReusedAndRecycledCellsApart) {
    int made = 0, reused = 0, recycled = 0;
    list->cellViewInstantiated = [&](RecyclingScrollList&, RecyclingScrollCell&) { ++made; };
    list->cellViewReused = [&](RecyclingScrollList&, RecyclingScrollCell&) { ++reused; };
    list->cellViewWillRecycle = [&](RecyclingScrollList&, RecyclingScrollCell&) { ++recycled; };
    list->ReloadData();
    // Cell 2 ends at 320, so none of the first three stays in view and cells 3 to 5 come in. The
    // old cells must be recycled before new ones are requested, or a fourth would be made.
    list->ScrollPosition(330.0f);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(recycled, 3);
    EXPECT_EQ(reused, 3);
}

TEST_F(RecyclingScrollListTest, AHorizontalListRunsFromTheLeftEdge) {
    list->direction = RecyclingScrollList::Direction::Horizontal;
    scroll->horizontal = true;
    scroll->vertical = false;
    list->ReloadData();  // 400 wide: cells 0..3 (the fourth starts at 330)
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    list->JumpToDataIndex(10);
    // The content moves left to show later cells, so its x is negative, whereas a vertical list
    // raises y. Cell 10 starts at 10 x 110, and cell 13 at 1430 still lies within 1100 + 400.
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition().x, -1100.0f);
    EXPECT_EQ(Shown(), (std::vector<int>{10, 11, 12, 13}));
}

}  // namespace
