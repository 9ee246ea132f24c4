/*
 * Keeps a registry of named canvases and runs the windows on each of them. Open turns an id into a
 * window row, OpenManual gets an instance from the pool or a prefab, and OpenObject sets it up,
 * raises the events and registers it. Close undoes this through CloseObject, then pools or
 * destroys the object. The list _opened, the by-name _openedInstances and the two counters
 * describe the same windows, so RegisterOpened and UnregisterOpened change them together.
 * Listeners and window callbacks may destroy a window, which is why weak references are tested
 * again after such calls.
 */
#include "ui/window/UICanvas.h"

#include <algorithm>
#include <set>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Window/UIWorldCamera.h"
#include "core/Tools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIMaterials.h"
#include "ui/window/GameManEvents.h"
#include "ui/window/UIDef.h"

namespace {

using CanvasMap = std::map<std::string, platform::WeakRef<UICanvas>, std::less<>>;

// The serial tells which engine the map was filled under; Canvases empties the map when the serial
// no longer matches.
struct CanvasRegistry {
    uint64_t engine = 0;
    CanvasMap canvasMap;
};

CanvasRegistry& CanvasStorage() {
    static CanvasRegistry registry;
    return registry;
}

// The canvases of the current engine; a new engine finds none.
CanvasMap& Canvases() {
    // The static initialiser enrols the registry once, on first use. Its callbacks go to
    // CanvasStorage directly and so do not ask for the current engine.
    static const bool enrolled = [] {
        platform::StaticRegistries::Enrol(
            "UICanvas canvases", [] { CanvasStorage().canvasMap.clear(); },
            [] { return CanvasStorage().canvasMap.empty(); });
        return true;
    }();
    (void)enrolled;
    CanvasRegistry& registry = CanvasStorage();
    const uint64_t serial = platform::Engine::Get().serial();
    if (registry.engine != serial) {
        registry.canvasMap.clear();
        registry.engine = serial;
    }
    return registry.canvasMap;
}

// The live canvases, in name order, taken before anything they do can change the registry.
std::vector<platform::WeakRef<UICanvas>> LiveCanvases() {
    std::vector<platform::WeakRef<UICanvas>> out;
    for (const auto& [name, canvas] : Canvases()) {
        if (canvas) out.push_back(canvas);
    }
    return out;
}

// Dead references are dropped along with the window, so each removal also tidies the list.
template <class List>
void Erase(List& list, const UIObject* window) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [window](const auto& each) { return !each || each.get() == window; }),
               list.end());
}

// Callers pass a non-null window; null would match an entry whose window is gone.
bool Contains(const std::vector<platform::WeakRef<UIObject>>& list, const UIObject* window) {
    return std::any_of(list.begin(), list.end(), [window](const auto& each) { return each.get() == window; });
}

}  // namespace

UICanvas* UIInfo::uiCanvas() const { return canvas.empty() ? nullptr : UICanvas::Get(canvas); }

// --- the registry ---

UICanvas* UICanvas::Get(std::string_view canvasName) {
    CanvasMap& map = Canvases();
    // The map's transparent comparator lets a string_view be looked up without building a string.
    // A registered canvas that has died gives null, like an unknown name.
    const auto it = map.find(canvasName);
    return it == map.end() ? nullptr : it->second.get();
}

// The first live canvas keeps the name; an entry whose canvas has died is replaced.
void UICanvas::AddCanvas(UICanvas* canvas) {
    if (!platform::IsAlive(canvas)) return;
    CanvasMap& map = Canvases();
    const std::string& name = canvas->gameObject()->name();
    const auto it = map.find(name);
    if (it != map.end() && it->second) {
        LogEx::W(Log::to, "canvasMap Already Has Canvas -  {0}", name);
        return;
    }
    map[name] = canvas;
}

// Searches by pointer and not by name, so a canvas can remove only its own entry, even if its
// object has been renamed.
void UICanvas::RemoveCanvas(UICanvas* canvas) {
    if (canvas == nullptr) return;
    CanvasMap& map = Canvases();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it->second.get() == canvas) {
            map.erase(it);
            return;
        }
    }
}

void UICanvas::CloseAllCanvases(bool exceptConst) {
    for (const auto& canvas : LiveCanvases()) {
        // Tested again, since closing windows on one canvas may destroy another in the snapshot.
        if (canvas) canvas->CloseAll(exceptConst);
    }
}

void UICanvas::SetInteractable(std::string_view canvasName, bool isOn) {
    UICanvas* canvas = Get(canvasName);
    if (canvas != nullptr && canvas->canvasGroup) canvas->canvasGroup->interactable(isOn);
}

bool UICanvas::GetInteractable(std::string_view canvasName) {
    const UICanvas* canvas = Get(canvasName);
    return canvas != nullptr && canvas->canvasGroup && canvas->canvasGroup->interactable();
}

void UICanvas::SetInteractable(bool isOn, const std::vector<std::string>& except) {
    for (const auto& canvas : LiveCanvases()) {
        const std::string& name = canvas->gameObject()->name();
        if (std::find(except.begin(), except.end(), name) != except.end()) continue;
        if (canvas->canvasGroup) canvas->canvasGroup->interactable(isOn);
    }
}

// The search starts at the node itself, so a window's own transform gives that window.
UIObject* UICanvas::FindParent(platform::Transform* node) {
    for (platform::Transform* t = node; t != nullptr; t = t->parent()) {
        if (auto* window = t->gameObject()->GetComponent<UIObject>()) return window;
    }
    return nullptr;
}

UICanvas* UICanvas::FindCanvas(platform::Transform* node) {
    for (platform::Transform* t = node; t != nullptr; t = t->parent()) {
        if (auto* canvas = t->gameObject()->GetComponent<UICanvas>()) return canvas;
    }
    return nullptr;
}

UICanvas* UICanvas::FindCanvas(platform::Component* component) {
    if (!platform::IsAlive(component)) return nullptr;
    // A window answers with the canvas it was opened on, whatever its place in the hierarchy.
    // CloseObject resets that reference, so a closed window gives null.
    if (auto* window = dynamic_cast<UIObject*>(component)) return window->uiCanvas.get();
    return FindCanvas(component->transform());
}

platform::Vector3 UICanvas::ScreenToUIWorldPos(platform::RectTransform* rect, const platform::Vector3& screenPos) {
    if (rect == nullptr) return screenPos;
    // The screen point in the rectangle's plane as the UI camera sees it; screen pixels where there is none.
    platform::Vector3 world = screenPos;
    if (const platform::Camera* cam = Tessary::Window::UIWorldCamera::cam()) {
        world = cam->ScreenToWorldPoint(platform::Vector3(screenPos.x, screenPos.y, 0.0f));
    }
    platform::Vector3 local = rect->InverseTransformPoint(world);
    // Zeroing z in the rectangle's own space puts the point on its plane, even when the rectangle
    // is rotated.
    local.z = 0.0f;
    return rect->TransformPoint(local);
}

// An object is held at most once per name; a second entry would let two openings receive the same
// instance.
void UICanvas::PushPool(Pool& pool, const std::string& name, platform::GameObject* object) {
    if (object == nullptr) return;
    auto& idle = pool[name];
    if (std::none_of(idle.begin(), idle.end(), [object](const auto& each) { return each.get() == object; })) {
        idle.emplace_back(object);
    }
}

void UICanvas::PushPool(Pool& pool, UIObject* window) {
    if (window != nullptr) PushPool(pool, window->uiName, window->gameObject());
}

// Takes the most recently returned instance first and removes it from the idle list.
platform::GameObject* UICanvas::PopPool(Pool& pool, std::string_view name) {
    const auto it = pool.find(name);
    if (it == pool.end()) return nullptr;
    auto& idle = it->second;
    while (!idle.empty()) {
        platform::WeakRef<platform::GameObject> object = idle.back();
        idle.pop_back();
        if (object) return object.get();  // a destroyed idle instance is skipped
    }
    return nullptr;
}

const platform::Material* UICanvas::matGrayScaledSprite() { return UI::UIMaterials::GrayScaledSprite(); }

// --- lifecycle ---

void UICanvas::Awake() {
    const std::string& name = gameObject()->name();
    if (UICanvas* kept = Get(name); kept != nullptr && kept != this) {
        // A second canvas of a name goes; the one that keeps the name keeps its registration.
        platform::Object::Destroy(gameObject());
        return;
    }
    AddCanvas(this);
    // References that are already set are kept; only empty ones are looked up on the object.
    if (!canvasGroup) canvasGroup = GetComponent<platform::CanvasGroup>();
    if (!rt) rt = GetComponent<platform::RectTransform>();
    if (!canvas) canvas = GetComponent<platform::Canvas>();
    if (dontDestroyOnLoad) platform::Object::DontDestroyOnLoad(gameObject());
    OnAwake();
}

void UICanvas::OnAwake() {
    // The handlers hold the canvas weakly, so an event arriving after it is gone does nothing.
    // Each slot of _sceneHandlers belongs to one event, and OnDestroy must remove them in the same
    // pairing.
    platform::WeakRef<UICanvas> self = this;
    _sceneHandlers[0] = GameManEvents::onSceneChange().Add([self](SceneType prev, SceneType next) {
        if (self) self->OnSceneChange(prev, next);
    });
    _sceneHandlers[1] = GameManEvents::onSceneLoaded().Add([self](SceneType prev, SceneType loaded) {
        if (self) self->OnSceneLoaded(prev, loaded);
    });
    _sceneHandlers[2] = GameManEvents::onSceneUnloaded().Add([self](SceneType unloaded, SceneType next) {
        if (self) self->OnSceneUnloaded(unloaded, next);
    });
    _subscribed = true;
}

void UICanvas::Start() { SortingLayerCanvas::Start(); }

void UICanvas::OnDestroy() {
    if (dontDestroyOnLoad) return;
    // A duplicate turned away in Awake finds the kept canvas under its name and stops here, since
    // it has no subscription or registration of its own to undo.
    if (Get(gameObject()->name()) != this) return;
    if (_subscribed) {
        GameManEvents::onSceneChange().Remove(_sceneHandlers[0]);
        GameManEvents::onSceneLoaded().Remove(_sceneHandlers[1]);
        GameManEvents::onSceneUnloaded().Remove(_sceneHandlers[2]);
        _subscribed = false;
    }
    RemoveCanvas(this);
}

void UICanvas::OnSceneChange(SceneType prev, SceneType next) {
    (void)prev;
    (void)next;
}

void UICanvas::OnSceneLoaded(SceneType prev, SceneType loaded) {
    (void)prev;
    (void)loaded;
}

void UICanvas::OnSceneUnloaded(SceneType unloaded, SceneType next) {
    (void)unloaded;
    (void)next;
}

// --- opening ---

UIObject* UICanvas::Open(UIID id, UIObject::ParamPtr param) {
    const UIInfo* info = UIDef::Get(id);
    if (info == nullptr) {
        LogEx::E(Log::UI, "No window row for id {0}", static_cast<int>(id));
        // The parameter is consumed on failure too, so a caller never gets it back.
        if (param) UIObject::DelParam(std::move(param));
        return nullptr;
    }
    return OpenManual(std::move(param), info);
}

// Looks only at this canvas. An already open window gives null and not the existing instance,
// while an id without a name goes on to Open.
UIObject* UICanvas::OpenOnce(UIID id, UIObject::ParamPtr param) {
    const auto name = UIDef::GetName(id);
    if (name && IsOpened(*name)) {
        if (param) UIObject::DelParam(std::move(param));
        return nullptr;
    }
    return Open(id, std::move(param));
}

namespace {

platform::Routine OpenAfter(platform::WeakRef<UICanvas> canvas, UIID id, std::shared_ptr<UIObject::ParamPtr> param,
                            float interval, std::function<void(UIObject*)> onOpen) {
    // An interval of about 0 still yields once, so the opening waits for a later resume; 0.5 waits
    // half a second.
    if (std::abs(interval) <= 1e-5f) {
        co_yield nullptr;
    } else {
        const platform::WaitForSeconds wait(interval);
        co_yield wait;
    }
    // If the canvas went away during the wait, nothing opens and onOpen is not called.
    if (!canvas) co_return;
    UIObject* window = canvas->OpenManual(std::move(*param), UIDef::Get(id));
    // The callback also runs after a failed opening, with null.
    if (onOpen) onOpen(window);
}

}  // namespace

void UICanvas::OpenInterval(UIID id, UIObject::ParamPtr param, float interval, std::function<void(UIObject*)> onOpen) {
    // The holder keeps the parameter alive until the coroutine moves it into OpenManual.
    auto held = std::make_shared<UIObject::ParamPtr>(std::move(param));
    (void)StartCoroutine(OpenAfter(this, id, held, interval, std::move(onOpen)));
}

UIObject* UICanvas::OpenManual(UIObject::ParamPtr param, const UIInfo* info) {
    if (info == nullptr) {
        LogEx::E(Log::UI, "OpenManual without a window row");
        if (param) UIObject::DelParam(std::move(param));
        return nullptr;
    }
    // From here the row supplies everything: resource names the template and the pool, pooling
    // decides what Close does with the instance, and option steers OpenObject.
    UIObject* window = OpenInstance(info->resource, info->pooling);
    if (window == nullptr) {
        if (param) UIObject::DelParam(std::move(param));
        return nullptr;
    }
    platform::WeakRef<UIObject> alive = window;
    OpenObject(window, std::move(param), info->option);
    // The window may have been destroyed by its own callbacks or a listener, so it must not be
    // touched without this test.
    if (!alive) return nullptr;
    // A row with an order pins the window above ordinary ones; CloseObject removes the pin through
    // UnregisterOpened.
    if (info->order) SetAlwaysOnTop(window->gameObject(), true, *info->order);
    return window;
}

// Returns null if the window is destroyed at some point on the way. The parameter belongs to the
// window from the moment it is stored in _param, and OnOpen receives only a raw pointer to it.
UIObject* UICanvas::OpenObject(UIObject* window, UIObject::ParamPtr param, UIOpt option) {
    if (!platform::IsAlive(window)) {
        if (param) UIObject::DelParam(std::move(param));
        return nullptr;
    }
    platform::WeakRef<UIObject> alive = window;
    // HideBack marks a view: opening one hides the other windows, raises the view events and
    // counts in openedViewCount.
    const bool view = UIOptEx::IsVal(option, UIOpt::HideBack);
    onOpenUI.Invoke(window);
    if (!alive) return nullptr;
    window->__InitUI(this, option);
    if (view) {
        onOpenView.Invoke(window);
        if (!alive) return nullptr;
        HideAllOpened(window);
    }
    BringToFront(window);
    if (window->_param) UIObject::DelParam(std::move(window->_param));  // opened again without a close
    window->_param = std::move(param);
    window->OnOpen(window->_param.get());
    if (!alive) return nullptr;
    if (UIOptEx::IsVal(option, UIOpt::PopAni)) window->PlayOpenAni();
    // Must come before RegisterOpened: the layer is derived from the last opened window, which
    // would otherwise be this one.
    if (!UIOptEx::IsVal(option, UIOpt::FixedLayer)) AdjustSortingLayer(window);
    // Registration follows OnOpen, so a newly opened window is not yet in the list or the counters
    // while its OnOpen runs.
    RegisterOpened(window);
    onOpenedUI.Invoke(window);
    if (view && alive) onOpenedView.Invoke(window);
    if (alive) window->OnOpenComplete();
    return alive.get();
}

// Tries the pool first and clones the prefab only when no idle instance is left. Returns null if
// the template is missing, carries no window, or the window dies on activation.
UIObject* UICanvas::OpenInstance(const std::string& name, bool isPooling) {
    platform::GameObject* object = isPooling ? PopPool(_pool, name) : nullptr;
    if (object == nullptr) {
        const platform::Prefab* prefab = LoadPrefab(name, isPooling);
        if (prefab == nullptr) return nullptr;
        object = platform::Object::Instantiate(*prefab, transform());
        if (object == nullptr) return nullptr;
        object->name(name);
        object->layer(gameObject()->layer());
    }
    auto* window = object->GetComponent<UIObject>();
    if (window == nullptr) {
        LogEx::E(Log::UI, "Window template {0} carries no window", name);
        platform::Object::Destroy(object);
        return nullptr;
    }
    // The name and pooling flag are handed over before activation, because SetActive can run the
    // window's own code.
    window->__InitInstance(name, isPooling);
    object->SetActive(true);
    return platform::IsAlive(window) ? window : nullptr;
}

// --- closing ---

void UICanvas::Close(UIObject* window) {
    if (!platform::IsAlive(window)) return;
    platform::WeakRef<UIObject> alive = window;
    // A false result means the window was already closed, not registered here or destroyed on the
    // way, so its object is left alone.
    if (!CloseObject(window) || !alive) return;
    if (window->pooling) {
        CloseInstance(window);
    } else {
        platform::Object::Destroy(window->gameObject());
    }
}

// Ends the window's opened state but leaves its object to the caller. The result is true only when
// the whole sequence ran.
bool UICanvas::CloseObject(UIObject* window) {
    if (!platform::IsAlive(window) || window->isClosed) return false;
    platform::WeakRef<UIObject> alive = window;
    const bool view = UIOptEx::IsVal(window->uiOpt, UIOpt::HideBack);
    onCloseUI.Invoke(window);
    if (view && alive) onCloseView.Invoke(window);
    // A listener may already have closed the window in a nested call. It is then no longer in
    // _opened, and stopping here keeps OnClose from running twice.
    if (!alive || !Contains(_opened, window)) return false;

    window->closingInProgress = true;
    window->OnClose();
    if (!alive) return false;
    // Released only after OnClose, which may still read it.
    if (window->_param) UIObject::DelParam(std::move(window->_param));
    // Iterates over a copy, since closing a linked window may change _linked.
    const auto linked = window->_linked;
    for (const auto& each : linked) {
        // Linked windows that are already closed, or open on another canvas, are left as they are.
        if (each && each->IsOpened() && each->uiCanvas.get() == this) Close(each.get());
    }
    if (!alive) return false;
    window->_linked.clear();
    window->onCloseOnce.Invoke(window->uiName.c_str());
    if (!alive) return false;
    // The listeners serve a single closing; without this, a pooled instance would call them again
    // the next time it closes.
    window->onCloseOnce.RemoveAllListeners();
    window->ReleaseHidden();
    window->closingInProgress = false;
    window->isClosed = true;
    window->uiCanvas.reset();

    // uiOpt must still hold the opening's options here, because UnregisterOpened reads HideBack
    // from it to correct the view counter.
    UnregisterOpened(window);
    onClosedUI.Invoke(window);
    if (view && alive) onClosedView.Invoke(window);
    // Still true if a closed-event listener destroyed the window, which is why Close tests its
    // weak reference as well.
    return true;
}

// Switches the object off before it becomes available to PopPool; OpenInstance switches it on
// again.
void UICanvas::CloseInstance(UIObject* window) {
    if (!platform::IsAlive(window)) return;
    window->gameObject()->SetActive(false);
    PushPool(_pool, window);
}

void UICanvas::CloseAll(bool exceptConst) {
    // Newest first, until only spared windows (or ones that refused to close) are left.
    std::set<const UIObject*> left;
    // The search restarts from the newest window after each close, because Close can change
    // _opened. With A, B and C opened in that order and B constant, exceptConst closes C, then A,
    // and leaves B.
    while (true) {
        UIObject* next = nullptr;
        for (auto it = _opened.rbegin(); it != _opened.rend(); ++it) {
            UIObject* each = it->get();
            if (each == nullptr || left.contains(each)) continue;
            if (exceptConst && UIOptEx::IsVal(each->uiOpt, UIOpt::Const)) continue;
            next = each;
            break;
        }
        if (next == nullptr) return;
        // Recorded before closing, so a window that stays open is not tried again and the loop
        // ends.
        left.insert(next);
        Close(next);
    }
}

void UICanvas::CloseAll(UIID id) {
    const auto name = UIDef::GetName(id);
    if (!name) return;
    const auto* list = GetOpenedInstances(*name);
    if (list == nullptr) return;
    // Copied, because each close edits the list, and the last one erases it from the map.
    auto windows = *list;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it) Close(it->get());
    }
}

// Runs before the view is registered. Constant windows and those already inactive are skipped, so
// a window hidden by an earlier view is not recorded a second time for this one.
void UICanvas::HideAllOpened(UIObject* view) {
    if (!platform::IsAlive(view)) return;
    // OnHide may open or close windows, so the loop walks a copy.
    const auto windows = _opened;
    for (const auto& each : windows) {
        if (!each || each.get() == view) continue;
        if (!each->gameObject()->activeInHierarchy() || UIOptEx::IsVal(each->uiOpt, UIOpt::Const)) continue;
        each->OnHide();
        if (!each) continue;
        each->gameObject()->SetActive(false);
        // The view remembers what it hid; CloseObject later calls ReleaseHidden on it.
        if (view) view->AddHidden(each.get());
    }
}

// --- stacking ---

void UICanvas::BringToFront(UIObject* window) {
    if (platform::IsAlive(window)) BringToFront(window->gameObject());
}

void UICanvas::BringToFront(platform::GameObject* object) {
    if (!platform::IsAlive(object)) return;
    object->transform()->SetAsLastSibling();
    // Raising an ordinary object would cover the pinned ones, so they are raised again after it.
    ReorderAlwaysOnTops();
}

void UICanvas::SetAlwaysOnTop(UIObject* window, bool isOn, int order) {
    if (platform::IsAlive(window)) SetAlwaysOnTop(window->gameObject(), isOn, order);
}

// Pinning an object that is already pinned keeps its first order and only restacks; unpinning one
// that is not pinned likewise only restacks.
void UICanvas::SetAlwaysOnTop(platform::GameObject* object, bool isOn, int order) {
    if (object == nullptr) return;
    const auto it = std::find_if(_alwaysOnTop.begin(), _alwaysOnTop.end(),
                                 [object](const auto& each) { return each.first.get() == object; });
    if (isOn && it == _alwaysOnTop.end()) {
        _alwaysOnTop.emplace_back(object, order);
    } else if (!isOn && it != _alwaysOnTop.end()) {
        _alwaysOnTop.erase(it);
    }
    ReorderAlwaysOnTops();
}

void UICanvas::ReorderAlwaysOnTops() {
    std::erase_if(_alwaysOnTop, [](const auto& each) { return !each.first; });
    if (_alwaysOnTop.empty()) return;
    // Sorts a copy, so _alwaysOnTop stays in pinning order. Orders 1, 3, 2 are raised as 3, 2, 1,
    // leaving 1 on top; among equal orders the stable sort leaves the one pinned last on top.
    auto sorted = _alwaysOnTop;
    // Largest order first, each made the last sibling in turn, so the smallest order ends on top.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [object, order] : sorted) {
        if (object) object->transform()->SetAsLastSibling();
    }
}

void UICanvas::AdjustSortingLayer(UIObject* window) {
    if (!platform::IsAlive(window)) return;
    // With no window open, the canvas's own layer is the base.
    const UIObject* newest = GetLastOpened();
    const std::string& base = newest != nullptr ? newest->sortingLayerName() : sortingLayerName();
    window->SetSortingLayer(GetSortingLayerName(base, 1), true);
}

void UICanvas::RegisterOpened(UIObject* window) {
    if (!platform::IsAlive(window)) return;
    // New windows go to the end, the order on which GetLastOpened and CloseAll depend.
    _opened.emplace_back(window);
    AddOpenedInstance(window);
    ++openedCount;
    if (UIOptEx::IsVal(window->uiOpt, UIOpt::HideBack)) ++openedViewCount;
}

void UICanvas::UnregisterOpened(UIObject* window) {
    if (window == nullptr) return;
    // The pin goes with the closing, so a pooled instance does not come back pinned.
    std::erase_if(_alwaysOnTop,
                  [window](const auto& each) { return !each.first || each.first.get() == window->gameObject(); });
    // Read before the erase, so the counters drop only for a window that was really listed; a
    // second call leaves them unchanged.
    const bool was = Contains(_opened, window);
    Erase(_opened, window);
    RemoveOpenedInstance(window);
    if (!was) return;
    --openedCount;
    if (UIOptEx::IsVal(window->uiOpt, UIOpt::HideBack)) --openedViewCount;
}

void UICanvas::AddOpenedInstance(UIObject* window) {
    if (window != nullptr) _openedInstances[window->uiName].emplace_back(window);
}

void UICanvas::RemoveOpenedInstance(UIObject* window) {
    if (window == nullptr) return;
    const auto it = _openedInstances.find(window->uiName);
    if (it == _openedInstances.end()) return;
    Erase(it->second, window);
    // Names with no open window have no entry, so GetOpenedInstances gives null for them.
    if (it->second.empty()) _openedInstances.erase(it);
}

// --- queries ---

bool UICanvas::IsOpened(const UIObject* window) const { return window != nullptr && Contains(_opened, window); }

bool UICanvas::IsOpened(std::string_view name) const { return GetLastOpened(name) != nullptr; }

bool UICanvas::IsOpened(UIID id) const { return GetLastOpened(id) != nullptr; }

// The result points into the live map: it can hold dead references and becomes invalid when the
// name's last window closes. Copy it before closing anything, as CloseAll does.
const std::vector<platform::WeakRef<UIObject>>* UICanvas::GetOpenedInstances(std::string_view name) const {
    const auto it = _openedInstances.find(name);
    return it == _openedInstances.end() ? nullptr : &it->second;
}

const std::vector<platform::WeakRef<UIObject>>* UICanvas::GetOpenedList(std::string_view name) const {
    return GetOpenedInstances(name);
}

const std::vector<platform::WeakRef<UIObject>>* UICanvas::GetOpenedList(UIID id) const {
    const auto name = UIDef::GetName(id);
    return name ? GetOpenedInstances(*name) : nullptr;
}

// Walks back past windows that were destroyed without being closed.
UIObject* UICanvas::GetLastOpened() const {
    for (auto it = _opened.rbegin(); it != _opened.rend(); ++it) {
        if (*it) return it->get();
    }
    return nullptr;
}

UIObject* UICanvas::GetLastOpened(std::string_view name) const {
    const auto* list = GetOpenedInstances(name);
    if (list == nullptr) return nullptr;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        if (*it) return it->get();
    }
    return nullptr;
}

UIObject* UICanvas::GetLastOpened(UIID id) const {
    const auto name = UIDef::GetName(id);
    return name ? GetLastOpened(*name) : nullptr;
}

UIObject* UICanvas::GetOpenedLast(UIID id) const { return GetLastOpened(id); }

// A snapshot in opening order, without dead entries; the raw pointers are good only until a window
// is destroyed.
std::vector<UIObject*> UICanvas::opened() const {
    std::vector<UIObject*> out;
    for (const auto& each : _opened) {
        if (each) out.push_back(each.get());
    }
    return out;
}

// --- instances and templates ---

bool UICanvas::IsInPool(std::string_view name, const platform::GameObject* object) const {
    const auto it = _pool.find(name);
    if (it == _pool.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [object](const auto& each) { return each.get() == object; });
}

// Stays true once a name has been pooled, even when its instances are all in use, because PopPool
// leaves the empty list in place.
bool UICanvas::HasPool(std::string_view name) const { return _pool.find(name) != _pool.end(); }

// A given object is pooled itself and nothing is loaded; otherwise a new instance is made and its
// prefab kept.
void UICanvas::PreloadToPool(const std::string& name, platform::GameObject* templateObject) {
    if (templateObject != nullptr) {
        templateObject->SetActive(false);
        PushPool(_pool, name, templateObject);
        return;
    }
    platform::GameObject* object = NewInstance(name, true);
    if (object == nullptr) return;
    // NewInstance returns an active object, but idle ones must stay hidden.
    object->SetActive(false);
    PushPool(_pool, name, object);
}

// LoadPrefab looks here first, so an added prefab takes precedence over the resource of that name.
// Only the pointer is stored, so the prefab must stay alive.
void UICanvas::AddPrefab(const std::string& name, const platform::Prefab* prefab) {
    if (prefab != nullptr) _prefab[name] = prefab;
}

// Always clones: unlike OpenInstance, it neither takes from the pool nor sets up the window
// component.
platform::GameObject* UICanvas::NewInstance(const std::string& name, bool keepPrefab) {
    const platform::Prefab* prefab = LoadPrefab(name, keepPrefab);
    if (prefab == nullptr) return nullptr;
    platform::GameObject* object = platform::Object::Instantiate(*prefab, transform());
    if (object == nullptr) return nullptr;
    object->name(name);
    object->SetActive(true);
    return object;
}

const platform::Prefab* UICanvas::LoadPrefab(const std::string& name, bool keepPrefab) {
    if (const auto it = _prefab.find(name); it != _prefab.end()) return it->second;
    const platform::Prefab* prefab = platform::Resources::Load<platform::Prefab>(std::string(RESOURCE_PATH) + name);
    if (prefab == nullptr) {
        LogEx::E(Log::UI, "Window template missing: {0}{1}", RESOURCE_PATH, name);
        return nullptr;
    }
    // Without keepPrefab the next request goes through Resources again.
    if (keepPrefab) _prefab[name] = prefab;
    return prefab;
}

platform::Transform* UICanvas::FindUI(std::string_view path) const { return transform()->Find(path); }

// --- coordinates ---

platform::Camera* UICanvas::worldCamera() const { return canvas ? canvas->worldCamera() : nullptr; }

platform::Vector3 UICanvas::WorldToScreenPos(const platform::Camera* cam, const platform::Vector3& worldPos) const {
    // Without a source camera the position is returned unconverted.
    if (cam == nullptr) return worldPos;
    const platform::Vector3 viewport = cam->WorldToViewportPoint(worldPos);
    // A viewport point of (0.5, 0.25) on a 1920 by 1080 overlay screen becomes (960, 270).
    if (const platform::Camera* own = worldCamera()) return own->ViewportToScreenPoint(viewport);
    // An overlay canvas stands over the logical screen: viewport fractions of it.
    return platform::Vector3(viewport.x * static_cast<float>(platform::Screen::width()),
                             viewport.y * static_cast<float>(platform::Screen::height()), viewport.z);
}

platform::Vector3 UICanvas::ScreenToViewport(const platform::Camera* cam, const platform::Vector3& screenPos) const {
    (void)cam;
    // The incoming z is dropped; the result carries no depth on the overlay path.
    const platform::Vector3 flat(screenPos.x, screenPos.y, 0.0f);
    if (const platform::Camera* own = worldCamera()) return own->ScreenToViewportPoint(flat);
    return platform::Vector3(flat.x / static_cast<float>(platform::Screen::width()),
                             flat.y / static_cast<float>(platform::Screen::height()), 0.0f);
}

platform::Vector3 UICanvas::ScreenToWorldPos(const platform::Camera* cam, const platform::Vector3& screenPos,
                                             float z) const {
    const platform::Vector3 viewport = ScreenToViewport(cam, screenPos);
    // Without a camera the screen pixels are returned with the requested z.
    if (cam == nullptr) return platform::Vector3(screenPos.x, screenPos.y, z);
    // z goes in as the viewport point's depth, the distance from the camera at which the world
    // point lies.
    return cam->ViewportToWorldPoint(platform::Vector3(viewport.x, viewport.y, z));
}

void UICanvas::CalcPosOnScreen(const platform::RectTransform* rect, std::array<platform::Vector3, 4>& corners) const {
    // The caller's corners keep their old values when there is no rectangle.
    if (rect == nullptr) return;
    if (const platform::Camera* own = worldCamera()) {
        Tools::CalcCornerOnScreen(own, rect, corners, 1.0f);
        return;
    }
    corners = rect->GetWorldCorners();  // an overlay canvas's world corners are screen pixels
}
