#pragma once

// A cached value recomputed on its next read once marked dirty (the income calculators).
class IDirtyValue {
public:
    virtual ~IDirtyValue() = default;
    virtual void SetDirty() = 0;
};
