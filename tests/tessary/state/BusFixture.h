#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "support/FreshEngineTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Type.h"

namespace bustest {

// One journal for every receiver of a test, so the order of deliveries can be read back exactly.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Writes "<class>:<message>" for each message it gets, then runs the test's reaction, if any.
template <class Base>
class Listening : public Base {
public:
    void OnEvent(Tessary::EventMessage* msg) override {
        Base::OnEvent(msg);
        Journal().push_back(platform::Type::OfObject(*this).Name() + ":" + msg->Msg);
        lastParams = msg->InParams;
        if (onEvent) onEvent(msg);
    }
    void OnEnter() override {
        Base::OnEnter();
        Journal().push_back(platform::Type::OfObject(*this).Name() + ".enter");
    }
    void OnExit() override {
        Base::OnExit();
        Journal().push_back(platform::Type::OfObject(*this).Name() + ".exit");
    }

    std::function<void(Tessary::EventMessage*)> onEvent;
    Tessary::IEventParamPtr lastParams;
};

// A fresh engine on a manual clock and no managers at all, for every test.
class BusFixture : public testsupport::FreshEngineTest {
protected:
    void SetUp() override {
        Journal().clear();
        FreshEngineTest::SetUp();
    }
    void TearDown() override {
        FreshEngineTest::TearDown();
        Journal().clear();
    }
};

}  // namespace bustest
