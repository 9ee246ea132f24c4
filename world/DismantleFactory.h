#pragma once

#include <string>

#include "platform/engine/WeakRef.h"
#include "world/Factory.h"

class ProduceFactory;

// The top floor's dismantle factory, where the junk is broken. It builds the produce factory that sits under it.
class DismantleFactory : public Factory {
public:
    static constexpr const char* TEMPLATE_PRODUCE = "ProduceFactory";

    platform::WeakRef<platform::Transform> produceFactoryHolder;  // set on the template
    platform::WeakRef<ProduceFactory> produceFactory;

    // A new produce factory (not pooled) under the produce holder, entered and activated at the holder's place;
    // none when its template is missing.
    Factory* GenerateProduceFactory(int index, FactoryType type, const std::string& worldKey, const std::string& facKey);
};
