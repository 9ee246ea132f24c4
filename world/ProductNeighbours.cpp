#include "world/ProductNeighbours.h"

#include "Tessary/Singleton/SingletonRegistry.h"
#include "world/IProductFindHost.h"

namespace {

std::shared_ptr<IProductFindHost>& Host() {
    static std::shared_ptr<IProductFindHost> host;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&ProductNeighbours::Reset), true);
    (void)enrolled;
    return host;
}

}  // namespace

IProductFindHost* ProductNeighbours::findHost() { return Host().get(); }
void ProductNeighbours::findHost(std::shared_ptr<IProductFindHost> value) { Host() = std::move(value); }
void ProductNeighbours::Reset() { Host().reset(); }
