#pragma once

#include <memory>

#include "Tessary/BigNum/BigNum.h"
#include "world/DicStat.h"
#include "world/IStatDataHandler.h"

// A stat set: values by stat id, recomputed from the tables and the player's state on the first read after
// SetDirty. Made through Create, which computes once and leaves the set dirty, so the first read computes again
// (the first computation runs before the owner has everything in place).
class Stat {
public:
    virtual ~Stat() = default;
    Stat(const Stat&) = delete;
    Stat& operator=(const Stat&) = delete;

    // The owner passes itself, as the handler type the set expects.
    template <class T, class Handler>
    static std::unique_ptr<T> Create(Handler& dataHandler) {
        auto set = std::make_unique<T>(dataHandler);
        set->Build();
        return set;
    }

    // The values, recomputed first when dirty.
    DicStat& stats();
    Tessary::BigNum operator[](STAT kind) { return stats().Get(kind); }
    Tessary::BigNum Get(STAT kind) { return stats().Get(kind); }
    // Recomputes first when dirty, then stores the value until the next SetDirty.
    void Set(STAT kind, const Tessary::BigNum& value) { stats().Set(kind, value); }

    virtual void SetDirty() { _isDirty = true; }
    bool isDirty() const { return _isDirty; }

protected:
    explicit Stat(IStatDataHandler& dataHandler) : _dataHandler(dataHandler) {}

    virtual void NewStats() = 0;
    // Writes _stats directly: the set is still dirty while this runs.
    virtual void CalcStats() = 0;

    DicStat _stats;
    IStatDataHandler& _dataHandler;

private:
    void Build();

    bool _isDirty = true;
};
