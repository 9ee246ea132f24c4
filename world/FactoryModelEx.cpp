/*
 * Picks the model class that matches a factory's kind and stamps it with its column index, so the
 * code that creates factories needs no knowledge of the concrete models. Level-up prices are
 * passed on to the factory rules with the model's key and current level.
 */
#include "world/FactoryModelEx.h"

#include "Tessary/Log/LogEx.h"
#include "rules/Logic_Factory.h"
#include "world/DismantleFactoryModel.h"
#include "world/Factory.h"
#include "world/ManufactureFactoryModel.h"
#include "world/PachinkoFactoryModel.h"
#include "world/ProduceFactoryModel.h"
#include "world/SaleFactoryModel.h"

std::unique_ptr<FactoryModel> FactoryModelEx::Generate(Factory* factory, int index, FactoryType type,
                                                       const std::string& worldKey, const std::string& factoryKey) {
    std::unique_ptr<FactoryModel> model;
    switch (type) {
        case FactoryType::Dismantle: model = std::make_unique<DismantleFactoryModel>(factory, factoryKey, worldKey); break;
        case FactoryType::Produce: model = std::make_unique<ProduceFactoryModel>(factory, factoryKey, worldKey); break;
        case FactoryType::Manufacture:
            model = std::make_unique<ManufactureFactoryModel>(factory, factoryKey, worldKey);
            break;
        case FactoryType::Sale: model = std::make_unique<SaleFactoryModel>(factory, factoryKey, worldKey); break;
        case FactoryType::Pachinko: model = std::make_unique<PachinkoFactoryModel>(factory, factoryKey, worldKey); break;
        // The caller gets null rather than a model of the base class, which is abstract and could
        // not be made.
        default: LogEx::E(Log::to, "잘못된 Type {0}", Tessary::EnumToString(type)); return nullptr;
    }
    // The index is set after construction, so a model's constructor still sees index 0 and must
    // not derive anything from it.
    model->SetIndex(index);
    return model;
}

Tessary::BigNum FactoryModelEx::GetLvUpCost(const FactoryModel& model, int upCount) {
    // The level is read from the record at the moment of the call, so a price must be asked for
    // again after each level-up.
    return Logic_Factory::GetLvUpCost(model.key(), model.lv(), upCount);
}
