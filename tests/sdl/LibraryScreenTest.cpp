/*
 * Opens the library popup on a chosen tab and checks the product page, the story page and the
 * story scene that a passed world plays. The fixture sends the open message with the tab as its
 * parameter, finds the view under a fixed path and renames pooled rows so that they can be probed
 * and tapped by path. User data has to be set before Open, and rows have to be tagged before their
 * paths are used. Taps go through screen probes, so the buttons are exercised as a player would
 * press them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tessary/State/UIStateManager.h"
#include "Tessary/Text/StringEx.h"
#include "flow/RuntimeDataManager.h"
#include "support/ScreenPicture.h"
#include "support/ScreenProbe.h"
#include "support/WorldScreenTest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RecyclingScrollList.h"
#include "tables/Story.h"
#include "tables/TableStoryData.h"
#include "ui/library/UIPopLibraryView.h"
#include "ui/library/UISlotLibraryProduct.h"
#include "ui/library/UISlotLibraryStory.h"
#include "ui/library/UITabLibrary.h"
#include "ui/text/UIText.h"
#include "ui/lobby/UIPopLibraryParam.h"
#include "ui/progression/UIPopStoryView.h"
#include "ui/progression/UIStorySpeeker.h"
#include "userdata/PlayInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/World.h"

namespace {

// Ends in a slash so that Probe can append a child's path directly; View cuts it off again to
// reach the popup itself.
constexpr const char* POPUP = "UIRootLobby/Popup/UIPopLibrary(Clone)/";

testsupport::ScreenProbe Probe(const std::string& path) { return testsupport::ScreenProbe(std::string(POPUP) + path); }

// The library of a new player who has found a few products and passed two worlds, as the window draws it.
class LibraryScreenTest : public testsupport::WorldScreenTest {
protected:
    // Opening takes 90 frames here, after which callers read the view and its rows straight away.
    void Open(LibraryTabType tab) {
        Tessary::UIStateManager::Send("OpenUIPopLibrary", UIPopLibraryParam::Create(tab));
        run.engine->StepFrames(90, FRAME);
    }
    static UIPopLibraryView* View() {
        // This string constructor takes a length, so the last character, the slash, is dropped and
        // the path ends in "UIPopLibrary(Clone)". The result is null when no such object exists.
        const testsupport::ScreenProbe root(std::string(POPUP, std::string(POPUP).size() - 1));
        return root.object() != nullptr ? root.object()->GetComponent<UIPopLibraryView>() : nullptr;
    }
    static testsupport::ScreenProbe Of(const platform::Component* c) {
        return testsupport::ScreenProbe::Of(*c->gameObject());
    }
    // Pooled rows share their template's name; each gets its own so that its path leads to it alone.
    template <class T>
    static void Tag(const std::vector<platform::WeakRef<T>>& rows, const std::string& prefix) {
        // Row 2 with the prefix "Fan" becomes "Fan2". Expired references are skipped but still use
        // up their index, so names keep matching positions in the vector. A probe's path taken
        // before this call still holds the old name.
        for (size_t i = 0; i < rows.size(); ++i)
            if (T* row = rows[i].get()) row->gameObject()->name(prefix + std::to_string(i));
    }
};

}  // namespace

TEST_F(LibraryScreenTest, TheProductTabShowsItsTypesProductsAndRewardButtons) {
    // Registered before the popup opens, and the only product this test marks as found.
    User::data()->playInfo()->RegistNewProduct("Product_Fan_2");
    Open(LibraryTabType::Product);
    picture->Save("library-product.png");

    const unsigned panel = testsupport::ScreenPicture::ManifestColour(Probe("Panel"));
    // A colour of 0 is treated as no manifest colour at all; the glyph checks against it would
    // then prove nothing.
    ASSERT_NE(panel, 0u);
    EXPECT_TRUE(picture->ShowsGlyphs(Probe("Title"), panel)) << "the title";
    ASSERT_NE(View(), nullptr);
    auto* tab = dynamic_cast<UITabLibraryProduct*>(View()->tabs[0].get());
    ASSERT_NE(tab, nullptr);
    // The list hands out cells by data index; index 0 is the first product type, the fans.
    auto* fans = dynamic_cast<UISlotLibraryProductGroup*>(tab->scroller->scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(fans, nullptr);
    // The group gets its name before its slots are probed, because their paths run through it.
    fans->gameObject()->name("Fans");
    Tag(fans->slots, "Fan");
    const testsupport::ScreenProbe typeName = Of(fans->txtTypeName.get());
    EXPECT_TRUE(typeName.Shown());
    EXPECT_EQ(typeName.Text(), "Fans");
    ASSERT_EQ(fans->slots.size(), 8u);
    // The found product shows its picture, name and reward button; one not found its dark outline.
    UISlotLibraryProduct* found = fans->slots[1].get();
    // Products are numbered from 1 and slots from 0, so Product_Fan_2 sits in slot 1 and slot 2 is
    // the first one after it that was not found.
    EXPECT_EQ(found->state, UISlotLibraryProduct::State::Found);
    EXPECT_TRUE(Of(found->icons[2].get()).Shown());
    const unsigned slotBack =
        testsupport::ScreenPicture::ManifestColour(testsupport::ScreenProbe(Of(found).path() + "/Body"));
    ASSERT_NE(slotBack, 0u);
    EXPECT_TRUE(picture->ShowsGlyphs(Of(found->icons[2].get()), slotBack, 0.2)) << "the product's picture";
    EXPECT_TRUE(Of(found->txtName.get()).Shown());
    EXPECT_TRUE(Of(found->txtGemReward.get()).Shown());
    EXPECT_EQ(Of(found->txtGemReward.get()).Text(), "x10");
    UISlotLibraryProduct* unknown = fans->slots[2].get();
    // Of the icons, index 1 is the dark outline and index 2 the full picture; an unknown product
    // shows the first and hides the second.
    EXPECT_TRUE(Of(unknown->icons[1].get()).Shown());
    EXPECT_FALSE(Of(unknown->icons[2].get()).Shown());
    // The dot is on because the found product's reward has not been collected yet.
    EXPECT_TRUE(Probe("BtnTab0/Noti/Dot").Shown()) << "a reward waits";
    EXPECT_TRUE(Probe("BtnTab0/Selected").Shown());
    EXPECT_FALSE(Probe("BtnTab1/Selected").Shown());
    EXPECT_TRUE(Probe("BtnClose").Shown());
    EXPECT_TRUE(picture->ShowsColour(Probe("BtnClose"), 0.3));
    EXPECT_EQ(picture->MissingArtPixels(), 0);

    // Tapped on the screen: the story tab's button turns the page, the product tab's turns it back, and a found
    // product's reward button pays.
    Probe("BtnTab1").Tap(*run.engine, FRAME);
    run.engine->StepFrames(5, FRAME);
    EXPECT_TRUE(Probe("Story").Shown());
    EXPECT_FALSE(Probe("Product").Shown());
    Probe("BtnTab0").Tap(*run.engine, FRAME);
    // Coming back takes longer than leaving, as the product list has to be filled again before its
    // cells are read.
    run.engine->StepFrames(90, FRAME);
    EXPECT_TRUE(Probe("Product").Shown());
    // The cell is fetched and named once more, since the list recycles its cells and the pointers
    // and names from before the page turn may no longer fit.
    fans = dynamic_cast<UISlotLibraryProductGroup*>(tab->scroller->scroller->GetCellViewAtDataIndex(0));
    ASSERT_NE(fans, nullptr);
    fans->gameObject()->name("Fans");
    Tag(fans->slots, "Fan");
    // Checked before the tap, so that the reward counted as received afterwards can only come from
    // it.
    ASSERT_FALSE(User::data()->playInfo()->IsReceivedNewProductReward("Product_Fan_2"));
    testsupport::ScreenProbe(Of(fans->slots[1].get()).path() + "/Body/Found/BtnReceive").Tap(*run.engine, FRAME);
    run.engine->StepFrames(5, FRAME);
    EXPECT_TRUE(User::data()->playInfo()->IsReceivedNewProductReward("Product_Fan_2"));
}

TEST_F(LibraryScreenTest, TheStoryTabShowsPassedWorldsAndLocksTheRest) {
    // Standing in the third world means the first two are passed: slot 1 shows its number 2, while
    // slot 2, the current world, still shows a question mark.
    User::data()->world()->GetData(WorldType::Main).wKey = "World_1_3";
    Open(LibraryTabType::Story);
    picture->Save("library-story.png");

    ASSERT_NE(View(), nullptr);
    UITabLibrary* tab = View()->tabs[1].get();
    ASSERT_EQ(tab->slots.size(), 5u);
    // Chapters are tagged before any path is taken, since the path of a world's row includes its
    // chapter's name.
    Tag(tab->slots, "Chapter");
    auto* first = dynamic_cast<UISlotLibraryStoryGroup*>(tab->slots[0].get());
    ASSERT_NE(first, nullptr);
    Tag(first->slots, "World");
    const testsupport::ScreenProbe name = Of(first->txtChapterName.get());
    EXPECT_TRUE(name.Shown());
    EXPECT_EQ(name.Text(), "Scrap Town");
    ASSERT_EQ(first->slots.size(), 7u);
    EXPECT_EQ(Of(first->slots[1]->txtWorldNo.get()).Text(), "2");
    EXPECT_TRUE(Of(first->slots[1]->txtWorldName.get()).Shown());
    EXPECT_EQ(Of(first->slots[2]->txtWorldNo.get()).Text(), "?");
    EXPECT_TRUE(Of(first->slots[2]->txtWorldNo.get()).Shown());
    // The next chapter stands below the first, clear of its rows.
    auto* second = dynamic_cast<UISlotLibraryStoryGroup*>(tab->slots[1].get());
    // The 40 and 60 are margins around the two text centres. With the last row's number at 800,
    // the next chapter's name has to lie below 800 - 60 - 40 = 700.
    ASSERT_NE(second, nullptr);
    EXPECT_LT(Of(second->txtChapterName.get()).Centre().y + 40.0f,
              Of(first->slots[6]->txtWorldNo.get()).Centre().y - 60.0f);
    EXPECT_TRUE(Probe("BtnTab1/Selected").Shown());
    EXPECT_FALSE(Probe("Product").Shown());
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}

// A passed world's slot plays its scene: the backdrop of its place behind the narrator, who says the first line.
TEST_F(LibraryScreenTest, APassedWorldsSlotPlaysItsStory) {
    // This makes the second world a passed one, which is the slot tapped further down.
    User::data()->world()->GetData(WorldType::Main).wKey = "World_1_3";
    Open(LibraryTabType::Story);
    ASSERT_NE(View(), nullptr);
    UITabLibrary* tab = View()->tabs[1].get();
    ASSERT_FALSE(tab->slots.empty());
    auto* chapter = dynamic_cast<UISlotLibraryStoryGroup*>(tab->slots[0].get());
    ASSERT_NE(chapter, nullptr);
    // Slot 1 is read below, so a chapter with fewer than two worlds ends the test here.
    ASSERT_GE(chapter->slots.size(), 2u);
    // Both levels need names of their own; otherwise the path to the second world could lead to a
    // sibling and the tap would land on the wrong row.
    Tag(tab->slots, "Chapter");
    Tag(chapter->slots, "World");
    testsupport::ScreenProbe(Of(chapter->slots[1].get()).path() + "/Body").Tap(*run.engine);
    // The cover, the walk in and the first line typed out.
    run.engine->StepFrames(60 * 7, FRAME);
    picture->Save("story-world.png");

    // The story view is found by its type, as it is not part of the library popup's path.
    auto* view = platform::Object::FindObjectOfType<UIPopStoryView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(picture->ShowsColour(testsupport::ScreenProbe(Of(view).path() + "/Background")));
    // The expected line comes from the story tables, so the test follows the data instead of
    // repeating the text. Slot 1 is the second world, hence Story_World_2.
    const auto* first = Tables::Story::Get(Tables::Story::GetDialogKeys("Story_World_2").at(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->bgImg(), "story_bg_junkyard");
    bool said = false;
    // Any speaker showing the line is enough, so the check does not depend on which actor is given
    // it. Entries without a live speaker are skipped.
    for (const auto& [actor, speaker] : view->speekers) {
        if (speaker.get() != nullptr && speaker->txtDialog->text() == StringEx::ToLang(first->dialogueKey()))
            said = true;
    }
    EXPECT_TRUE(said) << "the first line is on screen";
    EXPECT_EQ(picture->MissingArtPixels(), 0);
}
