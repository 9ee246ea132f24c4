#pragma once

// The package settings of the sale floor's template.
struct SaleFactoryConfig {
    // Spare package intervals added when a load's time is split among its packages.
    int packageSpawnTerm = 5;
    // The share of a package's flight spent dropping into its box.
    float dropSpeedRatio = 0.5f;
    // The height above its box from which a package drops.
    float dropOffset = 2.0f;
};
