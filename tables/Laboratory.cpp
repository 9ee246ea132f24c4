/*
 * Splits the laboratory keys by gem price in one walk that fills both the list and the package
 * key. Either getter may be called first, and the reset drops both results.
 */
#include "tables/Laboratory.h"

#include "Tessary/Singleton/SingletonRegistry.h"
#include "tables/TableLaboratoryData.h"

namespace Tables::Laboratory {

namespace {

struct Caches {
    std::vector<std::string> excludedPackageLabs;
    std::string packageLabKey;
};

Caches& Cache() {
    static Caches caches;
    return caches;
}

void ResetCaches() { Cache() = Caches(); }

}  // namespace

const std::vector<std::string>& GetLabKeysExcludePackage() {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    auto& cache = Cache();
    if (!cache.excludedPackageLabs.empty()) return cache.excludedPackageLabs;
    for (const auto& [key, row] : datas()) {
        // If several rows have a negative price, the last one in table order is kept.
        if (row.gemPrice() < 0)
            cache.packageLabKey = key;
        else
            cache.excludedPackageLabs.push_back(key);
    }
    return cache.excludedPackageLabs;
}

const std::string& GetPackageLabKey() {
    Tessary::SingletonRegistry::Enrol(&ResetCaches);
    if (Cache().packageLabKey.empty()) GetLabKeysExcludePackage();
    return Cache().packageLabKey;
}

}  // namespace Tables::Laboratory
