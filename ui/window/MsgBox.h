#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Window/AndroidBack.h"
#include "platform/engine/WeakRef.h"
#include "ui/window/UIObject.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Label;
class RectTransform;
class Sprite;
}  // namespace platform

namespace UI {
class ActiveToggler;
}

class UICanvas;

// The older layer's message box: an optional title, message and icon, extra item rows and up to four buttons,
// opened by id MsgBox with a pooled parameter. After it closes, buttonClicked tells which button closed it
// (Cancel for the back key and the blind).
class MsgBox : public UIObject {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Common/MsgBox";
    // Fixed, not localised: Cancel, Confirm, No, Yes.
    static constexpr const char* CAPTION_CANCEL = "취소";
    static constexpr const char* CAPTION_CONFIRM = "확인";
    static constexpr const char* CAPTION_NO = "아니요";
    static constexpr const char* CAPTION_YES = "예";

    enum class ButtonType : int32_t { None = 0, Confirm = 1, Yes = 2, Cancel = 16, No = 32, ConfirmCancel = 17, YesNo = 34 };
    enum class IconType : int32_t { None = 0, Warning = 1, Confirm = 2 };
    enum class AniType : int32_t { Default = 0, None = 1, Fade = 2, Elastic = 3 };
    using ButtonCallback = std::function<void(ButtonType)>;

    class Param : public UIObject::IParam {
    public:
        std::string title;
        std::string msg;
        IconType icon = IconType::None;
        ButtonType button = ButtonType::None;
        ButtonCallback buttonCB;
        AniType openAni = AniType::Default;
        AniType closeAni = AniType::Default;  // read by nothing
        bool holdGamePlay = false;             // read by nothing
        bool ignoreClickBlind = false;
        bool autoClose = false;
        float autoCloseTime = 0.0f;
        bool onlyOnce = false;

        int PoolAmount() const override { return 5; }
        void Clear() override { buttonCB = nullptr; }

        // On UIGame's canvas.
        static MsgBox* Open(std::unique_ptr<Param> param);
        // None when the canvas is missing, or with onlyOnce while a message box is open on it.
        static MsgBox* Open(std::unique_ptr<Param> param, UICanvas* canvas);
        // On the component's canvas.
        static MsgBox* Open(std::unique_ptr<Param> param, platform::Component* component);
    };

    platform::WeakRef<platform::CanvasGroup> cg;
    platform::WeakRef<platform::Label> title;
    platform::WeakRef<platform::Label> msg;
    platform::WeakRef<platform::RectTransform> itemListRoot;
    // An image with a child label "Text"; each button is a copy of it given a button component.
    platform::WeakRef<platform::GameObject> buttonPrefab;
    ButtonType buttonClicked = ButtonType::None;
    platform::WeakRef<UI::ActiveToggler> toggleContent;  // 0: the item area, 1: the button row
    platform::WeakRef<UI::ActiveToggler> toggleText;     // 0: the title, 1: the message
    platform::WeakRef<UI::ActiveToggler> toggleIcons;    // icon - 1

    static std::unique_ptr<Param> Set(const std::string& title, const std::string& msg, ButtonType buttonType,
                                      ButtonCallback buttonCB, IconType iconType);
    static std::unique_ptr<Param> SetOkConfirm(const std::string& title, const std::string& msg,
                                               std::function<void()> onConfirm = {});
    static std::unique_ptr<Param> SetOkConfirmCancel(const std::string& title, const std::string& msg,
                                                     std::function<void()> onConfirm = {},
                                                     std::function<void()> onCancel = {});
    static std::unique_ptr<Param> SetWarnConfirm(const std::string& title, const std::string& msg,
                                                 std::function<void()> onConfirm = {});
    static std::unique_ptr<Param> SetWarnConfirmCancel(const std::string& title, const std::string& msg,
                                                       std::function<void()> onConfirm = {},
                                                       std::function<void()> onCancel = {});
    static std::unique_ptr<Param> SetYesNo(const std::string& title, const std::string& msg,
                                           std::function<void()> onClickYes = {},
                                           std::function<void()> onClickNo = {});
    static std::unique_ptr<Param> SetModal(const std::string& title, const std::string& msg, ButtonType buttonType,
                                           ButtonCallback buttonCB, IconType iconType);
    static std::unique_ptr<Param> SetAutoClose(float duration, const std::string& title, const std::string& msg,
                                               IconType iconType, bool onlyOnce);

    platform::Button* AddButton(ButtonType type, const std::string& caption);
    void SetButton(ButtonType type, const std::string& caption);
    platform::GameObject* AddItem(const std::string& itemName);
    platform::GameObject* AddItem_Headline(const std::string& text);
    platform::GameObject* AddItem_Asset(const platform::Sprite* icon, int64_t num);
    platform::GameObject* AddItem_AssetToAsset(const platform::Sprite* icon1, int64_t num1,
                                               const platform::Sprite* icon2, int64_t num2);
    void CloseWithButton(ButtonType type);
    void OnAndroidBack();
    void OnClickBlind();
    // The buttons shown, in their row's order.
    std::vector<ButtonType> buttonOrder() const;
    const std::vector<platform::WeakRef<platform::GameObject>>& items() const { return _itemList; }

    void OnAwake() override;
    void OnOpen(UIObject::IParam* param) override;
    void OnClose() override;
    void PlayOpenAni() override;
    void Close() override;

    static void RegisterTemplate();

private:
    void LayOutButtons();

    Param* _msgParam = nullptr;  // owned by the window while it is open
    std::map<std::string, platform::WeakRef<platform::GameObject>> _itemPrefabs;
    bool _itemPrefabsTaken = false;
    std::vector<platform::WeakRef<platform::GameObject>> _itemList;
    std::vector<std::pair<ButtonType, platform::WeakRef<platform::GameObject>>> _buttonMap;
    Tessary::Window::AndroidBack::Action _backAction;
};

constexpr MsgBox::ButtonType operator|(MsgBox::ButtonType a, MsgBox::ButtonType b) {
    return static_cast<MsgBox::ButtonType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(MsgBox::ButtonType set, MsgBox::ButtonType flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}
