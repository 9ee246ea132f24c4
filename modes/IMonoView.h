#pragma once

#include "platform/engine/Component.h"

// A view component of the scene bound to a model of type T while its state runs. IMonoView<> is the form
// without a model.
template <class T = void>
class IMonoView : public platform::Component {
public:
    virtual void OnEnter(T* model) = 0;
    virtual void OnExit() {}
};

template <>
class IMonoView<void> : public platform::Component {
public:
    virtual void OnEnter() = 0;
};
