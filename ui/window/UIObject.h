#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Tessary/UI/SortingLayerCanvas.h"
#include "Tessary/Window/ObjectPoolN.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/UIEvent.h"
#include "ui/window/UIOpt.h"

namespace platform {
class RectTransform;
}

class Blind;
class UICanvas;

// A window of the older window layer: opened and closed by its canvas (UICanvas), which stacks it one sorting
// layer above the window before it. The parameter it was opened with belongs to it while it is open and goes
// back to its type's pool when it closes.
class UIObject : public SortingLayerCanvas {
public:
    // A window's parameter object: how many of its type to keep, and what to forget before it is reused.
    class IParam : public Tessary::Window::IPoolObject {
    public:
        // Above 0: parameters of this type are pooled; 0 or less: a plain parameter, dropped on close.
        virtual int PoolAmount() const = 0;
        virtual void Clear() = 0;
    };
    using ParamPtr = std::unique_ptr<IParam>;

    platform::WeakRef<UICanvas> uiCanvas;
    UIOpt uiOpt = UIOpt::None;
    std::string uiName;
    platform::WeakRef<Blind> uiBlind;

    // Read by nothing; kept with the window's authored settings.
    std::string popOpenSound = "10040";
    std::string popCloseSound;
    bool testMode = false;

    platform::WeakRef<platform::RectTransform> rt;

    platform::UIEvent onCloseOnce;
    platform::UIEvent onOpen;
    platform::UIEvent onClose;

    bool pooling = false;
    bool closingInProgress = false;
    bool isClosed = false;
    bool isHidden = false;

    // The parameter this window was opened with, or none.
    IParam* param() const { return _param.get(); }

    bool IsOpened() const;
    void AddHidden(UIObject* window);
    void ReleaseHidden();
    void AddLink(UIObject* window);
    bool hasLink() const;
    // The callback runs once, when this window has closed.
    void Close(std::function<void()> onCloseCB);
    void SetAlwaysOnTop(bool isOn, int order);

    // A parameter of T from T's pool; the first call makes the pool, holding PoolAmount() - 1 spares.
    template <class T>
    static std::unique_ptr<T> NewParam() {
        ParamPtr made = NewParam(typeid(T), [] { return std::unique_ptr<Tessary::Window::IPoolObject>(std::make_unique<T>()); });
        return std::unique_ptr<T>(static_cast<T*>(made.release()));
    }
    // Forgets the parameter's references and gives it back to its type's pool (a plain one is dropped).
    static void DelParam(ParamPtr param);
    // How many spares the pool of T holds; -1 when it has none yet.
    template <class T>
    static int ParamPoolCount() {
        return ParamPoolCount(typeid(T));
    }

    virtual void OnAwake() {}
    virtual void OnHide();
    virtual void OnUnhide();
    virtual void OnOpen(IParam* param);
    virtual void OnClose();
    virtual void OnOpenComplete() {}
    virtual void PlayOpenAni();
    virtual void Close();
    // Closes the window after that many seconds of game time (one frame for 0), when it is still open then.
    virtual void CloseDelay(float delay);
    virtual void OpenBlind();

    // What opening does to a window, in two steps that nothing else calls.
    void __InitUI(UICanvas* canvas, UIOpt option);
    void __InitInstance(const std::string& name, bool isPooling);

protected:
    void Awake() override;

private:
    friend class UICanvas;

    static ParamPtr NewParam(std::type_index type, Tessary::Window::ObjectPoolN::Factory factory);
    static int ParamPoolCount(std::type_index type);

    ParamPtr _param;
    std::vector<platform::WeakRef<UIObject>> _linked;
    std::vector<platform::WeakRef<UIObject>> _hidden;
};
