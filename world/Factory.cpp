#include "world/Factory.h"

#include "world/FactoryModel.h"

FactoryModel* Factory::factoryModel() const { return dynamic_cast<FactoryModel*>(unitModel()); }

void Factory::Reposition(int index, const platform::Vector3& pos) {
    if (FactoryModel* model = factoryModel()) model->facIndex = index;
    position(pos);
}
