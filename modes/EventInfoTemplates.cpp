/*
 * Builds the object trees of five popups in code and ties them, in Register, to the param types
 * that ask for them. A builder receives the popup's root, adds the view component to it, creates
 * the parts below and stores pointers to those parts in the view's fields, so the view can later
 * fill texts and swap pictures without searching the tree. Sprites set here are starting looks.
 * The event info popup has the most wiring: its two pages come first, then the tab buttons and
 * togglers that switch between them, and they share one index order, reward 0 and rank 1.
 */
#include "modes/EventInfoTemplates.h"

#include <string>
#include <vector>

#include "modes/EventPopupTemplates.h"
#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/render/ParticleSystem.h"
#include "ui/events/UIEnhancedTabEventInfoRewardScroller.h"
#include "ui/events/UIEventTopBar.h"
#include "ui/events/UIPopEventEndParam.h"
#include "ui/events/UIPopEventEndView.h"
#include "ui/events/UIPopEventRankResultParam.h"
#include "ui/events/UIPopEventRankResultView.h"
#include "ui/events/UIPopEventResultParam.h"
#include "ui/events/UIPopEventResultView.h"
#include "ui/events/UIPopGoMainParam.h"
#include "ui/events/UIPopGoMainView.h"
#include "ui/events/UIEventInfoTabView.h"
#include "ui/events/UIPopEventInfoParam.h"
#include "ui/events/UIPopEventInfoView.h"
#include "ui/events/UITabEventInfoRank.h"
#include "ui/events/UITabEventInfoRankScroller.h"
#include "ui/events/UITabEventInfoReward.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/SpriteToggler.h"

namespace {

using namespace TemplateParts;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// Used as the anchor, it makes offsets count from the parent's middle: {0, 530} lies 530 units
// above the centre and a negative y lies below it.
constexpr Vector2 EVENT_INFO_CENTRE = {0.5f, 0.5f};
// The order is gold mine, galaxy, diamond mine, and code that picks by position depends on it.
// This is a namespace-scope vector filled during static initialisation, so a builder run from
// another file's static initialiser could still find it empty.
const std::vector<std::string> WORLD_BACKS = {"UI/Nav_Back_GoldMine", "UI/Nav_Back_Galaxy", "UI/Nav_Back_DiamondMine"};
// The page reaches from -590 to 590 around its own centre. The list, 900 high at y 20, takes -430
// to 470; the strip above it holds the badges or title at y 530, and the strip below holds the
// receive button. Changing one height means checking the other two.
constexpr Vector2 PAGE_SIZE = {960.0f, 1180.0f};
constexpr float LIST_HEIGHT = 900.0f;
// The pass gauge's colour behind the reached levels.
const platform::Color GAGE_COLOR = platform::Color(1.0f, 0.72f, 0.2f, 1.0f);


// A vertical list area clipped to its rectangle, scrolling its content.
GameObject* ListArea(Transform* parent, Vector2 offset, Vector2 size, platform::ScrollRect*& scroll) {
    // The clipped view and the moving content are separate objects: the mask and the scroll rect
    // sit on the outer one, and the scroll rect moves the inner one. Content added to the view
    // itself would be clipped but would not scroll.
    GameObject* view = Place(Ui("ScrollView", parent), EVENT_INFO_CENTRE, offset, size);
    (void)Picture(view, "UI/MsgBox_Panel");
    view->AddComponent<platform::RectMask2D>();
    // The content gets no anchors or size here, because the callers need different ones: the rank
    // page stretches it across the view, while the result popup gives it a fixed width.
    GameObject* content = Ui("Content", view->transform());
    // The caller's pointer is set through the reference, so callers may pass a null pointer in and
    // read scroll->content once the call returns.
    scroll = view->AddComponent<platform::ScrollRect>();
    scroll->content = Rect(content);
    scroll->horizontal = false;
    // Clamped stops the content at its ends instead of letting it be pulled past them and spring
    // back.
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    return view;
}

// The receive button, offered only while the event's end rewards wait.
template <class TTab>
UI::ActiveToggler* ReceiveButton(TTab* tab, Transform* page) {
    // The toggler switches this holder rather than the button. As the holder is stretched over the
    // page, the button's offset still counts from the page's centre: y is -1180 / 2 + 70 = -520,
    // so the button covers -580 to -460, 30 below the list's lower edge at -430.
    GameObject* holder = Stretch(Ui("Receive", page));
    (void)ButtonOn<TTab, &TTab::OnBtnReceiveReward>(tab, holder->transform(), "BtnReceive", "Lo_UI_Receive",
                                                    EVENT_INFO_CENTRE, {0.0f, -PAGE_SIZE.y / 2.0f + 70.0f},
                                                    {520.0f, 120.0f});
    return Shows(page, "StateToggler", holder);
}

// Assembles the reward tab and hands back its component, not its object, since the caller needs it
// both for the view's tab list and, through gameObject(), for the tab button. The page is built
// complete, and which page is visible is left to the togglers.
UITabEventInfoReward* RewardPage(Transform* t) {
    GameObject* page = Place(Ui("TabReward", t), EVENT_INFO_CENTRE, {0.0f, -110.0f}, PAGE_SIZE);
    auto* tab = page->AddComponent<UITabEventInfoReward>();
    Transform* pt = page->transform();
    // Both side strips get the same list, so one index gives a matching pair. They are 60 wide and
    // set 30 in from their edges, which puts their outer sides on the page's borders.
    tab->bgLeftSprites = WORLD_BACKS;
    tab->bgRightSprites = WORLD_BACKS;
    tab->bgLeft = Picture(Place(Ui("BgLeft", pt), {0.0f, 0.5f}, {30.0f, 0.0f}, {60.0f, PAGE_SIZE.y}), "UI/Nav_Back_GoldMine");
    tab->bgRight = Picture(Place(Ui("BgRight", pt), {1.0f, 0.5f}, {-30.0f, 0.0f}, {60.0f, PAGE_SIZE.y}), "UI/Nav_Back_GoldMine");
    // The badges over the list: the missed marbles while they count, else the pass offer while it can be bought.
    GameObject* marbie = Place(Ui("MarbieTag", pt), EVENT_INFO_CENTRE, {0.0f, 530.0f}, {560.0f, 90.0f});
    (void)Picture(marbie, "UI/TopBar_Counter");
    tab->txtMarbie = Field(marbie->transform(), "Marbie", {0.0f, 0.0f}, {520.0f, 80.0f}, 38.0f);
    // The marble badge and the pass offer occupy the same rectangle, 560 by 90 at y 530. They have
    // separate togglers, so whoever sets them must keep the two from being on together.
    tab->maribeTag = Shows(pt, "MarbieToggler", marbie);
    GameObject* pass = Stretch(Ui("PassTag", pt));
    (void)ButtonOn<UITabEventInfoReward, &UITabEventInfoReward::OnBtnEventPass>(tab, pass->transform(), "BtnEventPass",
                                                                                "Lo_Shop_EventPass", EVENT_INFO_CENTRE,
                                                                                {0.0f, 530.0f}, {560.0f, 90.0f});
    tab->passTag = Shows(pt, "PassToggler", pass);
    // The level rows; the gauge moves into the list's content, behind them, once the first row is made.
    platform::ScrollRect* scroll = nullptr;
    GameObject* area = ListArea(pt, {0.0f, 20.0f}, {900.0f, LIST_HEIGHT}, scroll);
    // The recycling list and its scroller both sit on the view object. The list needs the scroll
    // rect made by ListArea, the scroller needs the list, and the tab needs the scroller, hence
    // the order of these steps.
    auto* list = area->AddComponent<platform::RecyclingScrollList>();
    list->scrollRect = scroll;
    list->spacing = 10.0f;
    list->paddingStart = 20.0f;
    list->paddingEnd = 20.0f;
    // The list is handed over switched off, with its spacing and padding already set, and does not
    // run as an enabled component until something turns it on.
    list->enabled(false);
    auto* scroller = area->AddComponent<UIEnhancedTabEventInfoRewardScroller>();
    scroller->scroller = list;
    tab->scroller = scroller;
    GameObject* gage = Ui("Gage", pt);
    gage->AddComponent<platform::Image>()->color(GAGE_COLOR);
    // With zero size the gauge draws nothing until the tab gives its rectangle a real extent
    // through rectGage.
    Rect(gage)->sizeDelta({0.0f, 0.0f});
    tab->rectGage = Rect(gage);
    tab->stateToggler = ReceiveButton(tab, pt);
    return tab;
}

// Unlike the reward page, which uses a recycling list, this page stacks its rows with a layout
// group, so the content has to be anchored for growth and the scroller needs the view, the group
// and the content.
UITabEventInfoRank* RankPage(Transform* t) {
    GameObject* page = Place(Ui("TabRank", t), EVENT_INFO_CENTRE, {0.0f, -110.0f}, PAGE_SIZE);
    auto* tab = page->AddComponent<UITabEventInfoRank>();
    Transform* pt = page->transform();
    tab->spBgs = WORLD_BACKS;
    tab->bg = Picture(Place(Ui("Bg", pt), EVENT_INFO_CENTRE, {0.0f, 530.0f}, {900.0f, 90.0f}), "UI/Nav_Back_GoldMine");
    platform::Label* title = LocalText("Title", pt, "Lo_UI_Rank");
    Place(title->gameObject(), EVENT_INFO_CENTRE, {0.0f, 530.0f}, {860.0f, 80.0f});
    title->fontSize(44.0f);
    platform::ScrollRect* scroll = nullptr;
    GameObject* area = ListArea(pt, {0.0f, 20.0f}, {900.0f, LIST_HEIGHT}, scroll);
    platform::RectTransform* content = scroll->content.get();
    // The anchors span the view's top edge and the pivot is on top, so the content keeps the
    // view's width of 900 and grows downwards as its height rises. With a centred pivot the first
    // row would shift up whenever the height changed.
    content->anchorMin({0.0f, 1.0f});
    content->anchorMax({1.0f, 1.0f});
    content->pivot({0.5f, 1.0f});
    content->sizeDelta({0.0f, 0.0f});
    auto* layout = content->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    layout->spacing = 10.0f;
    // The padding counts towards the content's height: three rows of height h need 10 + 3h + 2 *
    // 10 + 10 = 3h + 40.
    layout->padding.top = 10.0f;
    layout->padding.bottom = 10.0f;
    auto* scroller = area->AddComponent<UITabEventInfoRankScroller>();
    scroller->rectScrollView = Rect(area);
    scroller->layoutGroup = layout;
    scroller->contents = content;
    tab->scroller = scroller;
    tab->stateToggler = ReceiveButton(tab, pt);
    return tab;
}

// A tab button: its picture swaps for the chosen look, its page shows while chosen.
UI::ActiveToggler* TabButton(UIPopEventInfoView* view, int idx, const char* caption, float x, GameObject* page,
                             platform::WeakRef<UI::SpriteToggler>& look) {
    // Index 0 gives the reward names and any other index the rank names, so a third tab needs
    // names of its own here. The look parameter hands the sprite toggler back to the caller, while
    // the return value is the toggler that shows the page.
    Transform* t = view->transform();
    platform::Button* button = CaptionButton(t, idx == 0 ? "BtnTabReward" : "BtnTabRank", caption, EVENT_INFO_CENTRE,
                                             {x, 590.0f}, {440.0f, 100.0f});
    (void)button->onClick().AddListener([self = platform::WeakRef<UIPopEventInfoView>(view), idx] {
        if (UIPopEventInfoView* v = self.get()) v->OnTapBtnClick(idx);
    });
    auto* sprites = button->gameObject()->AddComponent<UI::SpriteToggler>();
    sprites->image = button->gameObject()->GetComponent<platform::Image>();
    sprites->spriteOn = platform::SpriteManifest::LoadSprite("UI/ShopTab_Selected");
    sprites->spriteOff = platform::SpriteManifest::LoadSprite("UI/ShopTab_Button");
    look = sprites;
    UI::ActiveToggler* chosen = Shows(t, idx == 0 ? "RewardChosen" : "RankChosen", page);
    // Nesting the sprite toggler under the page's toggler lets one state change reach both, so the
    // page and its button's look stay in step.
    chosen->_child.emplace_back(sprites);
    return chosen;
}

// The parts share the height without overlapping: the top bar covers 650 to 870, the tab buttons
// 540 to 640 and the pages -700 to 480, inside a panel that ends at 880 and -880.
void BuildEventInfo(GameObject& root) {
    PopupBack(root, {1000.0f, 1760.0f});
    auto* view = root.AddComponent<UIPopEventInfoView>();
    Transform* t = root.transform();
    view->topBar = EventPopupTemplates::TopBar(t, {0.0f, 760.0f});
    UITabEventInfoReward* reward = RewardPage(t);
    UITabEventInfoRank* rank = RankPage(t);
    // Positions here must match the index passed to TabButton and the child order of the group
    // toggler below: a tap on button 1 has to find the rank tab at 1 in both.
    view->tabs = {platform::WeakRef<UITabEventInfo>(reward), platform::WeakRef<UITabEventInfo>(rank)};
    auto* looks = root.AddComponent<UIEventInfoTabView>();
    // The entries are equal within each list, so whichever is picked gives the look that TabButton
    // has already set. If they are changed to differ, TabButton's sprites need the same change.
    looks->ons = {"UI/ShopTab_Selected", "UI/ShopTab_Selected", "UI/ShopTab_Selected"};
    looks->offs = {"UI/ShopTab_Button", "UI/ShopTab_Button", "UI/ShopTab_Button"};
    UI::ActiveToggler* rewardChosen = TabButton(view, 0, "Lo_UI_Reward", -230.0f, reward->gameObject(), looks->spTogglerReward);
    UI::ActiveToggler* rankChosen = TabButton(view, 1, "Lo_UI_Rank", 230.0f, rank->gameObject(), looks->spTogglerRank);
    view->tabView = looks;
    auto* group = Ui("TabToggler", t)->AddComponent<UI::Toggler>();
    // The group has no object of its own to show; it passes its state on to the two page togglers,
    // which are therefore created before it.
    group->_child = {platform::WeakRef<UI::Toggler>(rewardChosen), platform::WeakRef<UI::Toggler>(rankChosen)};
    view->toggler = group;
    CloseButton(view, {0.0f, -800.0f});
}

void BuildEventEnd(GameObject& root) {
    PopupBack(root, {900.0f, 700.0f});
    auto* view = root.AddComponent<UIPopEventEndView>();
    (void)PopupText(root, "Notice", "Lo_Event_EndNotice", {0.0f, 90.0f});
    // The only way out.
    (void)ButtonFor<UIPopEventEndView, &UIPopEventEndView::OnBtnConfirm>(view, "BtnConfirm", "Lo_UI_Confirm",
                                                                         {0.0f, -200.0f});
}

// Yes and no lie side by side, 360 wide at -200 and 200, which leaves a gap of 40. The no button
// runs the view's own close call, so refusing needs no extra handler.
void BuildGoMain(GameObject& root) {
    PopupBack(root, {900.0f, 700.0f});
    auto* view = root.AddComponent<UIPopGoMainView>();
    (void)PopupText(root, "Ask", "Lo_Event_GoMainAsk", {0.0f, 120.0f});
    (void)ButtonOn<UIPopGoMainView, &UIPopGoMainView::OnBtnYes>(
        view, root.transform(), "BtnYes", "Lo_UI_Confirm", EVENT_INFO_CENTRE, {-200.0f, -180.0f}, {360.0f, 120.0f});
    (void)ButtonOn<UIPopGoMainView, &UIPopGoMainView::OnCloseSelf>(
        view, root.transform(), "BtnNo", "Lo_UI_Cancel", EVENT_INFO_CENTRE, {200.0f, -180.0f}, {360.0f, 120.0f});
}

// The rank is the one text here that depends on the result, so it is the one part stored in the
// view; the title and button take their text from localisation keys.
void BuildEventRankResult(GameObject& root) {
    PopupBack(root, {900.0f, 800.0f});
    auto* view = root.AddComponent<UIPopEventRankResultView>();
    (void)PopupText(root, "Title", "Lo_Event_RankResult", {0.0f, 250.0f});
    view->txtRank = Field(root.transform(), "Rank", {0.0f, 40.0f}, {800.0f, 140.0f}, 96.0f);
    (void)ButtonFor<UIPopEventRankResultView, &UIPopEventRankResultView::OnBtnReceive>(view, "BtnReceive",
                                                                                       "Lo_UI_Receive", {0.0f, -250.0f});
}

// A track's rewards: its caption and a clipped area whose content the slots fill row by row.
Transform* RewardArea(Transform* t, const char* name, const char* caption, float y) {
    // The caption's centre is 300 above the area's: for y 340 the area covers 70 to 610 and the
    // caption 610 to 670, so they touch without overlapping. The name prefixes the caption object
    // to keep the two tracks apart.
    platform::Label* label = LocalText(std::string(name) + "Caption", t, caption);
    Place(label->gameObject(), EVENT_INFO_CENTRE, {0.0f, y + 300.0f}, {860.0f, 60.0f});
    label->fontSize(36.0f);
    platform::ScrollRect* scroll = nullptr;
    GameObject* area = ListArea(t, {0.0f, y}, {900.0f, 540.0f}, scroll);
    platform::RectTransform* content = scroll->content.get();
    // Anchored to the top centre with the pivot on top, the content keeps a fixed width of 860 and
    // extends downwards from 10 below the edge. Its height starts at 0, so there is nothing to
    // scroll until whoever adds the slots raises it.
    content->anchorMin({0.5f, 1.0f});
    content->anchorMax({0.5f, 1.0f});
    content->pivot({0.5f, 1.0f});
    content->sizeDelta({860.0f, 0.0f});
    content->anchoredPosition({0.0f, -10.0f});
    (void)area;
    return content;
}

void BuildEventResult(GameObject& root) {
    PopupBack(root, {1000.0f, 1800.0f});
    auto* view = root.AddComponent<UIPopEventResultView>();
    Transform* t = root.transform();
    GameObject* header = Place(Ui("Header", t), EVENT_INFO_CENTRE, {0.0f, 790.0f}, {940.0f, 160.0f});
    view->imgs = {platform::WeakRef<platform::Image>(Picture(header, "UI/Nav_Back_GoldMine"))};
    // One sprite for one picture: each world's list has a single entry, as imgs does. Adding a
    // header picture means extending the three lists along with it.
    view->goldmineSprites = {"UI/Nav_Back_GoldMine"};
    view->galaxySprites = {"UI/Nav_Back_Galaxy"};
    view->diamineSprites = {"UI/Nav_Back_DiamondMine"};
    view->txtTitle = Field(header->transform(), "Title", {0.0f, 0.0f}, {900.0f, 100.0f}, 56.0f);
    // One pass makes the star effect on the left, repeating every 1.2 seconds, and the next makes
    // the light effect on the right, repeating every 2. They are started here and loop, so they
    // run until something stops them.
    for (const bool star : {true, false}) {
        GameObject* fx = Place(Ui(star ? "StarParticle" : "LightParticle", t), EVENT_INFO_CENTRE,
                               {star ? -380.0f : 380.0f, 790.0f}, {10.0f, 10.0f});
        auto* particles = fx->AddComponent<platform::ParticleSystem>();
        particles->main.loop = true;
        particles->main.duration = star ? 1.2f : 2.0f;
        particles->Play();
        (star ? view->starParticle : view->lightParticle) = particles;
    }
    view->freeHolder = RewardArea(t, "Free", "Lo_Event_NormalReward", 340.0f);
    view->passHolder = RewardArea(t, "Pass", "Lo_Shop_EventPass", -320.0f);
    // The pass offer while it is not owned; the owned mark once it is.
    GameObject* offer = Stretch(Ui("Offer", t));
    // The caption is empty because the price field created on the button serves as its text.
    platform::Button* buy = ButtonOn<UIPopEventResultView, &UIPopEventResultView::OnBtnBuyPass>(
        view, offer->transform(), "BtnBuyPass", "", EVENT_INFO_CENTRE, {-230.0f, -720.0f}, {420.0f, 120.0f});
    view->txtPrice = Field(buy->transform(), "Price", {0.0f, 0.0f}, {400.0f, 100.0f}, 40.0f);
    GameObject* owned = Stretch(Ui("Owned", t));
    platform::Label* mark = LocalText("OwnedText", owned->transform(), "Lo_UI_Owned");
    Place(mark->gameObject(), EVENT_INFO_CENTRE, {-230.0f, -720.0f}, {420.0f, 120.0f});
    // The first object shows when the toggler is on and the second when it is off. Both sit at the
    // same spot, so swapping the arguments would offer the pass to players who own it.
    view->passToggler = Shows(t, "PassToggler", owned, offer);
    (void)ButtonOn<UIPopEventResultView, &UIPopEventResultView::OnBtnGetReward>(
        view, t, "BtnGetReward", "Lo_UI_Receive", EVENT_INFO_CENTRE, {230.0f, -720.0f}, {420.0f, 120.0f});
}

}  // namespace

// The param type is the key by which a popup finds its builder, so a new popup needs a line here
// as well as its build function.
void EventInfoTemplates::Register() {
    Popup<UIPopEventInfoParam>(&BuildEventInfo);
    Popup<UIPopEventEndParam>(&BuildEventEnd);
    Popup<UIPopGoMainParam>(&BuildGoMain);
    Popup<UIPopEventRankResultParam>(&BuildEventRankResult);
    Popup<UIPopEventResultParam>(&BuildEventResult);
}
