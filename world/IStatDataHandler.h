#pragma once

#include <memory>

class Stat;

// A model that owns a stat set; the set reads its inputs back from it.
class IStatDataHandler {
public:
    virtual ~IStatDataHandler() = default;
    virtual Stat* stat() const = 0;
    virtual void stat(std::unique_ptr<Stat> value) = 0;
};
