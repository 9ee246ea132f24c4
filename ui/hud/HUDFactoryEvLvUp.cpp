/*
 * Fills an evolution effect from a factory model and plays its clip, whose closing event ends it.
 * That event finds OnCompleteAnimation through the name given in RegisterMessages, so the
 * registration must be in place before the event fires.
 */
#include "ui/hud/HUDFactoryEvLvUp.h"

#include "Tessary/Log/Log.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Text/StringEx.h"
#include "platform/engine/MessageRegistry.h"
#include "platform/render/Animation.h"
#include "tables/Factory.h"
#include "tables/FactoryEvolution.h"
#include "tables/Stat.h"
#include "tables/TableFactoryData.h"
#include "ui/UISprite.h"
#include "ui/text/TMPText.h"
#include "world/FactoryModel.h"

namespace UI {

void HUDFactoryEvLvUp::RegisterMessages() {
    platform::MessageRegistry::Register<HUDFactoryEvLvUp>(
        "OnCompleteAnimation", [](HUDFactoryEvLvUp& hud, const std::any&) { hud.OnCompleteAnimation(); });
}

void HUDFactoryEvLvUp::OnEnter(const std::any& param) {
    HUD::OnEnter(param);
    FactoryModel* const* model = ParamOf<FactoryModel*>(param, "HUDFactoryEvLvUp needs the factory model");
    facModel = model != nullptr ? *model : nullptr;
    if (facModel == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    Refresh();
    // A pooled copy plays its clip from the start each time; without one nothing would ever end it.
    platform::Animation* a = anim.get();
    if (a != nullptr) a->Stop();
    if (a == nullptr || !a->Play()) {
        LogEx::E(Log::to, "HUDFactoryEvLvUp has no clip to play; it ends at once");
        // This runs OnExit inside OnEnter, so facModel is already null when OnEnter returns.
        OnCompleteAnimation();
    }
}

void HUDFactoryEvLvUp::Refresh() {
    if (facModel == nullptr) return;
    UISprite::Set(statIcon.get(),
                  Tables::Stat::GetIcon(Tables::Factory::GetFactoryMainStat(facModel->key()), facModel->worldType()));
    // The icon needs only the model's key and world, while the multiplier needs the table row, so
    // a model without a row stops here.
    if (facModel->tblFac() == nullptr) return;
    const float rate = Tables::FactoryEvolution::GetEvRate(facModel->tblFac()->evLvUpType(), facModel->evLv());
    if (TMPText* text = txtRatio.get()) text->text(StringEx::ToX(rate));
}

void HUDFactoryEvLvUp::OnExit() {
    if (platform::Animation* a = anim.get()) a->Stop();
    // The model is only borrowed, never deleted here; once cleared, a later Refresh returns at its
    // first check.
    facModel = nullptr;
    HUD::OnExit();
}

}  // namespace UI
