#pragma once

// The shop's object templates, built in code: one slot template per template name of the Shop rows, each carrying
// the slot class its category panel takes, the daily manager card, and the three purchase popups.
class ShopTemplates {
public:
    // The slot templates' names, as the Shop rows and the panels name them.
    static constexpr const char* SLOT_NAMES[] = {
        "UISlotShopGem",
        "UISlotShopPachinkoBall",
        "UISlotShopMoney",
        "UISlotShopManager",
        "UISlotShopManagerGrade",
        "UISlotShopDailyManager",
        "UISlotShopPackageEventPass",
        "UISlotShopPackageExperiment",
        "UISlotShopPackageFactoryHyper",
        "UISlotShopPackageFactorySuper",
        "UISlotShopPackageFree",
        "UISlotShopPackageGoldRush",
        "UISlotShopPackageGoldRushPass",
        "UISlotShopPackageLaboratory",
        "UISlotShopPackageLvPass",
        "UISlotShopPackageOfflineTime",
        "UISlotShopPackagePachinko",
        "UISlotShopPackageRemoveAd",
        "UISlotShopPackageSpecial",
    };

    // Registers each template whose path is still free, so a template registered before (a test's) stays.
    static void Register();
};
