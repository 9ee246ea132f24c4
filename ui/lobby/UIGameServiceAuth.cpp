/*
 * Keeps the sign-in switch in step with the stored login flag and runs the sign-in or sign-out
 * behind its button. While enabled, the widget listens for the auth refresh broadcast; its own
 * requests also refresh the switch when they succeed.
 */
#include "ui/lobby/UIGameServiceAuth.h"

#include "Tessary/Event/EventName.h"
#include "Tessary/SDK/GameServiceManager.h"
#include "Tessary/Text/StringEx.h"
#include "core/broadcast/Broadcaster.h"
#include "flow/UILoadingEx.h"
#include "services/GlobalData.h"
#include "ui/UITool.h"
#include "ui/toggler/Toggler.h"

using RaroroduVodize::Broadcaster;
using RaroroduVodize::Call;

void UIGameServiceAuth::OnEnable() {
    Broadcaster<>::EnableListener(EventName::GameService::GameServiceAuthRefresh,
                                  Call<>::Bind<&UIGameServiceAuth::RefreshAuthState>(this));
}

void UIGameServiceAuth::OnDisable() {
    // The event and binding match those in OnEnable, so the listener added there is the one
    // removed.
    Broadcaster<>::DisableListener(EventName::GameService::GameServiceAuthRefresh,
                                   Call<>::Bind<&UIGameServiceAuth::RefreshAuthState>(this));
}

void UIGameServiceAuth::Refresh() {
    RefreshStoreIcon();
    RefreshAuthState();
}

void UIGameServiceAuth::RefreshStoreIcon() {
    if (UI::Toggler* toggler = toggleStoreSwitch.get()) toggler->SetToggle(true);
}

void UIGameServiceAuth::RefreshAuthState() {
    if (UI::Toggler* toggler = toggleIsLogOn.get()) toggler->SetToggle(GlobalData::IsServiceLogin());
}

void UIGameServiceAuth::OnBtnGameService() {
    // The answer may come after this widget is gone. The callbacks therefore hold a weak
    // reference, and the toast and the overlay's removal do not depend on it.
    const platform::WeakRef<UIGameServiceAuth> self(this);
    if (GlobalData::IsServiceLogin()) {
        Tessary::GameServiceManager::Instance()->LogOut([self](bool signedOut) {
            if (signedOut) {
                UITool::Toast(StringEx::ToLang("Lo_GameService_LogoutSucess"));
                if (UIGameServiceAuth* widget = self.get()) widget->RefreshAuthState();
            } else {
                UITool::Toast(StringEx::ToLang("Lo_GameService_LogoutFail"));
            }
            UILoadingEx::Hide();
        });
        return;
    }
    // Shown before the request, so an answer that arrives at once still finds the overlay to hide.
    UILoadingEx::Show(LOGIN_OVERLAY_SEC, nullptr);
    Tessary::GameServiceManager::Instance()->LogIn([self](bool signedIn) {
        if (signedIn) {
            if (UIGameServiceAuth* widget = self.get()) widget->RefreshAuthState();
            UITool::Toast(StringEx::ToLang("Lo_GameService_LoginSuccess"));
        } else {
            UITool::Toast(StringEx::ToLang("Lo_GameService_LoginFail"));
        }
        UILoadingEx::Hide();
    });
}
