#pragma once

#include <functional>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "tables/PassType.h"
#include "ui/UIPopupViewT.h"

namespace platform {
class Transform;
}
class UISlotLevelPass;
namespace UserData {
class LevelPass;
}
namespace UI {
class ActiveToggler;
class UISlot;
class UIText;
}  // namespace UI

// What tells one level-pass popup from another: the product it sells, the rows it lists, the record it marks and
// the name its purchase toast gives.
struct LevelPassOffer {
    const char* shopKey;
    PassType passType;
    const char* nameKey;
    UserData::LevelPass* (*record)();
    UISlotLevelPass* (*generateRow)(platform::Transform* parent);
};

// The popup's steps, whatever its model; the template below forwards to them.
struct UIPopLevelPassSteps {
    static void Refresh(const LevelPassOffer& offer, UI::UIText* price, UI::UIText* value, UI::ActiveToggler* bought,
                        platform::Transform* holder, std::vector<platform::WeakRef<UI::UISlot>>& slots);
    static void RemoveSlots(std::vector<platform::WeakRef<UI::UISlot>>& slots);
    static void Purchase(const LevelPassOffer& offer, std::function<void()> refresh);
};

// Sells a level pass once and lists its reward rows. The level pass and the rush pass differ only in their offer.
template <class TModel>
class UIPopLevelPassViewT : public UI::UIPopupViewT<TModel> {
public:
    platform::WeakRef<UI::ActiveToggler> togglePurchase;
    platform::WeakRef<UI::UIText> txtValue;
    platform::WeakRef<UI::UIText> txtPrice;
    platform::WeakRef<platform::Transform> holder;
    std::vector<platform::WeakRef<UI::UISlot>> slots;

    void OnEnter(TModel* model) override {
        UI::UIPopupViewT<TModel>::OnEnter(model);
        OnRefresh();
    }
    void OnRefresh() override {
        UIPopLevelPassSteps::Refresh(Offer(), txtPrice.get(), txtValue.get(), togglePurchase.get(), holder.get(),
                                     slots);
    }
    // Every row back to the slot pool; the state calls it before the view's object goes, so the rows survive.
    void OnLeave() { UIPopLevelPassSteps::RemoveSlots(slots); }
    // Refused while the pass is already owned: a second charge would buy nothing.
    void OnBtnPurchase() {
        const platform::WeakRef<UIPopLevelPassViewT> self(this);
        UIPopLevelPassSteps::Purchase(Offer(), [self] {
            if (UIPopLevelPassViewT* view = self.get()) view->OnRefresh();
        });
    }

protected:
    virtual const LevelPassOffer& Offer() const = 0;
};
