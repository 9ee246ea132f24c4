#pragma once

// The sale floor's pooled units, "Prefabs/Actor/Truck" and "Prefabs/Actor/Package": the truck (controller, burner,
// skeleton view, box places, money-bar point, exhaust and flame) and the package (controller and sprite view).
class SaleUnitTemplates {
public:
    static constexpr const char* FOLDER = "Prefabs/Actor";

    // Registers each template whose path is still free (a test's own stays).
    static void EnsureRegistered();
};
