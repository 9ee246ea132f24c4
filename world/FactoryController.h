#pragma once

#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/WeakRef.h"
#include "kinds/FactoryType.h"
#include "rules/IFactoryController.h"

namespace platform {
class Transform;
}
namespace Tessary::Table {
class TableFactoryData;
}
class Factory;

// Builds the world's factory column from the player's records and the factory rows, inserts the next factory
// above the sale floor on a purchase (pushing the floors below down), and drives the conveyor tick.
class FactoryController : public IFactoryController {
public:
    // The factories are made under the world holder's Factory node, or under `factoryHolder` when given.
    FactoryController() = default;
    explicit FactoryController(platform::Transform* factoryHolder) : factoryHolder_(factoryHolder), ownHolder_(true) {}
    ~FactoryController() override;
    FactoryController(const FactoryController&) = delete;
    FactoryController& operator=(const FactoryController&) = delete;

    platform::Coroutine moveContainerHandler;

    void OnEnter() override {}
    void OnExit() override;
    // std::out_of_range for a row of kind None or outside the kinds; the column is then not built further.
    void GenerateFactories(const std::string& worldKey) override;
    Factory* CreateFactory(const Tessary::Table::TableFactoryData& tblFac, const std::string& worldKey, int index);
    // The place of a factory of the kind at a column index, for a floor height H ("FACTORY_HEIGHT_Y").
    static platform::Vector3 GetFactoryHeight(FactoryType type, int index, bool isCorrectionY);
    // "MoveContainer" at once, then every ConveryorMoveTerm seconds of game time until OnExit.
    void MoveContainer() override;
    void AddNewFactory(const std::string& worldKey) override;
    void PushFactories(int pushStartIdx);
    int GetNewFactoryInsertIndex() const;

private:
    void StopTick();
    platform::Transform* Holder() const;
    platform::WeakRef<platform::Transform> factoryHolder_;
    bool ownHolder_ = false;
};
