#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "Tessary/Event/EventMessage.h"
#include "flow/PoolManager.h"
#include "modes/PoolSetup.h"
#include "platform/engine/GameObject.h"
#include "support/FreshEngineTest.h"
#include "tables/Factory.h"
#include "tables/TableFactoryData.h"
#include "world/FactoryModel.h"
#include "world/FactoryModelEx.h"
#include "world/Unit.h"
#include "world/UnitManager.h"
#include "world/UnitModel.h"

namespace testsupport {

// A unit that writes what the registry asks of it into a shared journal ("A process", "B event Foo",
// "A exit"), and may run a step of the test's own in its Process.
class JournalUnit : public Unit {
public:
    std::vector<std::string>* journal = nullptr;
    std::function<void()> onProcess;

    void Process() override {
        Unit::Process();
        if (journal) journal->push_back(key() + " process");
        if (onProcess) {
            const auto step = onProcess;  // the step may replace itself
            step();
        }
    }
    void OnEvent(Tessary::EventMessage* msg) override {
        if (journal) journal->push_back(key() + " event " + msg->Msg);
    }
    void OnExit() override {
        if (journal) journal->push_back(key() + " exit");
        Unit::OnExit();
    }
};

// A world on a fresh engine: the pools built and the registry entered.
class WorldTest : public FreshEngineTest {
protected:
    static constexpr const char* WORLD = "World_1_1";

    void SetUp() override {
        FreshEngineTest::SetUp();
        PoolSetup::Register();
        PoolManager::Instance()->Initialize();
        UnitManager::In()->OnEnter();
    }

    template <class T = JournalUnit>
    T* Enter(const std::string& key, Unit::Kind kind) {
        T* unit = platform::GameObject::Create(key)->AddComponent<T>();
        unit->kind = kind;
        if constexpr (std::is_base_of_v<JournalUnit, T>) unit->journal = &journal;
        unit->OnEnter(std::make_unique<UnitModel>(unit, key, WORLD));
        return unit;
    }
    // A factory of the row's world at a column index, with the model of the row's kind.
    template <class T>
    T* EnterFactory(const std::string& key, int index) {
        T* factory = platform::GameObject::Create(key)->AddComponent<T>();
        factory->kind = Unit::Kind::Factory;
        const auto* row = Tables::Factory::Get(key);
        factory->OnEnter(FactoryModelEx::Generate(factory, index, row->factoryType(), row->worldKey(), key));
        return factory;
    }

    static UnitManager& Registry() { return *UnitManager::In(); }
    std::vector<std::string> journal;
};

}  // namespace testsupport
