#pragma once

class FactoryModel;

// The manager placement popup of a factory, opened from a click on one of its managers.
class IManagerPopup {
public:
    virtual ~IManagerPopup() = default;
    // "OpenUIPopFactoryManagerSelect" with the popup's parameter made from the factory's model.
    virtual void OpenFactoryManagerSelect(FactoryModel& model) = 0;
};
