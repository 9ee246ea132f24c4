#include "world/DismantleFactory.h"

#include "flow/ResourceManager.h"
#include "platform/engine/Transform.h"
#include "world/FactoryModel.h"
#include "world/FactoryModelEx.h"
#include "world/ProduceFactory.h"

Factory* DismantleFactory::GenerateProduceFactory(int index, FactoryType factoryType, const std::string& world,
                                                  const std::string& facKey) {
    platform::Transform* holder = produceFactoryHolder.get();
    auto* factory = ResourceManager::In()->GetInstance<ProduceFactory>(TEMPLATE_PRODUCE, ResourceManager::PATH_PREFAB_Factory,
                                                                       holder != nullptr ? holder : transform());
    if (factory == nullptr) return nullptr;
    factory->OnEnter(FactoryModelEx::Generate(factory, index, factoryType, world, facKey));
    factory->Activate(holder != nullptr ? holder->position() : position());
    produceFactory = factory;
    return factory;
}
