#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/world/StatSheets.h"
#include "support/FakeRecordNeighbours.h"
#include "support/SheetTables.h"
#include "userdata/FactoryInfo.h"
#include "userdata/ManagerInfo.h"
#include "userdata/PetInfo.h"
#include "userdata/ResearchInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "world/IFactoryStatHandler.h"
#include "world/IJunkStatHandler.h"
#include "world/IManagerStatHandler.h"
#include "world/Stat.h"
#include "rules/StatResearch.h"

namespace testsupport {

// A factory as the stat set sees it. Placing a manager writes the player's record too, as the factory does.
class FakeFactoryOwner : public IFactoryStatHandler {
public:
    FakeFactoryOwner(std::string key, WorldType w) : _key(std::move(key)), _w(w) {}

    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    const std::string& key() const override { return _key; }
    int lv() const override { return level; }
    int evLv() const override { return evolution; }
    WorldType worldType() const override { return _w; }
    const std::vector<std::string>& managerKeys() const override { return managers; }
    bool IsAuto() const override { return isAuto; }

    void Place(int slot, const std::string& manKey);

    int level = 1;
    int evolution = 0;
    bool isAuto = false;
    std::vector<std::string> managers;

private:
    std::string _key;
    WorldType _w;
    std::unique_ptr<Stat> _stat;
};

class FakeManagerOwner : public IManagerStatHandler {
public:
    FakeManagerOwner(std::string key, IFactoryStatHandler& factory) : _key(std::move(key)), _factory(factory) {}

    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    const std::string& key() const override { return _key; }
    int lv() const override;
    bool IsBurning() const override { return burning; }
    IFactoryStatHandler& factory() const override { return _factory; }

    bool burning = false;

private:
    std::string _key;
    IFactoryStatHandler& _factory;
    std::unique_ptr<Stat> _stat;
};

class FakeJunkOwner : public IJunkStatHandler {
public:
    FakeJunkOwner(std::string key, std::string worldKey, WorldType w)
        : _key(std::move(key)), _worldKey(std::move(worldKey)), _w(w) {}

    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    const std::string& key() const override { return _key; }
    const std::string& worldKey() const override { return _worldKey; }
    WorldType worldType() const override { return _w; }
    int junkIndex() const override { return index; }

    int index = 0;

private:
    std::string _key;
    std::string _worldKey;
    WorldType _w;
    std::unique_ptr<Stat> _stat;
};

// The stat sheets loaded, a new player open, and the research bound. The sheets are loaded in StatFixture.cpp,
// so that the table types are compiled once rather than in every test file.
class StatTest : public RecordTest {
protected:
    void SetUp() override;

    // Owns the manager at that level.
    void Own(const std::string& manKey, int lv);
    // Sets a research level and marks the research stale, as a completed research does.
    void Research(const std::string& key, int lv);

    // A fixture may add rows before SetUp loads it.
    std::string researchSheet = stats::RESEARCH;
    SheetTables sheets;
    UserData::UserDataCore* data = nullptr;
};

}  // namespace testsupport
