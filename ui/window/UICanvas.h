#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/UI/SortingLayerCanvas.h"
#include "kinds/SceneType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "ui/window/UIID.h"
#include "ui/window/UIInfo.h"
#include "ui/window/UIObject.h"
#include "ui/window/WindowEvent.h"

namespace platform {
class Camera;
class CanvasGroup;
class Material;
class Prefab;
class RectTransform;
}  // namespace platform

// A named canvas of the older window layer. It opens windows (UIObject) by id from UIDef or by a row of the
// caller's, keeps them in a stack (the newest on top), stacks each new one a sorting layer above the one before,
// hides what lies behind a full-screen view, keeps chosen windows always on top and recycles closed instances of
// pooled windows by name. Canvases register under their scene object's name; the registry starts afresh with
// each engine.
class UICanvas : public SortingLayerCanvas {
public:
    using WindowHandler = WindowEvent<UIObject*>;
    using Pool = std::map<std::string, std::vector<platform::WeakRef<platform::GameObject>>, std::less<>>;

    static constexpr const char* RESOURCE_PATH = "UI/";

    // A scene setting, read when the canvas is created: it survives scene loads.
    bool dontDestroyOnLoad = false;
    platform::WeakRef<platform::CanvasGroup> canvasGroup;
    platform::WeakRef<platform::RectTransform> rt;

    WindowHandler onOpenUI, onCloseUI, onOpenedUI, onClosedUI;
    WindowHandler onOpenView, onCloseView, onOpenedView, onClosedView;
    int openedCount = 0;
    int openedViewCount = 0;

    // --- the registry of canvases ---
    static UICanvas* Get(std::string_view canvasName);
    // A second canvas of one name is refused with a warning.
    static void AddCanvas(UICanvas* canvas);
    // Removes the canvas's name only while that name is registered to it.
    static void RemoveCanvas(UICanvas* canvas);
    static void CloseAllCanvases(bool exceptConst);
    static void SetInteractable(std::string_view canvasName, bool isOn);
    static bool GetInteractable(std::string_view canvasName);
    // Every registered canvas whose name is not in `except`.
    static void SetInteractable(bool isOn, const std::vector<std::string>& except);
    static UIObject* FindParent(platform::Transform* node);
    static UICanvas* FindCanvas(platform::Transform* node);
    // An open window's own canvas, else the nearest canvas above the component.
    static UICanvas* FindCanvas(platform::Component* component);
    static platform::Vector3 ScreenToUIWorldPos(platform::RectTransform* rect, const platform::Vector3& screenPos);
    static void PushPool(Pool& pool, const std::string& name, platform::GameObject* object);
    static void PushPool(Pool& pool, UIObject* window);
    static platform::GameObject* PopPool(Pool& pool, std::string_view name);
    static const platform::Material* matGrayScaledSprite();

    // --- windows ---
    UIObject* Open(UIID id, UIObject::ParamPtr param = nullptr);
    // None while a window of the id's name is open.
    UIObject* OpenOnce(UIID id, UIObject::ParamPtr param = nullptr);
    // Opens after `interval` seconds of game time (the next frame for 0), then tells onOpen.
    void OpenInterval(UIID id, UIObject::ParamPtr param, float interval, std::function<void(UIObject*)> onOpen = {});
    UIObject* OpenManual(UIObject::ParamPtr param, const UIInfo* info);
    UIObject* OpenObject(UIObject* window, UIObject::ParamPtr param, UIOpt option);
    UIObject* OpenInstance(const std::string& name, bool isPooling);
    void Close(UIObject* window);
    bool CloseObject(UIObject* window);
    void CloseInstance(UIObject* window);
    void CloseAll(bool exceptConst);
    void CloseAll(UIID id);
    void HideAllOpened(UIObject* view);
    void BringToFront(UIObject* window);
    void BringToFront(platform::GameObject* object);
    void SetAlwaysOnTop(UIObject* window, bool isOn, int order);
    void SetAlwaysOnTop(platform::GameObject* object, bool isOn, int order);
    void ReorderAlwaysOnTops();
    void AdjustSortingLayer(UIObject* window);
    void RegisterOpened(UIObject* window);
    void UnregisterOpened(UIObject* window);
    void AddOpenedInstance(UIObject* window);
    void RemoveOpenedInstance(UIObject* window);

    bool IsOpened(const UIObject* window) const;
    bool IsOpened(std::string_view name) const;
    bool IsOpened(UIID id) const;
    // The open instances of the name, oldest first; none when there are none.
    const std::vector<platform::WeakRef<UIObject>>* GetOpenedInstances(std::string_view name) const;
    const std::vector<platform::WeakRef<UIObject>>* GetOpenedList(std::string_view name) const;
    const std::vector<platform::WeakRef<UIObject>>* GetOpenedList(UIID id) const;
    UIObject* GetLastOpened() const;
    UIObject* GetLastOpened(std::string_view name) const;
    UIObject* GetLastOpened(UIID id) const;
    UIObject* GetOpenedLast(UIID id) const;
    // The open windows, oldest first.
    std::vector<UIObject*> opened() const;

    bool IsInPool(std::string_view name, const platform::GameObject* object) const;
    bool HasPool(std::string_view name) const;
    void PreloadToPool(const std::string& name, platform::GameObject* templateObject = nullptr);
    void AddPrefab(const std::string& name, const platform::Prefab* prefab);
    platform::GameObject* NewInstance(const std::string& name, bool keepPrefab);
    const platform::Prefab* LoadPrefab(const std::string& name, bool keepPrefab);

    platform::Transform* FindUI(std::string_view path) const;
    template <class T>
    T* FindUI(std::string_view path) const;

    platform::Camera* worldCamera() const;
    platform::Vector3 WorldToScreenPos(const platform::Camera* worldCamera, const platform::Vector3& worldPos) const;
    platform::Vector3 ScreenToViewport(const platform::Camera* worldCamera, const platform::Vector3& screenPos) const;
    platform::Vector3 ScreenToWorldPos(const platform::Camera* worldCamera, const platform::Vector3& screenPos,
                                       float z) const;
    void CalcPosOnScreen(const platform::RectTransform* rect, std::array<platform::Vector3, 4>& corners) const;

    virtual void OnAwake();
    virtual void OnSceneChange(SceneType prev, SceneType next);
    virtual void OnSceneLoaded(SceneType prev, SceneType loaded);
    virtual void OnSceneUnloaded(SceneType unloaded, SceneType next);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Pool _pool;
    std::map<std::string, const platform::Prefab*, std::less<>> _prefab;
    std::vector<platform::WeakRef<UIObject>> _opened;
    std::map<std::string, std::vector<platform::WeakRef<UIObject>>, std::less<>> _openedInstances;
    std::vector<std::pair<platform::WeakRef<platform::GameObject>, int>> _alwaysOnTop;
    std::array<uint64_t, 3> _sceneHandlers{};
    bool _subscribed = false;
};

template <class T>
T* UICanvas::FindUI(std::string_view path) const {
    platform::Transform* found = FindUI(path);
    return found == nullptr ? nullptr : found->gameObject()->template GetComponent<T>();
}
