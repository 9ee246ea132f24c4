/*
 * Keeps the host in one Locator slot shared by the accessors and Reset; findHost lends a raw
 * pointer, and ownership stays with the slot.
 */
#include "world/ProductNeighbours.h"

#include "core/Locator.h"
#include "world/IProductFindHost.h"

namespace {

using Store = Locator<ProductNeighbours, std::shared_ptr<IProductFindHost>>;

std::shared_ptr<IProductFindHost>& Host() { return Store::held(); }

}  // namespace

IProductFindHost* ProductNeighbours::findHost() { return Host().get(); }
void ProductNeighbours::findHost(std::shared_ptr<IProductFindHost> value) { Host() = std::move(value); }
void ProductNeighbours::Reset() { Store::Clear(); }
