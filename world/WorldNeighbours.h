#pragma once

#include <memory>

class IOfflineTime;
class IPachinkoBoard;
class IProfitUnits;
class ISaleHud;
class IWorldCamera;
class IWorldHud;
class IWorldUnlocks;

// The world's neighbours that other parts of the game provide: HUD, unlocks, camera, offline time, the pachinko
// board, the sale floor's HUD, the
// junk and manager stats the income estimate reads. Each is none until registered; a call that finds none does nothing (a query
// answers the neutral value). Emptied with the singletons.
class WorldNeighbours {
public:
    static IWorldHud* hud();
    static void hud(std::shared_ptr<IWorldHud> value);
    static IWorldUnlocks* unlocks();
    static void unlocks(std::shared_ptr<IWorldUnlocks> value);
    static IWorldCamera* camera();
    static void camera(std::shared_ptr<IWorldCamera> value);
    static IOfflineTime* offline();
    static void offline(std::shared_ptr<IOfflineTime> value);
    static IPachinkoBoard* pachinkoBoard();
    static void pachinkoBoard(std::shared_ptr<IPachinkoBoard> value);
    static IProfitUnits* profitUnits();
    static void profitUnits(std::shared_ptr<IProfitUnits> value);
    static ISaleHud* saleHud();
    static void saleHud(std::shared_ptr<ISaleHud> value);

    static void Reset();
};
