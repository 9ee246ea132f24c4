#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "Tessary/Event/IEventParam.h"
#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Pool/ObjectPoolManager.h"
#include "Tessary/Popup/UIBasePopupParam.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/engine/Type.h"

namespace Tessary::UI {

// The pooled form of a popup parameter; T is the parameter class itself (class UIPopFooParam :
// public UIBasePopupParamT<UIPopFooParam>). Create takes an instance from T's pool and Dispose gives it back.
//
// Between the two the instance is on loan: a caller and then the open popup point at it, while the loan list
// keeps ownership, so an instance that is never given back (its popup never opened) is still freed with the
// process, and one given back twice reaches the pool only once instead of being handed to two callers.
template <class T>
class UIBasePopupParamT : public UIBasePopupParam {
public:
    // An instance from the pool (a new one when the pool is empty), reset by Initialize.
    static T* Create() {
        static_assert(std::is_base_of_v<UIBasePopupParamT<T>, T>,
                      "a popup parameter class derives from "
                      "UIBasePopupParamT of itself");
        std::unique_ptr<T> item = ObjectPoolManager<T>::Instance()->Get();
        T* t = item.get();
        {
            Loans& loans = OnLoan();
            std::lock_guard<std::mutex> guard(loans.lock);
            loans.items.push_back(std::move(item));
        }
        t->Initialize();
        return t;
    }

    // Gives t back to its pool; nothing is reset until the next Create. An instance that is not on loan (given
    // back already, or never taken from the pool) is left alone with a warning.
    static void Dispose(T* t) {
        if (t == nullptr) return;
        std::unique_ptr<T> item;
        {
            Loans& loans = OnLoan();
            std::lock_guard<std::mutex> guard(loans.lock);
            auto it = std::find_if(loans.items.begin(), loans.items.end(),
                                   [t](const std::unique_ptr<T>& held) { return held.get() == t; });
            if (it != loans.items.end()) {
                item = std::move(*it);
                loans.items.erase(it);
            }
        }
        if (!item) {
            LogEx::W(Log::UI, platform::TypeName<T>() + " is not on loan from its pool; not given back again");
            return;
        }
        ObjectPoolManager<T>::Instance()->Return(std::move(item));
    }

    // The parameter an open request carried (a one-item tuple of T), or a fresh one when it carried none.
    static T* FromParams(const IEventParamPtr& params) {
        T* t = nullptr;
        if (TryCast(params, t) && t != nullptr) return t;
        return Create();
    }

protected:
    UIBasePopupParamT() = default;

private:
    struct Loans {
        std::mutex lock;
        std::vector<std::unique_ptr<T>> items;
    };
    static Loans& OnLoan() {
        static Loans loans;
        static const bool enrolled =
            (platform::StaticRegistries::Enrol("popup-parameter loans of " + platform::TypeName<T>(), &ForgetLoans,
                                               [] {
                                                   std::lock_guard guard(OnLoan().lock);
                                                   return OnLoan().items.empty();
                                               }),
             true);
        (void)enrolled;
        return loans;
    }
    // Tests: parameters still out on loan are dropped, so none outlives the case that took it.
    static void ForgetLoans() {
        Loans& loans = OnLoan();
        std::lock_guard guard(loans.lock);
        loans.items.clear();
    }
};

}  // namespace Tessary::UI
