/*
 * Carries a window through opening, hiding and closing on its canvas, and keeps the pools its
 * parameters come from. __InitUI ties the window to a canvas and resets its closing flags; Close
 * later hands the window back to that canvas, and OnOpen and OnClose tell the listeners.
 * Parameters made by NewParam come back through DelParam to pools keyed by their concrete type and
 * shared by all windows. Hidden and linked windows are held weakly, so one destroyed in the
 * meantime reads as none.
 */
#include "ui/window/UIObject.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/engine/Transform.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "ui/window/Blind.h"
#include "ui/window/UICanvas.h"

namespace {

struct ParamPools {
    // Serial of the engine the pools were filled under; Pools() drops them when it no longer
    // matches.
    uint64_t engine = 0;
    std::map<std::type_index, Tessary::Window::ObjectPoolN> pools;
};

// The enrolled callbacks reach the pools through here and not through Pools(), so clearing or
// checking them never asks for the current engine.
ParamPools& UIObjectStorage() {
    static ParamPools pools;
    return pools;
}

// The parameter pools of the current engine; a new engine starts with none.
std::map<std::type_index, Tessary::Window::ObjectPoolN>& Pools() {
    static const bool enrolled = [] {
        platform::StaticRegistries::Enrol(
            "UIObject parameter pools", [] { UIObjectStorage().pools.clear(); },
            [] { return UIObjectStorage().pools.empty(); });
        return true;
    }();
    (void)enrolled;
    ParamPools& state = UIObjectStorage();
    const uint64_t serial = platform::Engine::Get().serial();
    if (state.engine != serial) {
        state.pools.clear();
        state.engine = serial;
    }
    return state.pools;
}

UIObject::ParamPtr AsParam(std::unique_ptr<Tessary::Window::IPoolObject> object) {
    // Ownership moves only once the cast has succeeded; after a failed cast the unique_ptr still
    // destroys the object.
    auto* param = dynamic_cast<UIObject::IParam*>(object.get());
    if (param == nullptr) return nullptr;
    (void)object.release();
    return UIObject::ParamPtr(param);
}

// Back-out easing with the given overshoot.
float OutBack(float t, float overshoot) {
    // With overshoot 2, t = 0 gives 0, t = 0.5 gives 0.25 * 0.5 + 1 = 1.125 and t = 1 gives 1, so
    // the value passes its end and settles back.
    const float u = t - 1.0f;
    return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
}

// Holds the window weakly, as it may be destroyed or closed by other means during the wait.
platform::Routine CloseAfter(platform::WeakRef<UIObject> window, float delay) {
    if (std::abs(delay) <= 1e-5f) {
        co_yield nullptr;
    } else {
        const platform::WaitForSeconds wait(delay);
        co_yield wait;
    }
    if (window && window->IsOpened()) window->Close();
}

}  // namespace

UIObject::ParamPtr UIObject::NewParam(std::type_index type, Tessary::Window::ObjectPoolN::Factory factory) {
    auto& pools = Pools();
    if (const auto it = pools.find(type); it != pools.end()) return AsParam(it->second.Get());
    // The first object of a type is made directly, because only an instance can tell its
    // PoolAmount. It counts towards that amount: for 3, the pool is made with 2 spares and this
    // one is the third.
    ParamPtr made = AsParam(factory());
    if (!made) return nullptr;
    const int amount = made->PoolAmount();
    if (amount > 0) pools.emplace(type, Tessary::Window::ObjectPoolN(type, std::move(factory), amount, amount - 1));
    return made;
}

void UIObject::DelParam(ParamPtr param) {
    if (!param) return;
    param->Clear();
    if (param->PoolAmount() <= 0) return;  // a plain parameter is not kept
    auto& pools = Pools();
    // typeid on a reference to a polymorphic object gives its derived type, which is the key
    // NewParam<T> used.
    const IParam& held = *param;
    const std::type_index type = typeid(held);
    // A type without a pool, such as one whose pool went with an earlier engine, has its parameter
    // destroyed on return.
    if (const auto it = pools.find(type); it != pools.end()) it->second.Put(std::move(param));
}

int UIObject::ParamPoolCount(std::type_index type) {
    auto& pools = Pools();
    const auto it = pools.find(type);
    return it == pools.end() ? -1 : static_cast<int>(it->second.Count());
}

void UIObject::Awake() {
    if (!rt) rt = GetComponent<platform::RectTransform>();
    if (!canvas) canvas = GetComponent<platform::Canvas>();
    OnAwake();
}

bool UIObject::IsOpened() const { return uiCanvas && uiCanvas->IsOpened(this); }

void UIObject::AddHidden(UIObject* window) {
    if (window == nullptr) return;
    // Listed once however often it is added, so ReleaseHidden does not call OnUnhide twice for it.
    if (std::none_of(_hidden.begin(), _hidden.end(), [window](const auto& each) { return each.get() == window; })) {
        _hidden.emplace_back(window);
    }
}

void UIObject::ReleaseHidden() {
    // The list is taken out before the walk, so a window added from OnUnhide goes onto a fresh
    // list and cannot upset this loop.
    const auto hidden = std::move(_hidden);
    _hidden.clear();
    for (const auto& each : hidden) {
        if (!each || !each->IsOpened()) continue;
        each->gameObject()->SetActive(true);
        // Checked again, since activating the object can run code that destroys the window.
        if (each) each->OnUnhide();
    }
}

void UIObject::AddLink(UIObject* window) {
    if (window == nullptr || window == this) return;
    if (std::none_of(_linked.begin(), _linked.end(), [window](const auto& each) { return each.get() == window; })) {
        _linked.emplace_back(window);
    }
}

bool UIObject::hasLink() const {
    // Entries of destroyed windows stay in the list but do not count as links.
    return std::any_of(_linked.begin(), _linked.end(), [](const auto& each) { return static_cast<bool>(each); });
}

void UIObject::Close(std::function<void()> onCloseCB) {
    // Added before Close, since the closing may finish within that call.
    if (onCloseCB) (void)onCloseOnce.AddListener(std::move(onCloseCB));
    Close();
}

void UIObject::SetAlwaysOnTop(bool isOn, int order) {
    if (uiCanvas) uiCanvas->SetAlwaysOnTop(gameObject(), isOn, order);
}

void UIObject::OnHide() { isHidden = true; }

void UIObject::OnUnhide() { isHidden = false; }

void UIObject::OnOpen(IParam* param) {
    (void)param;
    onOpen.Invoke(uiName.c_str());
    // Listeners last for one opening; a window that is opened again needs them added again.
    onOpen.RemoveAllListeners();
}

void UIObject::OnClose() {
    onClose.Invoke(uiName.c_str());
    onClose.RemoveAllListeners();
    if (rt) platform::TweenRegistry::Kill(rt.get(), true);
}

void UIObject::PlayOpenAni() {
    if (!rt) return;
    // A tween still running must go before the scale is read, or a half-grown scale could be taken
    // for the end scale.
    platform::TweenRegistry::Kill(rt.get(), true);
    const platform::Vector3 end = rt->localScale();
    rt->localScale(platform::Vector3(0.5f, 0.5f, 0.5f));
    platform::TweenShortcuts::Scale(rt.get(), end, 0.2f)
        .SetEase([](float t) { return OutBack(t, 2.0f); })
        .SetUpdate(true)
        .SetTarget(rt.get());
}

void UIObject::Close() {
    // A window already closed or in the middle of closing ignores the request, so handlers that
    // run during a close may call this again. __InitUI clears both flags for the next opening.
    if (isClosed || closingInProgress || !uiCanvas) return;
    uiCanvas->Close(this);
}

void UIObject::CloseDelay(float delay) { (void)StartCoroutine(CloseAfter(this, delay)); }

void UIObject::OpenBlind() {
    if (!uiCanvas) return;
    uiBlind = Blind::Param::Open(Blind::Set(this), uiCanvas.get());
}

void UIObject::__InitUI(UICanvas* canvasOpenedOn, UIOpt option) {
    uiCanvas = canvasOpenedOn;
    uiOpt = option;
    closingInProgress = false;
    isClosed = false;
    // A reused instance must not keep the links of its previous opening.
    _linked.clear();
}

void UIObject::__InitInstance(const std::string& name, bool isPooling) {
    uiName = name;
    pooling = isPooling;
}
