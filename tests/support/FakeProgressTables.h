/*
 * Answers the table and rule questions of the progress records from public fields, so a test
 * states just the rows it cares about. Most lookups fall back to a neutral value when a key is
 * missing: zero, an empty list or no value. The event calendar is computed instead: GetEventNo and
 * GetLastOpenTs both walk eventTerms from a base time and have to agree on where one event ends
 * and the next begins. Time stamps are in milliseconds, terms in seconds. Two members change
 * inside const calls: the reward targets and the count of quest misses.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "userdata/Asset.h"
#include "userdata/IProgressRules.h"
#include "userdata/IProgressTables.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace testsupport {

// Table rows the progress records read, held in plain maps a test fills. A missing reward row answers the
// reward key itself as its target; a research without a maximum has 10 levels.
struct FakeProgressTables : IProgressTables {
    std::map<std::string, float> defines;
    // Milliseconds, like the nowTs and base arguments; the terms below are in seconds, hence the
    // factor of 1000 in the calculations.
    int64_t baseTs = 0;
    // Open and close terms (seconds) by event number, from 1.
    std::vector<std::pair<int32_t, int32_t>> eventTerms;
    std::map<std::string, WorldType> worlds;
    std::map<int, std::string> eventWorlds;
    std::map<std::string, int> questSlots;
    std::map<std::string, std::vector<std::string>> questLists;
    std::map<std::string, QuestRow> questRows;
    std::map<WorldType, std::vector<EventPassRow>> eventPass;
    // Mutable because GetRewardTargetKey, a const method, adds the default entry it then returns
    // by reference.
    mutable std::map<std::string, std::string> rewardTargets;
    std::map<std::string, std::string> petRewards;
    std::map<std::string, int> researchMaxLv;
    std::string packageLab;
    // The research laboratory counts as unlocked for a caller asking with this key only once the
    // test has put the same key into FakeProgressRules::unlocks.
    std::string labUnlock = "Unlock_Laboratory";
    std::map<std::string, ShopRow> shopRows;
    std::map<WorldType, std::vector<std::string>> worldProducts;
    std::vector<std::string> discountPackages;
    std::map<WorldType, int> offlineBonus;
    std::map<std::string, ProductType> productTypes;
    std::map<ProductType, std::vector<std::string>> products;
    // Counts the GetQuest calls that found nothing, for an unknown world as well as for an index
    // outside its list, so a test can notice lookups past the end.
    mutable int questMisses = 0;

    float GetDefine(const std::string& key) const override {
        const auto it = defines.find(key);
        return it == defines.end() ? 0.0f : it->second;
    }
    int64_t GetEventCycleBaseTs() const override { return baseTs; }
    // Length of one full cycle in seconds, open and close terms together. It is 0 without terms,
    // which the callers check before they divide by it.
    int64_t Total() const {
        int64_t t = 0;
        for (const auto& [open, close] : eventTerms) t += open + close;
        return t;
    }
    // Finds the event by taking whole slots (open plus close) off the time elapsed within the
    // current cycle. With terms (100, 20) and (60, 20) a cycle lasts 200 s. At 130 s the first
    // slot leaves 10, the second leaves -70, so the answer is event 2. At exactly 120 s the first
    // slot leaves 0, which is below 1, so it is still event 1.
    int GetEventNo(int64_t nowTs, int64_t base) const override {
        // Before the base time, or without terms, event 1 is the answer; this also keeps the
        // modulo below from dividing by zero.
        if (nowTs < base || Total() <= 0) return 1;
        int64_t r = ((nowTs - base) / 1000) % Total();
        for (size_t k = 0; k < eventTerms.size(); ++k) {
            r -= eventTerms[k].first + eventTerms[k].second;
            if (r < 1) return static_cast<int>(k + 1);
        }
        // Not reached in practice: the remainder is smaller than the total of the slots, so the
        // last subtraction takes it below 1.
        return 0;
    }
    // Start of the current event's open term: the base, plus the full cycles passed, plus the
    // slots of earlier events in this cycle. With the terms (100, 20) and (60, 20), base 0 and 330
    // s elapsed, one cycle of 200 s has passed and event 2 is running, so the result is (200 +
    // 120) * 1000 = 320000.
    int64_t GetLastOpenTs(int64_t nowTs, int64_t base) const override {
        if (nowTs < base || Total() <= 0) return base;
        const int k = GetEventNo(nowTs, base);
        const int64_t c = ((nowTs - base) / 1000) / Total();
        int64_t sum = 0;
        for (int e = 1; e < k; ++e) sum += eventTerms[e - 1].first + eventTerms[e - 1].second;
        return base + (c * Total() + sum) * 1000;
    }
    int32_t GetOpenTerm(int eventNo) const override {
        // Event numbers start at 1 while the vector starts at 0. A number outside the list gets a
        // term of 0 instead of reading past the end.
        return eventNo >= 1 && eventNo <= int(eventTerms.size()) ? eventTerms[eventNo - 1].first : 0;
    }
    int32_t GetCloseTerm(int eventNo) const override {
        return eventNo >= 1 && eventNo <= int(eventTerms.size()) ? eventTerms[eventNo - 1].second : 0;
    }
    std::optional<WorldType> GetWorldType(const std::string& worldKey) const override {
        const auto it = worlds.find(worldKey);
        return it == worlds.end() ? std::nullopt : std::optional<WorldType>(it->second);
    }
    std::string GetEventWorldKey(int no) const override {
        const auto it = eventWorlds.find(no);
        return it == eventWorlds.end() ? std::string() : it->second;
    }
    int GetQuestSlot(const std::string& worldKey) const override {
        const auto it = questSlots.find(worldKey);
        return it == questSlots.end() ? 0 : it->second;
    }
    std::optional<std::string> GetQuest(const std::string& worldKey, int questIndex) const override {
        const auto it = questLists.find(worldKey);
        // The test for a missing world comes first, because the size check reads through the
        // iterator.
        if (it == questLists.end() || questIndex < 0 || questIndex >= int(it->second.size())) {
            ++questMisses;
            return std::nullopt;
        }
        return it->second[questIndex];
    }
    std::optional<QuestRow> GetQuestRow(const std::string& questKey) const override {
        const auto it = questRows.find(questKey);
        return it == questRows.end() ? std::nullopt : std::optional<QuestRow>(it->second);
    }
    std::vector<EventPassRow> GetEventPassList(WorldType wType) const override {
        const auto it = eventPass.find(wType);
        return it == eventPass.end() ? std::vector<EventPassRow>{} : it->second;
    }
    // A reward without an entry targets its own key (kept, so the answer can be a reference).
    const std::string& GetRewardTargetKey(const std::string& rewardKey) const override {
        // Inserts the key as its own target only when there is no entry, so a target set by the
        // test wins. Map nodes do not move, so the returned reference survives later insertions.
        // After a default has been stored, a test must assign with operator[] to change it, as
        // emplace would leave it alone.
        return rewardTargets.try_emplace(rewardKey, rewardKey).first->second;
    }
    std::string GetPetRewardKey(const std::string& petKey) const override {
        const auto it = petRewards.find(petKey);
        // Without an entry the key is built from the pet key: Pet_1 gives Reward_Pet_1.
        return it == petRewards.end() ? "Reward_" + petKey : it->second;
    }
    int GetResearchMaxLv(const std::string& researchKey) const override {
        const auto it = researchMaxLv.find(researchKey);
        return it == researchMaxLv.end() ? 10 : it->second;
    }
    std::string GetPackageLabKey() const override { return packageLab; }
    std::string GetLaboratoryUnlockKey() const override { return labUnlock; }
    std::optional<ShopRow> GetShopRow(const std::string& productKey) const override {
        const auto it = shopRows.find(productKey);
        return it == shopRows.end() ? std::nullopt : std::optional<ShopRow>(it->second);
    }
    std::vector<std::string> GetProductsByWorld(WorldType wType) const override {
        const auto it = worldProducts.find(wType);
        return it == worldProducts.end() ? std::vector<std::string>{} : it->second;
    }
    std::vector<std::string> GetDiscountPackages() const override { return discountPackages; }
    int GetOfflineBonusTimeSec(WorldType wType) const override {
        const auto it = offlineBonus.find(wType);
        return it == offlineBonus.end() ? 0 : it->second;
    }
    std::optional<ProductType> GetProductType(const std::string& productKey) const override {
        const auto it = productTypes.find(productKey);
        return it == productTypes.end() ? std::nullopt : std::optional<ProductType>(it->second);
    }
    std::vector<std::string> GetProducts(ProductType type) const override {
        const auto it = products.find(type);
        return it == products.end() ? std::vector<std::string>{} : it->second;
    }
};

// The rules above the records, answered from plain fields a test sets.
struct FakeProgressRules : IProgressRules {
    std::set<std::string> unlocks;
    bool eventPassUnlocked = true;
    // Has to hold a callable: calling an empty std::function throws. A test that needs an answer
    // per world assigns its own lambda.
    std::function<bool(WorldType)> rcvableEventEnd = [](WorldType) { return false; };
    std::map<std::string, int> researchDelays;
    std::map<std::string, int> managerDelayCut;
    float pointProfit = 1.0f;
    float storageUp = 1.0f;
    std::map<std::string, Tessary::BigNum> curProgress;
    Tessary::BigNum profitPerSec;
    std::vector<std::string> dailyManagers;
    int rushCap = 5;
    std::vector<std::string> forgottenTutorials;

    bool IsUnlock(const std::string& unlockKey) const override { return unlocks.count(unlockKey) > 0; }
    bool IsEventPassUnlocked() const override { return eventPassUnlocked; }
    bool HasRcvableEventEndReward(WorldType wType) const override { return rcvableEventEnd(wType); }
    // The research sets the delay, 60 by default, and the manager takes off a cut if it has one:
    // 60 with a cut of 15 gives 45. There is no lower bound, so a cut larger than the delay gives
    // a negative number.
    int GetResearchDelay(const std::string& manager, const std::string& research) const override {
        const auto it = researchDelays.find(research);
        int delay = it == researchDelays.end() ? 60 : it->second;
        if (const auto cut = managerDelayCut.find(manager); cut != managerDelayCut.end()) delay -= cut->second;
        return delay;
    }
    float GetResearchPointProfit() const override { return pointProfit; }
    float GetResearchPointStorageUp() const override { return storageUp; }
    Tessary::BigNum GetCurTypeProgress(const std::string& questKey) const override {
        const auto it = curProgress.find(questKey);
        return it == curProgress.end() ? Tessary::BigNum() : it->second;
    }
    Tessary::BigNum GetProfitPerSec() const override { return profitPerSec; }
    std::vector<std::string> PickDailyManagers(WorldType) const override { return dailyManagers; }
    bool HasEnoughRushCard() const override {
        // Reads the live asset record instead of a field, so the user data must have been created
        // first. The cap itself is enough: with rushCap 5, five cards pass and four do not.
        return User::data()->asset()->Get(AssetKind::RushCard) >= rushCap;
    }
    // Notes the keys in call order and keeps repeats, so a test also sees a tutorial that was
    // forgotten twice.
    void ForgetPlayedTutorial(const std::string& tutorialKey) override { forgottenTutorials.push_back(tutorialKey); }
};

}  // namespace testsupport
