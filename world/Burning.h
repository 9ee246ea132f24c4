#pragma once

// The rates a burning unit applies: times shrink by "BURNING_TIME_RATE", effects grow by "BURNING_EFFECT_RATE".
// Read from the tuning table on every call.
struct Burning {
    static float GetAtkRate() { return _GetEffectRate(); }
    static float GetAtkSpdRate() { return _GetTimeRate(); }
    static float GetProduceTimeRate() { return _GetTimeRate(); }
    static float GetProduceMultipleRate() { return _GetEffectRate(); }
    static float GetSaleTimeRate() { return _GetTimeRate(); }
    static float GetSaleCapacityRate() { return _GetEffectRate(); }

private:
    static float _GetTimeRate();
    static float _GetEffectRate();
};
