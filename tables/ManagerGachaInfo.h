#pragma once

#include <cstdint>

// One grade of a gacha box: its chance in whole percent, the range of different managers and of cards in all.
// grade counts as the Managers table does: 1 rare, 2 epic, 3 legend.
struct ManagerGachaInfo {
    int32_t grade = 0;
    int32_t pickRate = 0;
    int32_t kindMin = 0;
    int32_t kindMax = 0;
    int32_t countMin = 0;
    int32_t countMax = 0;

    // The chance comes as a fraction of 1; it is scaled in single precision and its fraction dropped, the way the
    // sheet's designers read it (0.35 is 35).
    static ManagerGachaInfo New(int32_t grade, float gradePerValue, int32_t kindMin, int32_t kindMax, int32_t countMin,
                                int32_t countMax) {
        const float percent = gradePerValue * 100.0f;
        return ManagerGachaInfo{grade, static_cast<int32_t>(percent), kindMin, kindMax, countMin, countMax};
    }
};
