/*
 * Declares the implementation of IProgressTables that reads the static Tables accessors. It has no
 * data members and its lookups are const, so separate instances give the same answers and hold
 * nothing to initialise or reset. Code that works through the interface needs no table headers.
 */
#pragma once

#include "userdata/IProgressTables.h"

// What the laboratory, gold-rush, pass, shop, quest, play and perk records read of the data tables, answered by the
// game's own tables.
class GameProgressTables : public IProgressTables {
public:
    float GetDefine(const std::string& key) const override;

    int64_t GetEventCycleBaseTs() const override;
    // Takes the base time from the caller; GetEventCycleBaseTs supplies the one in the Define
    // table.
    int GetEventNo(int64_t nowTs, int64_t baseTs) const override;
    int64_t GetLastOpenTs(int64_t nowTs, int64_t baseTs) const override;
    int32_t GetOpenTerm(int eventNo) const override;
    int32_t GetCloseTerm(int eventNo) const override;

    std::optional<WorldType> GetWorldType(const std::string& worldKey) const override;
    std::string GetEventWorldKey(int no) const override;
    int GetQuestSlot(const std::string& worldKey) const override;
    std::optional<std::string> GetQuest(const std::string& worldKey, int questIndex) const override;
    std::optional<QuestRow> GetQuestRow(const std::string& questKey) const override;

    std::vector<EventPassRow> GetEventPassList(WorldType wType) const override;

    // For a key without a row the reference is to a shared empty string, so the result can be read
    // without a check.
    const std::string& GetRewardTargetKey(const std::string& rewardKey) const override;
    std::string GetPetRewardKey(const std::string& petKey) const override;

    int GetResearchMaxLv(const std::string& researchKey) const override;
    std::string GetPackageLabKey() const override;
    std::string GetLaboratoryUnlockKey() const override;

    // The row is a copy built on each call, strings included, so changing it does not touch the
    // table.
    std::optional<ShopRow> GetShopRow(const std::string& productKey) const override;
    std::vector<std::string> GetProductsByWorld(WorldType wType) const override;
    std::vector<std::string> GetDiscountPackages() const override;
    int GetOfflineBonusTimeSec(WorldType wType) const override;

    std::optional<ProductType> GetProductType(const std::string& productKey) const override;
    std::vector<std::string> GetProducts(ProductType type) const override;
};
