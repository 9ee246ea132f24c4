/*
 * Builds the lobby's bottom menu and its five tab screens as object trees in code, in one form for
 * the main lobby and one for the event lobby. BuildNavigation makes the bar with its tab buttons;
 * BuildTabViews makes the screens, gives each a place in the world and stores it in the root. The
 * two meet only in the tab index (0 shop, 1 manager, 2 factory, 3 and 4 depending on isEvent), so
 * their orders must agree. Objects created later under the same parent are drawn over earlier
 * ones, so the order of creation matters. Click handlers hold weak references and do nothing once
 * their target is gone.
 */
#include "modes/LobbyTabTemplates.h"

#include <string>
#include <utility>

#include "Tessary/Selector/UISelectorGroupMenuTab.h"
#include "modes/QuestPanelTemplates.h"
#include "ui/tabs/UIMainQuest.h"
#include "ui/tabs/UISubQuestHandler.h"
#include "modes/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/RecyclingScrollList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "rules/FocusObject.h"
#include "ui/factory/ManagerScrollController.h"
#include "ui/factory/PetScrollController.h"
#include "ui/factory/UIFactoryStatChangeViewer.h"
#include "ui/lobby/UIBottomTabEnterEvent.h"
#include "ui/lobby/UIBottomTabEnterMain.h"
#include "ui/lobby/UIBottomTabMain.h"
#include "ui/lobby/UIBottomTabPachinko.h"
#include "ui/lobby/UIBottomTabTown.h"
#include "ui/lobby/UINavigationView.h"
#include "ui/lobby/UIRootLobby.h"
#include "ui/lobby/UITabBooster.h"
#include "ui/quick/UICheat.h"
#include "ui/shop/UIShopCategoryAsset.h"
#include "ui/shop/UIShopCategoryManagerDaily.h"
#include "ui/shop/UIShopCategoryManagerGacha.h"
#include "ui/shop/UIShopCategoryPackage.h"
#include "ui/shop/UIShopTabAsset.h"
#include "ui/shop/UIShopTabHire.h"
#include "ui/shop/UIShopTabPackage.h"
#include "ui/shop/UIShopCategoryPackageEventFree.h"
#include "ui/shop/UIShopTabEventAsset.h"
#include "ui/shop/UIShopTabEventHire.h"
#include "ui/shop/UIShopTabEventPackage.h"
#include "ui/shop/UIShopCategoryPackageSpecial.h"
#include "ui/quick/UIGoldRush.h"
#include "ui/quick/UIGoldRushPass.h"
#include "ui/quick/UILevelPass.h"
#include "ui/quick/UILvUpSwitch.h"
#include "ui/quick/UIPackageDiscount.h"
#include "ui/quick/UIQuickButtonContainer.h"
#include "ui/quick/UIQuickTruck.h"
#include "ui/tabs/ManagerTabSortingHandler.h"
#include "ui/tabs/UITabEventFactoryTopView.h"
#include "modes/MilestoneTemplates.h"
#include "ui/events/UIMilestone.h"
#include "ui/tabs/UITabEventFactoryView.h"
#include "ui/tabs/UITabEventManagerView.h"
#include "ui/tabs/UITabFactoryTopView.h"
#include "ui/tabs/UITabFactoryView.h"
#include "ui/tabs/UITabManagerView.h"
#include "ui/tabs/UITabEventShopView.h"
#include "ui/tabs/UITabShopView.h"
#include "ui/tabs/UITabTownView.h"
#include "ui/tabs/UITownBuilding.h"
#include "ui/text/TMPText.h"
#include "ui/toggler/ActiveToggler.h"
#include "ui/toggler/GrayToggler.h"
#include "ui/toggler/SpriteToggler.h"
#include "ui/widget/UINoti.h"

namespace LobbyTabTemplates {

namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using TemplateParts::LocalText;
using TemplateParts::Picture;
using TemplateParts::Place;
using TemplateParts::Rect;
using TemplateParts::Stretch;
using TemplateParts::Text;
using TemplateParts::Ui;

// These are the endings of the sprite paths, such as "UI/Nav_Back_Galaxy". Their order is the
// index into the menu's backSprites and foreSprites, so a new world needs both pictures and the
// right position here.
constexpr const char* WORLD_NAMES[] = {"Main", "GoldMine", "Galaxy", "DiamondMine"};
// The strip at the top of the canvas that the screens leave free. Positions anchored to the top
// count downwards as negative y, which is why it is used with a minus sign.
constexpr float TOP_BAR_HEIGHT = 150.0f;

// Deduces the type, so Ref(button) is enough. The type is that of the pointer passed in: where a
// field refers to a base class, the callers cast the pointer first.
template <class T>
platform::WeakRef<T> Ref(T* value) {
    return platform::WeakRef<T>(value);
}

// The settings go in with AddComponent instead of being set afterwards. The focus object is
// returned without a button; callers set btn where a focus tap has to press one, as the tab icons,
// the gold rush and the manager switch do.
FocusObject* Focus(GameObject* object, FocusObjectType type) {
    FocusObject::Settings focus;
    focus.type = type;
    focus.useRectSizeFromUI = true;
    return object->AddComponent<FocusObject>(focus);
}

// Adds the text component beside the label on the same object and returns it as its base type.
// Each call adds another one, so call it once per label.
UI::UIText* TextOf(platform::Label* label) { return label->gameObject()->AddComponent<UI::TMPText>(); }

// A toggler that shows `shown` while on; it starts off.
UI::ActiveToggler* Shows(GameObject* host, GameObject* shown) {
    // The flag and the object are both switched off by hand, so that they agree before the first
    // toggle. The callers pass a host other than the shown object, so the toggler itself stays
    // active while its picture is hidden.
    auto* toggler = host->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(shown);
    toggler->_toggle = false;
    shown->SetActive(false);
    return toggler;
}

// A red dot at the top right of its parent.
UI::UINoti* Dot(Transform* parent, Vector2 offset = {-26.0f, -26.0f}) {
    // Two objects are needed: the outer one carries the UINoti and its toggler and stays active,
    // while the inner one with the picture is switched on and off. The offset counts from the
    // parent's upper right corner, so negative values move the dot inwards.
    GameObject* object = Ui("Noti", parent);
    Place(object, {1.0f, 1.0f}, offset, {34.0f, 34.0f});
    GameObject* dot = Stretch(Ui("Dot", object->transform()));
    (void)Picture(dot, "UI/Noti_Dot");
    auto* noti = object->AddComponent<UI::UINoti>();
    noti->toggler = Ref(Shows(object, dot));
    return noti;
}

// --- the bottom navigation ---

struct TabRow {
    const char* icon;
    const char* label;
    BottomType type;
    // The tab and its icon are separate focus targets. FocusObjectType::None means that BuildTab
    // adds no focus object for that one.
    FocusObjectType focus;
    FocusObjectType focusIcon;
};

// The row's position is the tab index. BuildNavigation chooses the component class by the same
// position, for example UIBottomTabTown for row 3, so moving a row here means moving its BuildTab
// call too.
constexpr TabRow MAIN_TABS[] = {
    {"UI/Tab_Shop", "Lo_Tabs_1", BottomType::Shop, FocusObjectType::TabShop, FocusObjectType::TabShopIcon},
    {"UI/Tab_Manager", "Lo_Tabs_2", BottomType::Manager, FocusObjectType::TabManager,
     FocusObjectType::TabManagerIcon},
    {"UI/Tab_Factory", "Lo_Tabs_3", BottomType::Main, FocusObjectType::TabMain, FocusObjectType::TabMainIcon},
    {"UI/Tab_Town", "Lo_Tabs_4", BottomType::Lab, FocusObjectType::TabTown, FocusObjectType::TabTownIcon},
    {"UI/Tab_Event", "Lo_Tabs_5", BottomType::Event, FocusObjectType::TabEvent, FocusObjectType::TabEventIcon},
};
// The first three rows equal those of the main lobby. Row 3 is the pachinko tab, and row 4 has
// BottomType::None because it is built as UIBottomTabEnterMain, not as one of the typed tabs.
constexpr TabRow EVENT_TABS[] = {
    {"UI/Tab_Shop", "Lo_Tabs_1", BottomType::Shop, FocusObjectType::TabShop, FocusObjectType::TabShopIcon},
    {"UI/Tab_Manager", "Lo_Tabs_2", BottomType::Manager, FocusObjectType::TabManager,
     FocusObjectType::TabManagerIcon},
    {"UI/Tab_Factory", "Lo_Tabs_3", BottomType::Main, FocusObjectType::TabMain, FocusObjectType::TabMainIcon},
    {"UI/Tab_Game", "Lo_Tabs_6", BottomType::Pachinko, FocusObjectType::None, FocusObjectType::None},
    {"UI/Tab_GoMain", "Lo_Tabs_7", BottomType::None, FocusObjectType::None, FocusObjectType::None},
};

// The booster has two faces in one place, the glow and the running gauge, each with its own
// toggler and its own button. Both buttons call OnBtnPopBooster, and both faces start hidden. The
// gauge is created later and so covers the name on the glow.
UITabBooster* BuildBooster(Transform* tab) {
    GameObject* object = Place(Ui("Booster", tab), {0.5f, 1.0f}, {0.0f, -18.0f}, {150.0f, 40.0f});
    auto* booster = object->AddComponent<UITabBooster>();
    // The booster button the factory tab raises while selected: its rocket and name, and a tap opens the booster.
    GameObject* glow = Stretch(Ui("Active", object->transform()));
    auto* glowButton = glow->AddComponent<platform::Button>();
    glowButton->targetGraphic(Picture(glow, "UI/Booster_Active"));
    (void)glowButton->onClick().AddListener([self = Ref(booster)] {
        if (UITabBooster* b = self.get()) b->OnBtnPopBooster();
    });
    (void)Picture(Place(Ui("Icon", glow->transform()), {0.0f, 0.5f}, {22.0f, 0.0f}, {40.0f, 40.0f}),
                  "Sprites/icon_unlock_booster");
    platform::Label* name = LocalText("Name", glow->transform(), "Lo_Tab_Booster");
    Place(name->gameObject(), {0.0f, 0.5f}, {94.0f, 0.0f}, {104.0f, 40.0f});
    name->fontSize(24.0f);
    name->color(platform::Color(0.25f, 0.16f, 0.02f, 1.0f));  // dark on the pale glow
    // The parent of the glow is the booster object itself, so the toggler sits there and not on
    // the glow that it hides.
    booster->activeBoostToggler = Ref(Shows(glow->transform()->parent()->gameObject(), glow));

    // While a booster runs its gauge stands over the name.
    GameObject* gauge = Place(Ui("Gauge", object->transform()), {0.0f, 0.5f}, {94.0f, 0.0f}, {104.0f, 22.0f});
    (void)Picture(gauge, "UI/Booster_Gauge");
    auto* gaugeButton = gauge->AddComponent<platform::Button>();
    (void)gaugeButton->onClick().AddListener([self = Ref(booster)] {
        if (UITabBooster* b = self.get()) b->OnBtnPopBooster();
    });
    // Makes one bar that fills the gauge. The slider drives the rectangle of its Fill child, and
    // the value is set to zero after the fill is attached, so the bar starts empty.
    const auto slider = [gauge](const char* name, const char* fill) {
        GameObject* bar = Stretch(Ui(name, gauge->transform()));
        auto* s = bar->AddComponent<platform::Slider>();
        GameObject* fillObject = Stretch(Ui("Fill", bar->transform()));
        (void)Picture(fillObject, fill);
        s->fillRect(Rect(fillObject));
        s->value(0.0f);
        return s;
    };
    // The calls must stay in this order: Back is created first, Front is drawn over it, and the
    // time label created after both stays readable on top.
    booster->timeSliderBack = Ref(slider("Back", "UI/Booster_Charge"));
    booster->timeSliderFront = Ref(slider("Front", "UI/Booster_Fill"));
    platform::Label* left = Text("LeftTime", gauge->transform());
    Stretch(left->gameObject());
    left->fontSize(20.0f);
    booster->txtLeftTime = Ref(TextOf(left));
    // The gauge's own toggler sits on the booster so that hiding the gauge leaves the glow's toggler alone.
    auto* toggler = object->AddComponent<UI::ActiveToggler>();
    toggler->AddGroup(gauge);
    gauge->SetActive(false);
    booster->toggleGage = Ref(toggler);
    Focus(object, FocusObjectType::TabBoosterIcon);
    return booster;
}

// Makes what the tabs have in common, and TTab only decides the behaviour, so it has to derive
// from UIBottomTab. The tab starts stretched over the whole row, and its rectangle is kept in
// _rectTransform for whatever moves it later. The index is used for the object's name and for the
// click.
template <class TTab>
TTab* BuildTab(Transform* row, int index, const TabRow& look) {
    GameObject* object = Stretch(Ui("Tab" + std::to_string(index), row));
    auto* tab = object->AddComponent<TTab>();
    tab->bottomType = look.type;
    tab->_rectTransform = Ref(Rect(object));
    auto* hit = Picture(object, "UI/Nav_Fore_Main");
    // The button's own picture only catches taps; the highlight behind the row shows the choice.
    hit->color(platform::Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* button = object->AddComponent<platform::Button>();
    button->targetGraphic(hit);
    (void)button->onClick().AddListener([self = Ref(static_cast<UIBottomTab*>(tab)), index] {
        // The call goes through the base class with the tab's index, so one handler serves all tab
        // classes. The index must equal the tab's position in the view's list.
        if (UIBottomTab* t = self.get()) t->OnClick(index);
    });
    if (look.focus != FocusObjectType::None) Focus(object, look.focus);

    // The icon at ICON_Y_UNSELECTED and the name at scale zero below are the pose of a tab that is
    // not chosen, so a new tab needs no first pass to look right.
    GameObject* icon = Place(Ui("Icon", object->transform()), {0.5f, 0.5f}, {0.0f, UIBottomTab::ICON_Y_UNSELECTED},
                             {110.0f, 110.0f});
    (void)Picture(icon, look.icon);
    // A tutorial tap on the icon is a tap on its tab.
    if (look.focusIcon != FocusObjectType::None) Focus(icon, look.focusIcon)->btn = Ref(button);
    tab->rectIcon = Ref(icon->transform());
    platform::Label* name = LocalText("Name", object->transform(), look.label);
    Place(name->gameObject(), {0.5f, 0.0f}, {0.0f, 34.0f}, {220.0f, 44.0f});
    name->fontSize(34.0f);
    // At scale zero the name cannot be seen though its object stays active; whatever chooses the
    // tab only has to scale it up.
    name->gameObject()->transform()->localScale(platform::Vector3(0.0f, 0.0f, 0.0f));
    tab->textName = Ref(TextOf(name));

    // A padlock on the icon's corner, so the locked tab still shows what it is.
    GameObject* lock = Place(Ui("Lock", object->transform()), {0.5f, 0.5f}, {42.0f, -12.0f}, {64.0f, 64.0f});
    (void)Picture(lock, "UI/Tab_Lock");
    tab->togglerLock = Ref(Shows(object, lock));
    tab->uiNoti = Ref(Dot(object->transform(), {-40.0f, -30.0f}));
    return tab;
}

}  // namespace

// Builds the bar from back to front: background, then the row, and inside the row the foreground
// before the tabs, so that the highlight lies behind the icons. The tabs are added to the view in
// index order.
UINavigationView* BuildNavigation(Transform* canvas, bool isEvent) {
    GameObject* object = Stretch(Ui("UINavigationView", canvas));
    auto* view = object->AddComponent<UINavigationView>();
    // The bar is anchored to the canvas's bottom edge by its centre, so half its height as y puts
    // its lower edge exactly on the border.
    GameObject* bar = Place(Ui("Bar", object->transform()), {0.5f, 0.0f}, {0.0f, NAVIGATION_HEIGHT / 2.0f},
                            {1080.0f, NAVIGATION_HEIGHT});
    // The toggler is on the outer object and hides only the bar, so the view goes on living while
    // the menu is away. Its flag starts true because the bar starts visible.
    auto* menu = object->AddComponent<UI::ActiveToggler>();
    menu->AddGroup(bar);
    menu->_toggle = true;
    view->menuTabToggler = Ref(menu);

    GameObject* back = Stretch(Ui("Background", bar->transform()));
    view->imgBackGround = Ref(Picture(back, "UI/Nav_Back_Main"));
    GameObject* row = Stretch(Ui("Tabs", bar->transform()));
    GameObject* fore = Stretch(Ui("Foreground", row->transform()));
    view->imgForeground = Ref(Picture(fore, "UI/Nav_Fore_Main"));
    for (const char* world : WORLD_NAMES) {
        // Both lists grow by one per world, so the same index gives the back and the fore picture
        // of one world.
        view->backSprites.push_back(platform::SpriteManifest::LoadSprite(std::string("UI/Nav_Back_") + world));
        view->foreSprites.push_back(platform::SpriteManifest::LoadSprite(std::string("UI/Nav_Fore_") + world));
    }
    auto* group = row->AddComponent<Tessary::UI::UISelectorGroupMenuTab>();
    group->minAnchorXRate = 0.85f;
    // The highlight is shared: the group gets its rectangle and the view gets its image, so
    // position and picture can change separately.
    group->rtForgroundImage = Ref(Rect(fore));
    view->toggleGroup = Ref(group);

    // Both tables have five rows, and all five are used below whichever is picked.
    const TabRow* rows = isEvent ? EVENT_TABS : MAIN_TABS;
    Transform* tabs = row->transform();
    view->tabs.emplace_back(BuildTab<UIBottomTab>(tabs, 0, rows[0]));
    view->tabs.emplace_back(BuildTab<UIBottomTab>(tabs, 1, rows[1]));
    // The middle tab is the factory in both lobbies, and the booster hangs on it as a child, so it
    // follows the tab when that moves or changes size.
    auto* factory = BuildTab<UIBottomTabMain>(tabs, 2, rows[2]);
    factory->booster = Ref(BuildBooster(factory->transform()));
    view->tabs.emplace_back(factory);
    if (isEvent) {
        view->tabs.emplace_back(BuildTab<UIBottomTabPachinko>(tabs, 3, rows[3]));
        view->tabs.emplace_back(BuildTab<UIBottomTabEnterMain>(tabs, 4, rows[4]));
    } else {
        view->tabs.emplace_back(BuildTab<UIBottomTabTown>(tabs, 3, rows[3]));
        auto* event = BuildTab<UIBottomTabEnterEvent>(tabs, 4, rows[4]);
        // Only the tab that leads to the event carries a time label; the event lobby's last tab
        // has none.
        platform::Label* left = Text("LeftTime", event->transform());
        Place(left->gameObject(), {0.5f, 0.0f}, {0.0f, 30.0f}, {200.0f, 36.0f});
        left->fontSize(26.0f);
        event->txtLeftTime = Ref(TextOf(left));
        view->tabs.emplace_back(event);
    }
    return view;
}

namespace {

// --- the tab screens ---

// A tab screen over the whole canvas with its own canvas, off until the tab enters, and its place in the world.
template <class TView>
TView* Screen(Transform* holder, int index, bool backdrop) {
    // The screen's object stays active, and only its canvas component is disabled, so its
    // components exist and can be wired while nothing is drawn. The index appears just in the
    // name. The backdrop is the first child, so whatever a builder adds afterwards stands over it.
    GameObject* object = Stretch(Ui("TabView" + std::to_string(index), holder));
    auto* canvas = object->AddComponent<platform::Canvas>();
    canvas->enabled(false);
    auto* view = object->AddComponent<TView>();
    view->Canvas = Ref(canvas);
    if (backdrop) {
        // Between the top bar and the menu, over the world behind it.
        GameObject* back = Stretch(Ui("Backdrop", object->transform()));
        // On a stretched rectangle offsetMin lifts the lower edge and offsetMax moves the upper
        // one. The upper value has to be negative to go down: -150 ends the backdrop 150 units
        // below the canvas's top.
        Rect(back)->offsetMin({0.0f, NAVIGATION_HEIGHT});
        Rect(back)->offsetMax({0.0f, -TOP_BAR_HEIGHT});
        (void)Picture(back, "UI/Tab_Screen");
    }
    return view;
}

// The name is the name of the object, not the wording: the label starts without text and the view
// fills it. The y counts from the top of the screen, so it is negative.
platform::Label* Title(Transform* screen, const char* name, float y) {
    platform::Label* label = Text(name, screen);
    Place(label->gameObject(), {0.5f, 1.0f}, {0.0f, y}, {900.0f, 70.0f});
    label->fontSize(52.0f);
    return label;
}

// The filter row: all, dismantle and produce, manufacture, sale, pachinko.
// A recycling grid over the list area, its rows scrolled inside a content rectangle.
template <class TGrid>
TGrid* Grid(GameObject* area, const char* name) {
    // The references form a chain: the grid points to the list, the list to the scroll rectangle,
    // and that to Content. The cast is unchecked and relies on Ui giving its objects a
    // RectTransform.
    GameObject* object = Stretch(Ui(name, area->transform()));
    GameObject* content = Ui("Content", object->transform());
    auto* scroll = object->AddComponent<platform::ScrollRect>();
    scroll->content = static_cast<platform::RectTransform*>(content->transform());
    auto* list = object->AddComponent<platform::RecyclingScrollList>();
    list->scrollRect = scroll;
    auto* grid = object->AddComponent<TGrid>();
    grid->scroller = Ref(list);
    return grid;
}

// Builds the filter row and, under it, the two lists that the filters act on. The highlights are
// collected in one toggler by button position, while the clicks pass on a factory type.
ManagerTabSortingHandler* BuildSorting(Transform* screen) {
    GameObject* row = Place(Ui("Filters", screen), {0.5f, 1.0f}, {0.0f, -390.0f}, {960.0f, 90.0f});
    auto* handler = row->AddComponent<ManagerTabSortingHandler>();
    auto* toggler = row->AddComponent<UI::ActiveToggler>();
    static constexpr const char* LABELS[] = {"ALL", "DIS", "MAN", "SALE", "PACH"};
    // The button's position is not the factory type: 2 is left out, so the third button, "MAN",
    // sends 3 and the last one sends 5. Both arrays and the loop's limit must change together.
    static constexpr int FACTORY_OF_BUTTON[] = {0, 1, 3, 4, 5};
    for (int i = 0; i < 5; ++i) {
        // The row is 960 wide, so five steps of 192 fill it: the centres lie at 96, 288, 480, 672
        // and 864. Buttons of 170 leave 22 between them.
        GameObject* button = Place(Ui("Filter" + std::to_string(i), row->transform()), {0.0f, 0.5f},
                                   {96.0f + static_cast<float>(i) * 192.0f, 0.0f}, {170.0f, 90.0f});
        (void)Picture(button, "UI/Filter_Button");
        GameObject* highlight = Stretch(Ui("Highlight", button->transform()));
        (void)Picture(highlight, "UI/Filter_Highlight");
        platform::Label* caption = Text("Text", button->transform(), LABELS[i]);
        Stretch(caption->gameObject());
        caption->fontSize(30.0f);
        auto* own = Shows(button, highlight);
        // Highlights are added by button position, so the toggler's child 2 belongs to factory
        // type 3.
        toggler->_child.emplace_back(own);
        auto* click = button->AddComponent<platform::Button>();
        (void)click->onClick().AddListener([self = Ref(handler), type = FACTORY_OF_BUTTON[i]] {
            if (ManagerTabSortingHandler* h = self.get()) h->OnClickBtnFacIcon(type);
        });
    }
    handler->toggler = Ref(toggler);
    // The lists themselves hang in the area between the filters and the menu, clipped to it so that a long list
    // scrolls under neither; the handler shows one at a time.
    GameObject* area = Stretch(Ui("ListArea", screen));
    // The filters are centred at -390 and 90 high, so they end at -435; the list area starts 5
    // units lower, at -440. Moving the filters means moving this edge.
    Rect(area)->offsetMin({0.0f, NAVIGATION_HEIGHT});
    Rect(area)->offsetMax({0.0f, -440.0f});
    (void)area->AddComponent<platform::RectMask2D>();
    // Both grids are held as plain Component pointers, so Ref gives the handler a reference to the
    // base type, whichever grid it is. They cover the same area.
    platform::Component* managers = Grid<UI::ManagerScrollController>(area, "Managers");
    platform::Component* pets = Grid<UI::PetScrollController>(area, "Pets");
    handler->scrollController = Ref(managers);
    handler->petScrollController = Ref(pets);
    return handler;
}

// One shortcut of the column, under the last: its picture is its body, hidden until the button's rule shows it.
template <class T>
std::pair<T*, GameObject*> Quick(UIQuickButtonContainer* container, float& y, QuickButtonType type, const char* name,
                                 const char* art) {
    GameObject* object = Place(Ui(name, container->transform()), {0.5f, 0.5f}, {0.0f, y}, {120.0f, 120.0f});
    // The position is passed by reference, so each call uses up one place: 120 for the button and
    // 15 for the gap. The order of the calls is therefore the order from top to bottom.
    y -= 135.0f;
    auto* quick = object->AddComponent<T>();
    // The picture and the button are on the body, while the quick component is on the outer
    // object. Hiding the body leaves the component active, so it can show the body again.
    GameObject* body = Stretch(Ui("Body", object->transform()));
    (void)Picture(body, art);
    body->SetActive(false);
    quick->body = Ref(body);
    container->quicks.emplace_back(type, Ref(static_cast<UIQuick*>(quick)));
    auto* click = body->AddComponent<platform::Button>();
    // This finds the image that Picture put on the body a few lines above, so the picture must be
    // made first.
    click->targetGraphic(body->GetComponent<platform::Image>());
    return {quick, body};
}

// Ties the button made by Quick to a member function. The function is a template argument, so the
// handler captures nothing but the weak reference. It returns the quick component, so that both
// calls can be written in one expression.
template <class T, auto Click>
T* Tap(std::pair<T*, GameObject*> made) {
    auto* click = made.second->template GetComponent<platform::Button>();
    (void)click->onClick().AddListener([self = Ref(made.first)] {
        if (T* q = self.get()) (q->*Click)();
    });
    return made.first;
}

UIQuickButtonContainer* BuildQuicks(Transform* screen, bool isEvent) {
    GameObject* column = Place(Ui("Quicks", screen), {0.0f, 0.5f}, {90.0f, 120.0f}, {140.0f, 960.0f});
    auto* container = column->AddComponent<UIQuickButtonContainer>();
    // From here the main lobby's seven buttons stand at 400, 265, 130, -5, -140, -275 and -410;
    // the last ends at -470, just inside the column's lower edge at -480. An eighth one would
    // leave the column. In the event lobby the first three are not built, so the discount package
    // takes 400 and the cheat button ends up at -5.
    float y = 400.0f;
    if (!isEvent) {
        auto* rush = Tap<UIGoldRush, &UIGoldRush::OnBtnMoveGoldRush>(
            Quick<UIGoldRush>(container, y, QuickButtonType::GoldRush, "GoldRush", "UI/Quick_GoldRush"));
        GameObject* rushBody = rush->body.get();
        Focus(rushBody, FocusObjectType::UIRush)->btn = Ref(rushBody->GetComponent<platform::Button>());
        // The dot, the count and the gauge are children of the body, not of the quick object, so
        // they disappear together with the button.
        rush->noti = Ref(Dot(rushBody->transform(), {-14.0f, -14.0f}));
        platform::Label* count = Text("Count", rushBody->transform());
        Place(count->gameObject(), {0.5f, 0.0f}, {0.0f, -14.0f}, {140.0f, 30.0f});
        count->fontSize(24.0f);
        rush->txtRushCardCount = Ref(TextOf(count));
        GameObject* gauge = Place(Ui("Gauge", rushBody->transform()), {0.5f, 0.0f}, {0.0f, 6.0f}, {110.0f, 12.0f});
        (void)Picture(gauge, "UI/Booster_Gauge");
        auto* slider = gauge->AddComponent<platform::Slider>();
        GameObject* fill = Stretch(Ui("Fill", gauge->transform()));
        (void)Picture(fill, "UI/Booster_Fill");
        slider->fillRect(Rect(fill));
        rush->rushSlider = Ref(slider);

        auto* rushPass = Tap<UIGoldRushPass, &UIGoldRushPass::OnBtnGoldRushPass>(Quick<UIGoldRushPass>(
            container, y, QuickButtonType::GoldRushPass, "GoldRushPass", "UI/Quick_GoldRushPass"));
        rushPass->noti = Ref(Dot(rushPass->body->transform(), {-14.0f, -14.0f}));
        auto* levelPass = Tap<UILevelPass, &UILevelPass::OnBtnLvPass>(
            Quick<UILevelPass>(container, y, QuickButtonType::LevelPass, "LevelPass", "UI/Quick_LevelPass"));
        levelPass->noti = Ref(Dot(levelPass->body->transform(), {-14.0f, -14.0f}));
    }
    auto* package = Tap<UIPackageDiscount, &UIPackageDiscount::OnBtnOpenPackage>(Quick<UIPackageDiscount>(
        container, y, QuickButtonType::PackageDiscount, "PackageDiscount", "UI/Quick_PackageDiscount"));
    // The body's own picture is also the package's icon, so a change of the icon's sprite changes
    // the whole button. The sale text sits at its upper edge and the time at its foot.
    GameObject* packageBody = package->body.get();
    package->icon = Ref(packageBody->GetComponent<platform::Image>());
    platform::Label* sale = Text("Sale", packageBody->transform());
    Place(sale->gameObject(), {0.5f, 1.0f}, {0.0f, -12.0f}, {120.0f, 30.0f});
    sale->fontSize(26.0f);
    package->txtSale = Ref(TextOf(sale));
    platform::Label* left = Text("LeftTime", packageBody->transform());
    Place(left->gameObject(), {0.5f, 0.0f}, {0.0f, -14.0f}, {160.0f, 30.0f});
    left->fontSize(24.0f);
    package->txtLeftTime = Ref(TextOf(left));

    auto* lvUp = Tap<UILvUpSwitch, &UILvUpSwitch::OnBtnLvUpType>(
        Quick<UILvUpSwitch>(container, y, QuickButtonType::LvUpSwitch, "LvUpSwitch", "UI/Quick_LvUpSwitch"));
    GameObject* lvUpBody = lvUp->body.get();
    // The word stands on a dark tag along the icon's foot, as the rush card count does, not across the arrows.
    GameObject* max = Place(Ui("Max", lvUpBody->transform()), {0.5f, 0.0f}, {0.0f, -4.0f}, {96.0f, 36.0f});
    // The tag and its word lie over the button and are taken out of hit testing, so a tap on them
    // reaches the body's picture.
    Picture(max, "UI/TopBar_Counter")->raycastTarget(false);
    platform::Label* maxText = Text("Text", max->transform(), "MAX");
    Stretch(maxText->gameObject());
    maxText->fontSize(28.0f);
    maxText->raycastTarget(false);
    // The toggler is on the body, and only the tag is its target: the button stays as it is when
    // the word appears.
    lvUp->typeToggler = Ref(Shows(lvUpBody, max));

    (void)Tap<UIQuickTruck, &UIQuickTruck::OnBtnQuickTruck>(
        Quick<UIQuickTruck>(container, y, QuickButtonType::Truck, "Truck", "UI/Quick_Truck"));
    (void)Tap<UICheat, &UICheat::OnBtnCheat>(
        Quick<UICheat>(container, y, QuickButtonType::Cheat, "Cheat", "UI/Quick_Cheat"));
    return container;
}

// The scroll buttons at the right edge: to the top and to the bottom of the line.
template <class TView>
void ScrollButtons(TView* view, Transform* screen) {
    // Number 0 is the upper button, at 180 above the menu, and number 1 the lower, at 70. The same
    // number goes to OnBtnScroll, so TView needs such a method, with 0 for the top and 1 for the
    // bottom.
    for (int i = 0; i < 2; ++i) {
        GameObject* object = Place(Ui(i == 0 ? "ScrollTop" : "ScrollBottom", screen), {1.0f, 0.0f},
                                   {-70.0f, NAVIGATION_HEIGHT + 180.0f - static_cast<float>(i) * 110.0f},
                                   {96.0f, 96.0f});
        auto* button = object->AddComponent<platform::Button>();
        button->targetGraphic(Picture(object, i == 0 ? "UI/Scroll_Top" : "UI/Scroll_Bottom"));
        (void)button->onClick().AddListener([self = Ref(view), i] {
            if (TView* v = self.get()) v->OnBtnScroll(i);
        });
    }
}

// The centre is 260 below the canvas's top and the holder is 180 high, so it starts at 170, which
// is 20 under the top bar.
Transform* QuestHolder(Transform* top) {
    return Place(Ui("QuestHolder", top), {0.5f, 1.0f}, {0.0f, -TOP_BAR_HEIGHT - 110.0f}, {1000.0f, 180.0f})
        ->transform();
}

UI::UIFactoryStatChangeViewer* StatChanges(Transform* screen) {
    GameObject* object = Place(Ui("StatChange", screen), {0.5f, 0.5f}, {0.0f, 200.0f}, {700.0f, 400.0f});
    auto* viewer = object->AddComponent<UI::UIFactoryStatChangeViewer>();
    // The viewer is its own holder, so its entries belong under this same object in the middle of
    // the screen.
    viewer->holder = Ref(object->transform());
    return viewer;
}

// The factory screen takes no backdrop, so the world behind it stays visible. The quests are built
// first, and the shortcuts and scroll buttons come after them and are drawn on top.
UITabFactoryView* BuildFactory(Transform* holder) {
    auto* view = Screen<UITabFactoryView>(holder, 2, false);
    Transform* screen = view->transform();
    GameObject* topObject = Stretch(Ui("Top", screen));
    auto* top = topObject->AddComponent<UITabFactoryTopView>();
    top->questHolder = Ref(QuestHolder(topObject->transform()));
    // The quest panel is cast to Component because the field refers to the base type. It is built
    // under questHolder, which must therefore be set on the line before.
    top->mainQuest = Ref(static_cast<platform::Component*>(QuestPanelTemplates::BuildMainQuest(top->questHolder.get())));
    top->subQuest = Ref(static_cast<platform::Component*>(QuestPanelTemplates::BuildSubQuests(top->questHolder.get(), true)));
    view->topView = Ref(top);
    view->statChangeViewer = Ref(StatChanges(screen));
    view->quicks = Ref(BuildQuicks(screen, false));
    ScrollButtons(view, screen);
    return view;
}

// Has the parts of the main factory screen, but a milestone takes the place of the main quest, and
// the shortcuts leave out the gold rush, its pass and the level pass.
UITabEventFactoryView* BuildEventFactory(Transform* holder) {
    auto* view = Screen<UITabEventFactoryView>(holder, 2, false);
    Transform* screen = view->transform();
    GameObject* topObject = Stretch(Ui("Top", screen));
    auto* top = topObject->AddComponent<UITabEventFactoryTopView>();
    top->questHolder = Ref(QuestHolder(topObject->transform()));
    top->milestone = Ref(static_cast<platform::Component*>(MilestoneTemplates::BuildMilestone(top->questHolder.get())));
    // The handler is kept in its own type until it has been moved below the milestone; only then
    // is it stored as a Component.
    UISubQuestHandler* subQuests = QuestPanelTemplates::BuildSubQuests(top->questHolder.get(), false);
    // Under the milestone.
    Rect(subQuests->gameObject())->anchoredPosition({0.0f, -MilestoneTemplates::HEIGHT - 70.0f});
    top->subQuest = Ref(static_cast<platform::Component*>(subQuests));
    view->topView = Ref(top);
    view->statChangeViewer = Ref(StatChanges(screen));
    view->quicks = Ref(BuildQuicks(screen, true));
    ScrollButtons(view, screen);
    return view;
}

// The heading is stacked from the top: the title is centred at -210, the count at -280 and the
// filters at -390. With heights of 70, 70 and 90 they take 175 to 245, 245 to 315 and 345 to 435,
// so there is no room for another line between the title and the count.
UITabManagerView* BuildManager(Transform* holder) {
    auto* view = Screen<UITabManagerView>(holder, 1, true);
    Transform* screen = view->transform();
    view->txtTitle = Ref(TextOf(Title(screen, "Title", -TOP_BAR_HEIGHT - 60.0f)));
    platform::Label* count = Title(screen, "Count", -TOP_BAR_HEIGHT - 130.0f);
    count->fontSize(40.0f);
    view->txtCount = Ref(TextOf(count));
    // The category switch: managers or pets, shown once pets open.
    GameObject* switchObject = Place(Ui("Category", screen), {1.0f, 1.0f}, {-130.0f, -TOP_BAR_HEIGHT - 90.0f},
                                     {200.0f, 90.0f});
    GameObject* switchBody = Stretch(Ui("Body", switchObject->transform()));
    auto* look = Picture(switchBody, "UI/Tab_Manager");
    // Two togglers serve the switch: this one swaps the picture between the two categories, and
    // transToggler on the outer object decides whether the switch is there at all.
    auto* sprites = switchBody->AddComponent<UI::SpriteToggler>();
    sprites->image = Ref(look);
    sprites->spriteOn = platform::SpriteManifest::LoadSprite("UI/Tab_Manager");
    sprites->spriteOff = platform::SpriteManifest::LoadSprite("UI/Tab_Shop");
    view->spriteToggler = Ref(sprites);
    view->transToggler = Ref(Shows(switchObject, switchBody));
    // The button is on the body, so it cannot be tapped while the switch is hidden.
    auto* button = switchBody->AddComponent<platform::Button>();
    button->targetGraphic(look);
    (void)button->onClick().AddListener([self = Ref(view)] {
        if (UITabManagerView* v = self.get()) v->OnBtnTabTranstion();
    });
    Focus(switchBody, FocusObjectType::UIManagerTabTransition)->btn = Ref(button);
    view->mansTabSortingHandler = Ref(BuildSorting(screen));
    return view;
}

// The heading and the lists equal those of the main manager screen, and only the category switch
// is left out. BuildSorting still makes the pet list here, so the handler has both lists in both
// lobbies.
UITabEventManagerView* BuildEventManager(Transform* holder) {
    auto* view = Screen<UITabEventManagerView>(holder, 1, true);
    Transform* screen = view->transform();
    view->txtTitle = Ref(TextOf(Title(screen, "Title", -TOP_BAR_HEIGHT - 60.0f)));
    platform::Label* count = Title(screen, "Count", -TOP_BAR_HEIGHT - 130.0f);
    count->fontSize(40.0f);
    view->txtCount = Ref(TextOf(count));
    view->mansTabSortingHandler = Ref(BuildSorting(screen));
    return view;
}

struct BuildingRow {
    TownBuildingType type;
    const char* art;
    const char* name;
    // Offset of the building's centre from the centre of the screen, with y upwards.
    Vector2 at;
    FocusObjectType focus;
};
// One row makes one building, and BuildTown needs no other change for a new one. The pictures are
// 420 wide, so the upper pair at x -250 and 250 leaves 80 between them.
constexpr BuildingRow BUILDINGS[] = {
    {TownBuildingType::GoldFactory, "UI/Town_GoldFactory", "Lo_Town_GoldNutFactory", {-250.0f, 260.0f},
     FocusObjectType::UITownGoldFactory},
    {TownBuildingType::Library, "UI/Town_Library", "Lo_Town_Library", {250.0f, 260.0f},
     FocusObjectType::UITownLibrary},
    {TownBuildingType::Laboratory, "UI/Town_Laboratory", "Lo_Town_Laboratory", {0.0f, -300.0f},
     FocusObjectType::UITownLaboratory},
};

UITabTownView* BuildTown(Transform* holder) {
    auto* view = Screen<UITabTownView>(holder, 3, true);
    for (const BuildingRow& row : BUILDINGS) {
        // The object's name is made from the enum value, so each type should appear only once in
        // the table if names are to stay distinct.
        GameObject* object = Place(Ui(std::string("Building") + Tessary::EnumToString(row.type), view->transform()),
                                   {0.5f, 0.5f}, row.at, {420.0f, 420.0f});
        auto* building = object->AddComponent<UITownBuilding>();
        building->type = row.type;
        platform::Image* picture = Picture(object, row.art);
        auto* button = object->AddComponent<platform::Button>();
        button->targetGraphic(picture);
        (void)button->onClick().AddListener([self = Ref(building)] {
            if (UITownBuilding* b = self.get()) b->OnBtnClick();
        });
        Focus(object, row.focus);
        platform::Label* name = LocalText("Name", object->transform(), row.name);
        Place(name->gameObject(), {0.5f, 0.0f}, {0.0f, -30.0f}, {420.0f, 50.0f});
        name->fontSize(38.0f);
        platform::Label* unlock = Text("Unlock", object->transform());
        Place(unlock->gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 60.0f});
        unlock->fontSize(34.0f);
        building->txtUnlock = Ref(TextOf(unlock));
        auto* gray = object->AddComponent<UI::GrayToggler>();
        // Reset runs before the picture and the button are added, so what is added here never
        // passes through it. Keep this order; the refresh button of the daily shop follows it too.
        gray->Reset();
        gray->images.emplace_back(picture);
        gray->buttons.emplace_back(button);
        // The unlock level shows only while the building is grey.
        auto* level = object->AddComponent<UI::ActiveToggler>();
        level->AddGroup(unlock->gameObject());
        level->_inverseSelf = true;
        gray->_child.emplace_back(level);
        building->unlockToggler = Ref(gray);
        building->noti = Ref(Dot(object->transform()));
    }
    // The buildings are collected from the finished tree, after the loop, and the argument true
    // takes in inactive objects as well.
    for (UITownBuilding* b : view->gameObject()->GetComponentsInChildren<UITownBuilding>(true))
        view->buildings.emplace_back(b);
    return view;
}

// The screen of a tab with nothing of its own yet.
UITabView* BuildPlain(Transform* holder, int index) { return Screen<UITabView>(holder, index, true); }

// --- the shop ---

constexpr float SHOP_TABS_HEIGHT = 120.0f;
// Three slots and two gaps of 20 make 3 * 320 + 40 = 1000, exactly the width of a shop panel. A
// wider slot or a fourth column would not fit.
constexpr Vector2 SHOP_SLOT = {320.0f, 440.0f};
constexpr Vector2 SHOP_PACKAGE = {960.0f, 520.0f};

// A panel whose own object holds its slots in a grid that grows downwards with them.
template <class TPanel>
TPanel* ShopPanel(Transform* content, const std::string& name, Vector2 cell, int columns) {
    // The panel starts one cell high, and the fitter then follows the grid. Five slots in three
    // columns make two rows, so with SHOP_SLOT the height becomes 2 * 440 + 20 = 900.
    GameObject* object = Ui(name, content);
    Rect(object)->sizeDelta({1000.0f, cell.y});
    auto* grid = object->AddComponent<platform::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {20.0f, 20.0f};
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    auto* fit = object->AddComponent<platform::ContentSizeFitter>();
    fit->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    auto* panel = object->AddComponent<TPanel>();
    // The panel's own object is the holder, so any active child placed under it becomes a grid
    // cell; a heading or a background would need another parent.
    panel->holder = Ref(object->transform());
    return panel;
}

// A sub-tab's page: its panels one under the other in a list that scrolls between the sub-tab buttons and the menu.
template <class TTab>
TTab* ShopPage(Transform* screen, const char* name) {
    // Heights travel from the inside out: a panel's fitter sets its height, the vertical group
    // stacks the panels, and the content's fitter sets the length that can be scrolled. Two panels
    // of 440 give 20 + 440 + 30 + 440 = 930.
    GameObject* page = Stretch(Ui(name, screen));
    Rect(page)->offsetMin({0.0f, NAVIGATION_HEIGHT});
    // The page begins 150 + 120 = 270 below the canvas's top, where the strip of sub-tab buttons
    // ends.
    Rect(page)->offsetMax({0.0f, -TOP_BAR_HEIGHT - SHOP_TABS_HEIGHT});
    (void)page->AddComponent<platform::RectMask2D>();
    GameObject* content = Place(Ui("Content", page->transform()), {0.5f, 1.0f}, {0.0f, 0.0f}, {1000.0f, 0.0f});
    // Content hangs from its upper edge, so it grows downwards as panels fill up and the first
    // panel stays at the top.
    Rect(content)->pivot({0.5f, 1.0f});
    auto* layout = content->AddComponent<platform::VerticalLayoutGroup>();
    layout->spacing = 30.0f;
    layout->padding.top = 20.0f;
    auto* fit = content->AddComponent<platform::ContentSizeFitter>();
    fit->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = page->AddComponent<platform::ScrollRect>();
    scroll->content = Rect(content);
    scroll->horizontal = false;
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    auto* tab = page->AddComponent<TTab>();
    // The tab keeps the outermost layout rectangle, the one whose height depends on all the panels
    // in it.
    tab->layoutRoot = Ref(Rect(content));
    return tab;
}

// Finds the content by the name that ShopPage gives it, so both strings must change together; with
// another name the panels would get no parent from here.
Transform* PageContent(const platform::Component* tab) { return tab->transform()->Find("Content"); }

// This panel has a fixed height of 660 and no fitter, because it holds just one row of slots. The
// slots are centred at -340 and 440 high, so they take 120 to 560 below its top, and the time and
// the refresh button stand above them.
UI::UIShopCategoryManagerDaily* DailyPanel(Transform* content) {
    GameObject* object = Ui("ManagerDaily", content);
    Rect(object)->sizeDelta({1000.0f, 660.0f});
    auto* panel = object->AddComponent<UI::UIShopCategoryManagerDaily>();
    // The offer and its button while the daily shop is open, the lock hint before.
    GameObject* open = Stretch(Ui("Unlocked", object->transform()));
    auto* unlocked = object->AddComponent<UI::ActiveToggler>();
    unlocked->AddGroup(open);
    // Applied while the offer is the toggler's only target; the hint joins further down as a child
    // toggler.
    unlocked->Apply();
    panel->unlockToggler = Ref(unlocked);
    // The hint stands beside the offer and not inside it: as a child of Unlocked it would be
    // hidden at the very moment it is needed.
    platform::Label* hint = Text("Unlock", object->transform());
    Place(hint->gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 80.0f});
    hint->fontSize(36.0f);
    panel->txtUnlock = Ref(TextOf(hint));
    auto* hintShows = object->AddComponent<UI::ActiveToggler>();
    hintShows->AddGroup(hint->gameObject());
    hintShows->_inverseSelf = true;
    unlocked->_child.emplace_back(hintShows);
    Transform* body = open->transform();
    platform::Label* daily = Text("DailyTime", body);
    Place(daily->gameObject(), {0.5f, 1.0f}, {-220.0f, -40.0f}, {540.0f, 60.0f});
    daily->fontSize(34.0f);
    panel->txtDailyTime = Ref(TextOf(daily));
    GameObject* refresh = Place(Ui("BtnRefresh", body), {1.0f, 1.0f}, {-150.0f, -50.0f}, {260.0f, 100.0f});
    platform::Image* look = Picture(refresh, "UI/Shop_Refresh");
    auto* button = refresh->AddComponent<platform::Button>();
    button->targetGraphic(look);
    (void)button->onClick().AddListener([self = Ref(panel)] {
        if (UI::UIShopCategoryManagerDaily* p = self.get()) p->OnButtonRefeshDailyManager();
    });
    platform::Label* cool = Text("AdCoolTime", refresh->transform());
    Place(cool->gameObject(), {0.5f, 0.0f}, {0.0f, -24.0f}, {260.0f, 40.0f});
    cool->fontSize(28.0f);
    panel->txtAdCoolTime = Ref(TextOf(cool));
    auto* gray = refresh->AddComponent<UI::GrayToggler>();
    gray->Reset();
    gray->images.emplace_back(look);
    gray->buttons.emplace_back(button);
    // The advert's cool time is read only while the button is grey: a usable button carries no countdown.
    auto* coolShows = cool->gameObject()->AddComponent<UI::ActiveToggler>();
    // This toggler sits on the label that it shows and hides; it is reached through the child list
    // of the button's grey toggler.
    coolShows->AddGroup(cool->gameObject());
    coolShows->_inverseSelf = true;
    gray->_child.emplace_back(coolShows);
    panel->grayToggler = Ref(gray);
    GameObject* slots = Place(Ui("Slots", body), {0.5f, 1.0f}, {0.0f, -340.0f}, {1000.0f, 440.0f});
    // Pooled slots have no rectangle of their own: a grid gives each its cell.
    auto* row = slots->AddComponent<platform::GridLayoutGroup>();
    row->cellSize = SHOP_SLOT;
    row->spacing = {20.0f, 20.0f};
    row->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    row->constraintCount = 3;
    panel->holder = Ref(slots->transform());
    return panel;
}

// Two grids stand one over the other in a panel that grows with both. With one row each, the grade
// grid is 440 + 150 = 590 high and the factory grid 440, which with the gap of 20 makes 1050.
UI::UIShopCategoryManagerGacha* GachaPanel(Transform* content) {
    GameObject* object = Ui("ManagerGacha", content);
    Rect(object)->sizeDelta({1000.0f, SHOP_SLOT.y});
    auto* rows = object->AddComponent<platform::VerticalLayoutGroup>();
    rows->spacing = 20.0f;
    auto* fit = object->AddComponent<platform::ContentSizeFitter>();
    fit->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    auto* panel = object->AddComponent<UI::UIShopCategoryManagerGacha>();
    // The name is both the object's name and the test for the extra padding and the holder field,
    // so renaming "Grade" here means changing both comparisons below.
    for (const char* name : {"Grade", "Factory"}) {
        GameObject* holder = Ui(name, object->transform());
        Rect(holder)->sizeDelta({1000.0f, SHOP_SLOT.y});
        auto* grid = holder->AddComponent<platform::GridLayoutGroup>();
        grid->cellSize = SHOP_SLOT;
        grid->spacing = {20.0f, 20.0f};
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        // The normal and premium boxes hang their free draw and its timer under the slot.
        if (std::string(name) == "Grade") grid->padding.bottom = 150.0f;
        auto* grows = holder->AddComponent<platform::ContentSizeFitter>();
        grows->verticalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
        (std::string(name) == "Grade" ? panel->hireGradeSlotHolder : panel->hireFactorySlotHolder) =
            Ref(holder->transform());
    }
    // This holder is the outer object with both grids in it. Slots belong in the two grid holders;
    // placed here they would be stacked as rows of their own.
    panel->holder = Ref(object->transform());
    return panel;
}

// The special packages: one page each in a paged list between two arrows, a dot per page under it, and the
// sold-out panel when none is left.
UI::UIShopCategoryPackageSpecial* SpecialPanel(Transform* content) {
    // The height is that of a package plus a strip of 70 for the dots. The dots are centred 30
    // above the lower edge and 30 high, so they take 15 to 45 of it.
    GameObject* object = Ui("SpecialPackage", content);
    Rect(object)->sizeDelta({1000.0f, SHOP_PACKAGE.y + 70.0f});
    auto* panel = object->AddComponent<UI::UIShopCategoryPackageSpecial>();
    Transform* t = object->transform();
    // Anchored at the top by its centre, the list sits half a package height down, at -260, which
    // lines its upper edge up with the panel's.
    GameObject* pages = Place(Ui("Pages", t), {0.5f, 1.0f}, {0.0f, -SHOP_PACKAGE.y / 2}, SHOP_PACKAGE);
    (void)pages->AddComponent<platform::RectMask2D>();
    // A clear backing so that a drag anywhere on the page reaches the list.
    Picture(pages, "UI/Shop_Slot")->color(platform::Color(1.0f, 1.0f, 1.0f, 0.0f));
    GameObject* slots = Ui("Content", pages->transform());
    auto* scroll = pages->AddComponent<platform::ScrollRect>();
    scroll->content = Rect(slots);
    // Pages are moved sideways only. A drag up or down does not move this list.
    scroll->vertical = false;
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    auto* snap = pages->AddComponent<platform::ScrollSnap>();
    snap->scrollRect = Ref(scroll);
    panel->snap = Ref(snap);
    // Slots placed in the scrolled content are the pages, so nothing else should be added there.
    panel->holder = Ref(slots->transform());
    // The flag picks both the direction of the click and the panel field that gets the arrow. The
    // arrows are made beside the list and not inside it, so they are neither masked nor scrolled
    // along.
    const struct {
        const char* name;
        const char* sprite;
        float x;
        bool next;
    } arrows[] = {{"BtnLeft", "UI/Shop_ArrowLeft", -470.0f, false}, {"BtnRight", "UI/Shop_ArrowRight", 470.0f, true}};
    for (const auto& a : arrows) {
        GameObject* arrow = Place(Ui(a.name, t), {0.5f, 1.0f}, {a.x, -SHOP_PACKAGE.y / 2}, {80.0f, 120.0f});
        auto* button = arrow->AddComponent<platform::Button>();
        button->targetGraphic(Picture(arrow, a.sprite));
        (void)button->onClick().AddListener([list = Ref(snap), next = a.next] {
            // The direction was copied into the handler, since the table of arrows is gone once
            // this function returns.
            if (platform::ScrollSnap* l = list.get()) next ? l->NextPage() : l->PreviousPage();
        });
        (a.next ? panel->right : panel->left) = Ref(arrow);
    }
    GameObject* dots = Place(Ui("Dots", t), {0.5f, 0.0f}, {0.0f, 30.0f}, {400.0f, 30.0f});
    auto* row = dots->AddComponent<platform::HorizontalLayoutGroup>();
    row->spacing = 16.0f;
    // As wide as its dots, so that they sit centred under the pages however many there are.
    auto* dotsFit = dots->AddComponent<platform::ContentSizeFitter>();
    dotsFit->horizontalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    auto* group = dots->AddComponent<platform::ToggleGroup>();
    // The list and the panel refer to the same group: the list uses it as its page display, and
    // the panel reaches it for the dots.
    snap->pagination = Ref(group);
    panel->toggleGroup = Ref(group);
    // Only one dot is built, switched off, and handed to the panel as the pattern. While inactive
    // it takes no room in the row.
    GameObject* dot = Ui("Dot", dots->transform());
    Rect(dot)->sizeDelta({28.0f, 28.0f});
    (void)Picture(dot, "UI/Shop_PageDot");
    auto* toggle = dot->AddComponent<platform::Toggle>();
    // The dots show the page and do not choose it: a tap on one changes nothing.
    toggle->interactable = false;
    toggle->graphic(Picture(Stretch(Ui("On", dot->transform())), "UI/Shop_PageDotOn"));
    dot->SetActive(false);
    panel->dot = Ref(dot);
    // Created last, so it covers the list, the arrows and the dots when it is shown. Its toggler
    // is on the panel object, which stays active.
    GameObject* soldOut = Stretch(Ui("SoldOut", t));
    (void)Picture(Place(Ui("Panel", soldOut->transform()), {0.5f, 1.0f}, {0.0f, -SHOP_PACKAGE.y / 2}, SHOP_PACKAGE),
                  "UI/Shop_Slot");
    platform::Label* caption = LocalText("Text", soldOut->transform(), "Lo_Shop_SoldOut");
    Place(caption->gameObject(), {0.5f, 1.0f}, {0.0f, -SHOP_PACKAGE.y / 2}, {900.0f, 100.0f});
    caption->fontSize(56.0f);
    panel->soldOutToggler = Ref(Shows(object, soldOut));
    return panel;
}

struct ShopTabRow {
    const char* name;
    const char* icon;
    FocusObjectType focus;
};
// The order must be that of the page arrays passed to ShopSubTabs: package, hire, asset. A row in
// another place would put the wrong icon and focus on a page's button.
constexpr ShopTabRow SHOP_TABS[] = {
    {"BtnPackage", "UI/ShopTab_Package", FocusObjectType::UITabShopPackage},
    {"BtnHire", "UI/ShopTab_Hire", FocusObjectType::UITabShopHire},
    {"BtnAsset", "UI/ShopTab_Asset", FocusObjectType::UITabShopAsset},
};

// The three sub-tab buttons over the pages; one page shows at a time, and its button carries the chosen look.
void ShopSubTabs(UITabShopView* view, Transform* screen, UI::UIShopTab* const (&tabs)[UITabShopView::TAB_COUNT]) {
    // The pages come in as a reference to an array of exactly TAB_COUNT entries, so a shop that
    // passes another number does not compile. SHOP_TABS is not covered by that and has to be kept
    // long enough by hand.
    auto* pages = view->gameObject()->AddComponent<UI::ActiveToggler>();
    // The strip is centred at -210 and 120 high, so it fills the space from 150 to 270 between the
    // top bar and the pages.
    GameObject* buttons = Place(Ui("SubTabs", screen), {0.5f, 1.0f}, {0.0f, -TOP_BAR_HEIGHT - SHOP_TABS_HEIGHT / 2},
                                {1080.0f, SHOP_TABS_HEIGHT});
    for (int i = 0; i < UITabShopView::TAB_COUNT; ++i) {
        const ShopTabRow& row = SHOP_TABS[i];
        pages->AddGroup(tabs[i]->gameObject());
        view->tabs[static_cast<size_t>(i)] = Ref(tabs[i]);
        // The factor (i - 1) * 350 gives -350, 0 and 350, which centres three buttons; at 340 wide
        // they leave 10 between them. Another number of tabs would need another middle.
        GameObject* object = Place(Ui(row.name, buttons->transform()), {0.5f, 0.5f},
                                   {static_cast<float>(i - 1) * 350.0f, 0.0f}, {340.0f, 110.0f});
        platform::Image* back = Picture(object, "UI/ShopTab_Button");
        GameObject* selected = Stretch(Ui("Selected", object->transform()));
        (void)Picture(selected, "UI/ShopTab_Selected");
        (void)Picture(Place(Ui("Icon", object->transform()), {0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f}), row.icon);
        // Added in the same turn as the page, so the highlight and the page share the index i that
        // TapBtnClick receives.
        pages->_child.emplace_back(Shows(object, selected));
        auto* button = object->AddComponent<platform::Button>();
        button->targetGraphic(back);
        (void)button->onClick().AddListener([self = Ref(view), i] {
            if (UITabShopView* v = self.get()) v->TapBtnClick(i);
        });
        Focus(object, row.focus);
        view->notis[static_cast<size_t>(i)] = Ref(Dot(object->transform()));
    }
    view->toggler = Ref(pages);
}

// Builds the three pages first and the buttons last, so the buttons are drawn over the pages.
// Within a page the panels appear from top to bottom in the order they are created here.
UITabShopView* BuildShop(Transform* holder) {
    auto* view = Screen<UITabShopView>(holder, 0, true);
    Transform* screen = view->transform();

    auto* package = ShopPage<UI::UIShopTabPackage>(screen, "Package");
    package->special = Ref(SpecialPanel(PageContent(package)));
    package->package = Ref(ShopPanel<UI::UIShopCategoryPackage>(PageContent(package), "Package", SHOP_PACKAGE, 1));

    // The order on this page is the draw boxes first, then the daily managers.
    auto* hire = ShopPage<UI::UIShopTabHire>(screen, "Hire");
    hire->gacha = Ref(GachaPanel(PageContent(hire)));
    hire->managerDaily = Ref(DailyPanel(PageContent(hire)));

    auto* asset = ShopPage<UI::UIShopTabAsset>(screen, "Asset");
    Transform* assets = PageContent(asset);
    // The four panels differ only in their names and in the field that keeps them; each has three
    // columns of the common slot.
    asset->gem = Ref(ShopPanel<UI::UIShopCategoryAsset>(assets, "Gem", SHOP_SLOT, 3));
    asset->labPoint = Ref(ShopPanel<UI::UIShopCategoryAsset>(assets, "LabPoint", SHOP_SLOT, 3));
    asset->hammer = Ref(ShopPanel<UI::UIShopCategoryAsset>(assets, "GoldHammer", SHOP_SLOT, 3));
    asset->money = Ref(ShopPanel<UI::UIShopCategoryAsset>(assets, "Money", SHOP_SLOT, 3));

    UI::UIShopTab* const tabs[] = {package, hire, asset};
    ShopSubTabs(view, screen, tabs);
    return view;
}

// The event currencies' panels; each world shows those within its mask.
struct EventAssetRow {
    const char* name;
    ShopCategory category;
};
// The order of the rows is the order down the page. A panel is built for each row in every event
// world, and the category stored with it lets the tab tell them apart.
constexpr EventAssetRow EVENT_ASSETS[] = {
    {"Gem", ShopCategory::Gem},   {"PickAxe", ShopCategory::PickAxe}, {"Ball", ShopCategory::Ball},
    {"Gold", ShopCategory::Gold}, {"Cube", ShopCategory::Cube},       {"Star", ShopCategory::Star},
    {"Drill", ShopCategory::Drill}, {"Diamond", ShopCategory::Diamond},
};

// Follows BuildShop with the event versions of the tabs, and ShopSubTabs serves both because the
// event view derives from UITabShopView. The free event packages are created first and so stand
// above the paid ones.
UITabShopView* BuildEventShop(Transform* holder) {
    auto* view = Screen<UITabEventShopView>(holder, 0, true);
    Transform* screen = view->transform();

    auto* package = ShopPage<UI::UIShopTabEventPackage>(screen, "Package");
    package->eventFree =
        Ref(ShopPanel<UI::UIShopCategoryPackageEventFree>(PageContent(package), "EventFree", SHOP_PACKAGE, 1));
    package->package = Ref(ShopPanel<UI::UIShopCategoryPackage>(PageContent(package), "Package", SHOP_PACKAGE, 1));

    auto* hire = ShopPage<UI::UIShopTabEventHire>(screen, "Hire");
    hire->gacha = Ref(GachaPanel(PageContent(hire)));
    hire->managerDaily = Ref(DailyPanel(PageContent(hire)));

    auto* asset = ShopPage<UI::UIShopTabEventAsset>(screen, "Asset");
    // Each panel is stored together with its category, so it is found by that and not by its
    // position.
    for (const EventAssetRow& row : EVENT_ASSETS)
        asset->categories.emplace_back(
            row.category, Ref(ShopPanel<UI::UIShopCategoryAsset>(PageContent(asset), row.name, SHOP_SLOT, 3)));

    UI::UIShopTab* const tabs[] = {package, hire, asset};
    ShopSubTabs(view, screen, tabs);
    return view;
}

}  // namespace

// Fills all five entries before any is used, and position i is stored as root.tabViews[i], which
// must match the order of the tabs in BuildNavigation. Tab 3 is the town only in the main lobby;
// the event lobby gets a plain screen there, and tab 4 is plain in both.
void BuildTabViews(UIRootLobby& root, Transform* holder, bool isEvent) {
    UITabView* views[UIRootLobby::TAB_COUNT] = {};
    views[0] = isEvent ? BuildEventShop(holder) : BuildShop(holder);
    // The two builders return different classes, and a conditional expression needs one common
    // type, so one side is cast to the base and the other converts to it. The shop and town lines
    // need no cast, since one type there already fits both sides.
    views[1] = isEvent ? static_cast<UITabView*>(BuildEventManager(holder)) : BuildManager(holder);
    views[2] = isEvent ? static_cast<UITabView*>(BuildEventFactory(holder)) : BuildFactory(holder);
    views[3] = isEvent ? BuildPlain(holder, 3) : BuildTown(holder);
    views[4] = BuildPlain(holder, 4);
    // The factory tab's place is where the lobby's camera stands; the others lie to its sides.
    GameObject* places = GameObject::Create("TabPlaces");
    for (int i = 0; i < UIRootLobby::TAB_COUNT; ++i) {
        GameObject* place = GameObject::Create("TabPlace" + std::to_string(i), places->transform());
        // Index 2 gives x = 0, so the places lie at -2, -1, 0, 1 and 2 times TAB_SPACING. These
        // are plain world objects outside the canvas, and each view keeps a reference to its own.
        place->transform()->position(platform::Vector3(static_cast<float>(i - 2) * TAB_SPACING, 0.0f, 0.0f));
        views[i]->worldPlace = Ref(place->transform());
        root.tabViews[static_cast<size_t>(i)] = Ref(views[i]);
    }
}

}  // namespace LobbyTabTemplates
