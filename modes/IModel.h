#pragma once

// The mark of every model object that a state binds to its view.
class IModel {
public:
    virtual ~IModel() = default;
};
