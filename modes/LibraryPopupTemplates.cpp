/*
 * Builds the library popup and its four pooled rows as object trees in code and registers one
 * builder for each. A builder gets a root object, puts the view or slot component on it, creates
 * the children and stores pointers to them in that component. The product and story groups leave
 * only a holder point, because the slots are templates of their own. BuildLibrary joins the two
 * pages with their tab buttons, and the product page is index 0 and the story page index 1 in the
 * pages, the captions, the toggler and the click calls alike.
 */
#include "modes/LibraryPopupTemplates.h"

#include <string>

#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/ScrollRect.h"
#include "ui/library/UIPopLibraryView.h"
#include "ui/library/UISlotLibraryProduct.h"
#include "ui/library/UISlotLibraryStory.h"
#include "ui/library/UITabLibrary.h"
#include "ui/lobby/UIPopLibraryParam.h"
#include "ui/text/UIText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/widget/UINoti.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

constexpr Vector2 LIBRARY_POPUP_CENTRE = {0.5f, 0.5f};
constexpr Vector2 PANEL = {1000.0f, 1800.0f};
constexpr Vector2 PAGE = {960.0f, 1340.0f};
// Measured between centres, a page reaches from -40 + 670 = 630 down to -710. The tab buttons at
// 700, 110 high, end at 645, so 15 units stay free above the page; changing PAGE or the button
// height must keep that gap.
constexpr float PAGE_Y = -40.0f;
// Four product slots side by side take 940 of the page's 960 units; five story slots of 175 take
// 875.
constexpr Vector2 PRODUCT_SLOT = {235.0f, 430.0f};
constexpr Vector2 STORY_SLOT = {175.0f, 150.0f};
constexpr platform::Color SILHOUETTE = {0.1f, 0.1f, 0.12f, 1.0f};
// --- the product rows ---

void BuildProductSlot(GameObject& root) {
    auto* slot = root.AddComponent<UISlotLibraryProduct>();
    GameObject* body = Place(Ui("Body", root.transform()), LIBRARY_POPUP_CENTRE, {0.0f, 0.0f}, PRODUCT_SLOT);
    (void)Picture(body, "UI/Shop_Slot");
    Transform* t = body->transform();
    // The three looks in state order: paid, not found (a dark outline of the product), found with its reward.
    GameObject* received = Stretch(Ui("Received", t));
    GameObject* notFound = Stretch(Ui("NotFound", t));
    GameObject* found = Stretch(Ui("Found", t));
    auto* looks = body->AddComponent<UI::ActiveToggler>();
    // The order of the groups gives each look its index: 0 received, 1 not found, 2 found. The
    // icon loop below walks the same order, so icons[i] belongs to look i.
    for (GameObject* look : {received, notFound, found}) looks->AddGroup(look);
    looks->exclusive(found);
    slot->toggler = looks;

    // Every look shows the product: plainly once found, as a dark outline before.
    for (GameObject* look : {received, notFound, found}) {
        auto* icon = Place(Ui("Icon", look->transform()), LIBRARY_POPUP_CENTRE, {0.0f, 90.0f}, {180.0f, 180.0f})
                         ->AddComponent<platform::Image>();
        icon->preserveAspect(true);
        if (look == notFound) icon->color(SILHOUETTE);
        // Each look owns a separate icon image, since the looks are shown and hidden as whole
        // objects. The slot keeps all three, so a product's sprite has to reach all of them.
        slot->icons.emplace_back(icon);
    }
    slot->txtName = Field(t, "Name", {0.0f, -35.0f}, {225.0f, 70.0f}, 28.0f);
    // The button hangs under the found look and so can be seen and tapped only while that look is
    // on. Its caption is empty because the gem picture and the amount below fill it.
    platform::Button* receive = ButtonOn<UISlotLibraryProduct, &UISlotLibraryProduct::OnBtnReceiveReward>(
        slot, found->transform(), "BtnReceive", "", LIBRARY_POPUP_CENTRE, {0.0f, -145.0f}, {210.0f, 90.0f});
    Transform* b = receive->gameObject()->transform();
    (void)Picture(Place(Ui("Gem", b), LIBRARY_POPUP_CENTRE, {-60.0f, 0.0f}, {56.0f, 56.0f}),
                  "Sprites/Icon_Currency_Gem");
    slot->txtGemReward = Field(b, "GemReward", {30.0f, 0.0f}, {120.0f, 60.0f}, 32.0f);
    (void)Picture(Place(Ui("Dot", b), LIBRARY_POPUP_CENTRE, {95.0f, 35.0f}, {36.0f, 36.0f}), "UI/Noti_Dot");
    // The received text and the question mark stand at y -145 like the button, so the three looks
    // swap their lower part in place.
    platform::Label* paid = LocalText("ReceivedText", received->transform(), "Lo_Library_Received");
    Place(paid->gameObject(), LIBRARY_POPUP_CENTRE, {0.0f, -145.0f}, {210.0f, 60.0f});
    paid->fontSize(30.0f);
    platform::Label* unknown = Text("Unknown", notFound->transform(), "?");
    Place(unknown->gameObject(), LIBRARY_POPUP_CENTRE, {0.0f, -145.0f}, {210.0f, 70.0f});
    unknown->fontSize(48.0f);
}

void BuildProductGroup(GameObject& root) {
    auto* group = root.AddComponent<UISlotLibraryProductGroup>();
    Transform* t = root.transform();
    // The row's origin is the middle of its band in the list.
    const float top = UILibraryProductScroller::ROW_SIZE / 2.0f;
    // The band lies from 10 to 90 units below the row's upper edge, and the holder sits at 110,
    // which leaves 20 free under the band.
    GameObject* band = Place(Ui("Title", t), LIBRARY_POPUP_CENTRE, {0.0f, top - 50.0f}, {900.0f, 80.0f});
    (void)Picture(band, "UI/Filter_Button");
    group->txtTypeName = Field(band->transform(), "TypeName", {0.0f, 0.0f}, {880.0f, 70.0f}, 40.0f);
    // The holder has no size: it is only the point that the slots of this row are placed from.
    GameObject* holder = Place(Ui("Holder", t), LIBRARY_POPUP_CENTRE, {0.0f, top - 110.0f}, {0.0f, 0.0f});
    group->holder = holder->transform();
}

// --- the story rows ---

void BuildStorySlot(GameObject& root) {
    auto* slot = root.AddComponent<UISlotLibraryStory>();
    // The button covers the whole slot, and the number, the name and the padlock are its children,
    // so they move and hide with it.
    platform::Button* button = ButtonOn<UISlotLibraryStory, &UISlotLibraryStory::OnBtnShowStory>(
        slot, root.transform(), "Body", "", LIBRARY_POPUP_CENTRE, {0.0f, 0.0f}, STORY_SLOT);
    Transform* t = button->gameObject()->transform();
    slot->txtWorldNo = Field(t, "WorldNo", {0.0f, 34.0f}, {160.0f, 60.0f}, 44.0f);
    slot->txtWorldName = Field(t, "WorldName", {0.0f, -34.0f}, {165.0f, 64.0f}, 22.0f);
    GameObject* lock = Place(Ui("Lock", t), LIBRARY_POPUP_CENTRE, {55.0f, -42.0f}, {48.0f, 48.0f});
    (void)Picture(lock, "UI/Tab_Lock");
    slot->lockToggler = Shows(t, "LockToggler", lock);
    slot->anim = root.AddComponent<platform::Animator>();
}

void BuildStoryGroup(GameObject& root) {
    auto* group = root.AddComponent<UISlotLibraryStoryGroup>();
    Transform* t = root.transform();
    // Unlike the product group, this row's origin is its upper edge: the band's centre is half of
    // titleHeight below it and the holder 5 units under the title. With a titleHeight of 80 that
    // would be -40 and -85.
    GameObject* band = Place(Ui("Title", t), LIBRARY_POPUP_CENTRE, {0.0f, -group->titleHeight / 2.0f}, {900.0f, 70.0f});
    (void)Picture(band, "UI/Filter_Button");
    group->txtChapterName = Field(band->transform(), "ChapterName", {0.0f, 0.0f}, {880.0f, 64.0f}, 38.0f);
    GameObject* holder = Place(Ui("Holder", t), LIBRARY_POPUP_CENTRE, {0.0f, -group->titleHeight - 5.0f}, {0.0f, 0.0f});
    group->holder = holder->transform();
}

// --- the popup ---

GameObject* Page(Transform* parent, const char* name) {
    // Both pages take the same rectangle and so lie on top of each other; the popup's toggler has
    // to show one at a time. The mask cuts off rows that scroll past the edges.
    GameObject* page = Place(Ui(name, parent), LIBRARY_POPUP_CENTRE, {0.0f, PAGE_Y}, PAGE);
    (void)page->AddComponent<platform::RectMask2D>();
    return page;
}

// The page object carries the whole chain: the tab points to the scroller, the scroller to the
// recycling list, the list to the scroll rectangle and that to Content. Content gets no size here,
// unlike on the story page, which has no recycling list.
UITabLibraryProduct* ProductPage(Transform* parent) {
    GameObject* page = Page(parent, "Product");
    GameObject* content = Ui("Content", page->transform());
    auto* scroll = page->AddComponent<platform::ScrollRect>();
    scroll->content = Rect(content);
    scroll->horizontal = false;
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    auto* list = page->AddComponent<platform::RecyclingScrollList>();
    list->scrollRect = scroll;
    list->spacing = 20.0f;
    auto* scroller = page->AddComponent<UILibraryProductScroller>();
    scroller->scroller = list;
    auto* tab = page->AddComponent<UITabLibraryProduct>();
    tab->scroller = scroller;
    tab->holder = content->transform();
    return tab;
}

UITabLibraryStory* StoryPage(Transform* parent) {
    GameObject* page = Page(parent, "Story");
    GameObject* content = Place(Ui("Content", page->transform()), {0.5f, 1.0f}, {0.0f, 0.0f}, {PAGE.x, 0.0f});
    // With the pivot on the upper edge Content grows downwards only. With a centred pivot a height
    // of 1000 would push 500 units above the page's top.
    Rect(content)->pivot({0.5f, 1.0f});
    auto* scroll = page->AddComponent<platform::ScrollRect>();
    scroll->content = Rect(content);
    scroll->horizontal = false;
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    auto* tab = page->AddComponent<UITabLibraryStory>();
    tab->holder = content->transform();
    return tab;
}

void BuildLibrary(GameObject& root) {
    PopupBack(root, PANEL);
    auto* view = root.AddComponent<UIPopLibraryView>();
    Transform* t = root.transform();
    platform::Label* title = LocalText("Title", t, "Lo_Town_Library");
    Place(title->gameObject(), LIBRARY_POPUP_CENTRE, {0.0f, 820.0f}, {800.0f, 90.0f});
    title->fontSize(56.0f);

    // A braced list is evaluated from left to right, so the product page is created first. The
    // position in this array is the tab index used everywhere below.
    UITabLibrary* tabs[] = {ProductPage(t), StoryPage(t)};
    static constexpr const char* CAPTIONS[] = {"Lo_Library_TabProduct", "Lo_Library_TabStory"};
    auto* pages = root.AddComponent<UI::ActiveToggler>();
    // The tabs and CAPTIONS hold two entries, so TAB_COUNT must not grow without them.
    for (int i = 0; i < UIPopLibraryView::TAB_COUNT; ++i) {
        const auto index = static_cast<size_t>(i);
        pages->AddGroup(tabs[index]->gameObject());
        view->tabs[index] = tabs[index];
        // The factor (i - 0.5) * 450 puts the buttons at -225 and 225; at 430 wide they leave 20
        // units between them.
        GameObject* object = Place(Ui(std::string("BtnTab") + std::to_string(i), t), LIBRARY_POPUP_CENTRE,
                                   {(static_cast<float>(i) - 0.5f) * 450.0f, 700.0f}, {430.0f, 110.0f});
        platform::Image* back = Picture(object, "UI/ShopTab_Button");
        GameObject* selected = Stretch(Ui("Selected", object->transform()));
        (void)Picture(selected, "UI/ShopTab_Selected");
        platform::Label* caption = LocalText("Caption", object->transform(), CAPTIONS[index]);
        Stretch(caption->gameObject());
        caption->fontSize(40.0f);
        // The button's highlight is added as a child toggler in the same order as the pages, so
        // page i and the highlight of button i share an index.
        pages->_child.emplace_back(Shows(object->transform(), "SelectedToggler", selected));
        auto* button = object->AddComponent<platform::Button>();
        button->targetGraphic(back);
        (void)button->onClick().AddListener([self = platform::WeakRef<UIPopLibraryView>(view), i] {
            // The handler holds the view weakly and copies i, so a click that arrives after the
            // view is gone does nothing.
            if (UIPopLibraryView* v = self.get()) v->OnTapBtnClick(i);
        });
        if (i == 0) view->notiProudct = Dot(object->transform(), {190.0f, 40.0f});
    }
    view->toggler = pages;
    CloseButton(view, {0.0f, -820.0f});
}

}  // namespace

void LibraryPopupTemplates::Register() {
    Popup<UIPopLibraryParam>(&BuildLibrary);
    // Rows are registered under a string, which here equals the class name of the component that
    // the builder puts on the root; keep the two in step when renaming.
    Row("UISlotLibraryProductGroup", &BuildProductGroup);
    Row("UISlotLibraryProduct", &BuildProductSlot);
    Row("UISlotLibraryStoryGroup", &BuildStoryGroup);
    Row("UISlotLibraryStory", &BuildStorySlot);
}
