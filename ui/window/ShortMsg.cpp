/*
 * Shows a notice that removes itself. The Set overloads fill a parameter, the Open overloads pass
 * it to a canvas, and OnOpen writes the texts and starts one delayed fade whose completion calls
 * Close. OnClose kills that fade, so closing early leaves no tween behind. RegisterTemplate builds
 * the object tree whose references OnOpen relies on.
 */
#include "ui/window/ShortMsg.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteManifest.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/text/TMPText.h"
#include "ui/window/UICanvas.h"
#include "ui/window/UIGame.h"

std::unique_ptr<ShortMsg::Param> ShortMsg::Set(const std::string& title, const std::string& subtitle, float duration,
                                               bool showOnBottom) {
    auto param = UIObject::NewParam<Param>();
    param->title = title;
    param->subtitle = subtitle;
    param->duration = duration;
    param->showOnBottom = showOnBottom;
    return param;
}

std::unique_ptr<ShortMsg::Param> ShortMsg::Set(const std::string& title, const std::string& subtitle) {
    return Set(title, subtitle, DEFAULT_DURATION, false);
}

std::unique_ptr<ShortMsg::Param> ShortMsg::Set(const std::string& title, float duration) {
    return Set(title, std::string(), duration, false);
}

std::unique_ptr<ShortMsg::Param> ShortMsg::Set(const std::string& title) {
    return Set(title, std::string(), DEFAULT_DURATION, false);
}

ShortMsg* ShortMsg::Param::Open(std::unique_ptr<Param> param) { return Open(std::move(param), UIGame::In()); }

ShortMsg* ShortMsg::Param::Open(std::unique_ptr<Param> param, UICanvas* canvas) {
    if (canvas == nullptr) {
        // Open takes over the parameter even when it fails, so it is handed back through DelParam
        // here.
        UIObject::DelParam(std::move(param));
        return nullptr;
    }
    return dynamic_cast<ShortMsg*>(canvas->Open(UIID::ShortMsg, std::move(param)));
}

ShortMsg* ShortMsg::Param::Open(std::unique_ptr<Param> param, platform::Component* component) {
    return Open(std::move(param), UICanvas::FindCanvas(component));
}

void ShortMsg::OnOpen(UIObject::IParam* param) {
    UIObject::OnOpen(param);
    // A missing parameter, or one of another type, gives empty texts and the default duration.
    const auto* p = dynamic_cast<const Param*>(param);
    const std::string titleText = p != nullptr ? p->title : std::string();
    const std::string subtitleText = p != nullptr ? p->subtitle : std::string();
    const float duration = p != nullptr ? p->duration : DEFAULT_DURATION;
    if (textTitle) textTitle->text(titleText);
    if (textSubtitle) {
        textSubtitle->text(subtitleText);
        // Set on every open, so a reused window shows its subtitle again after a notice that had
        // none.
        textSubtitle->gameObject()->SetActive(!subtitleText.empty());
    }
    // The fade is also what closes the window, so without a canvas group nothing here schedules a
    // close.
    if (!cg) return;
    // A finished fade leaves alpha at 0, so a reused window has to be made visible again.
    cg->alpha(1.0f);
    platform::WeakRef<platform::CanvasGroup> group = cg;
    platform::WeakRef<ShortMsg> self = this;
    // The delay is the time at full opacity and the fade follows it: with the defaults, 1.5 s
    // visible plus 0.3 s of fading closes the window after about 1.8 s.
    platform::TweenRegistry::To<float>([group] { return group ? group->alpha() : 0.0f; },
                                       [group](float a) {
                                           if (group) group->alpha(a);
                                       },
                                       0.0f, FADE_DURATION)
        .SetDelay(duration)
        .SetTarget(cg.get())
        .OnComplete([self] {
            if (self) self->Close();
        });
}

void ShortMsg::OnClose() {
    UIObject::OnClose();
    // A fade left running after an early close could otherwise close this same instance during a
    // later opening.
    if (cg) platform::TweenRegistry::Kill(cg.get());
}

void ShortMsg::RegisterTemplate() {
    platform::Prefab::Register(TEMPLATE_PATH, [](platform::GameObject& root) {
        root.AddComponent<platform::Canvas>();
        auto* group = root.AddComponent<platform::CanvasGroup>();
        platform::GameObject* panel = platform::GameObject::CreateWith<platform::RectTransform>("Panel", root.transform());
        auto* rect = static_cast<platform::RectTransform*>(panel->transform());
        rect->anchorMin({0.5f, 0.5f});
        rect->anchorMax({0.5f, 0.5f});
        rect->sizeDelta({860.0f, 220.0f});
        panel->AddComponent<platform::Image>()->sprite(platform::SpriteManifest::LoadSprite("UI/ShortMsg_Panel"));
        // Adds a line of text centred on the panel; y is its offset from the panel's centre, so
        // the title sits above it and the subtitle below.
        const auto text = [panel](const char* name, float y, float size) {
            platform::GameObject* object = platform::GameObject::CreateWith<platform::RectTransform>(name, panel->transform());
            auto* r = static_cast<platform::RectTransform*>(object->transform());
            r->anchorMin({0.5f, 0.5f});
            r->anchorMax({0.5f, 0.5f});
            r->sizeDelta({820.0f, 80.0f});
            r->anchoredPosition({0.0f, y});
            object->AddComponent<platform::Label>()->fontSize(size);
            return object->AddComponent<UI::TMPText>();
        };
        auto* msg = root.AddComponent<ShortMsg>();
        msg->rt = rect;
        msg->cg = group;
        msg->textTitle = text("Title", 36.0f, 46.0f);
        msg->textSubtitle = text("Subtitle", -50.0f, 34.0f);
    });
}
