#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/IFactoryStatHandler.h"

class FactoryModel;

// What a factory's stat set reads of its factory model, and where the set is kept. The model's own fields
// (key, worldType) carry the names the set asks by, so the model answers through this companion.
class FactoryStatOwner : public IFactoryStatHandler {
public:
    explicit FactoryStatOwner(FactoryModel& model) : _model(model) {}

    Stat* stat() const override { return _stat.get(); }
    void stat(std::unique_ptr<Stat> value) override { _stat = std::move(value); }
    const std::string& key() const override;
    int lv() const override;
    int evLv() const override;
    WorldType worldType() const override;
    // In the order they were placed (the record's slot order).
    const std::vector<std::string>& managerKeys() const override;
    bool IsAuto() const override;

private:
    FactoryModel& _model;
    std::unique_ptr<Stat> _stat;
    mutable std::vector<std::string> _managerKeys;
};
