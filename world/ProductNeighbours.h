#pragma once

#include <memory>

class IProductFindHost;

// What products need of the rest of the game: the host of the new-product sequence. None until registered; without
// one the sequence never plays. Emptied with the singletons.
class ProductNeighbours {
public:
    static IProductFindHost* findHost();
    static void findHost(std::shared_ptr<IProductFindHost> value);
    static void Reset();
};
