/*
 * Works out the shortcut from the sale factory's state when the truck's visibility changes, hidden
 * without a factory; a click asks CameraManager to focus the truck.
 */
#include "ui/quick/UIQuickTruck.h"

#include "world/CameraManager.h"
#include "world/SaleFactory.h"
#include "world/UnitManager.h"

void UIQuickTruck::SetTruckVisiable(bool isVisible) {
    _isTruckVisiable = isVisible;
    const SaleFactory* sale = UnitManager::HasInstance() ? UnitManager::In()->saleFactory().get() : nullptr;
    Toggle(!isVisible && sale != nullptr && sale->IsState(SaleFactory::State::WaitLoad));
}

void UIQuickTruck::OnBtnQuickTruck() {
    if (CameraManager::HasInstance()) CameraManager::In()->FocusTruck();
}
