/*
 * Builds, resets and disposes of the placement popup's parameter, including the "before" snapshot
 * that the view later compares with the stats at closing.
 */
#include "ui/factory/UIPopFactoryManagerSelectParam.h"

#include "ui/lobby/UIManager.h"
#include "world/Factory.h"
#include "world/FactoryModel.h"
#include "world/FactoryStatOwner.h"
#include "world/Stat.h"
#include "world/UnitManager.h"

UIPopFactoryManagerSelectParam* UIPopFactoryManagerSelectParam::Create(const std::string& facKey) {
    UIPopFactoryManagerSelectParam* param = UIBasePopupParamT::Create();
    param->facKey = facKey;
    Factory* factory = UnitManager::HasInstance() ? UnitManager::In()->GetFactory(facKey) : nullptr;
    if (FactoryModel* model = factory != nullptr ? factory->GetModel() : nullptr) {
        // Stats and manager keys are captured together from one model, so both describe the same
        // moment.
        param->beforeStat.Contain(model->statOwner());
        for (const auto& entry : model->managers()) param->mans.push_back(entry.first);
    }
    return param;
}

void UIPopFactoryManagerSelectParam::Initialize() {
    UIBasePopupParamT::Initialize();
    popupRoot = UIManager::PopupRootOfScene();
    popupName = POPUP_NAME;
    popupPath = POPUP_PATH;
    // Clearing the snapshot here keeps an earlier factory's data out of a parameter that is
    // initialised again.
    facKey.clear();
    beforeStat = FactoryStatContainer();
    mans.clear();
}

void UIPopFactoryManagerSelectParam::OnExit() {
    UIBasePopupParamT::OnExit();
    // Disposal comes last; the parameter must not be used afterwards.
    Dispose(this);
}
