#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "Tessary/Pool/ObjectPool.h"
#include "Tessary/Pool/ObjectPoolManager.h"
#include "Tessary/Singleton/SingletonRegistry.h"

namespace {

struct Record {
    static inline int constructed = 0;
    Record() { ++constructed; }
    int value = 0;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tessary::SingletonRegistry::ResetAll();
        Record::constructed = 0;
    }
    void TearDown() override { Tessary::SingletonRegistry::ResetAll(); }
};

TEST_F(ObjectPoolTest, GetMakesNewOnlyWhenNoSpareIsLeftAndReusesOldestFirst) {
    Tessary::ObjectPool<Record> pool;
    auto a = pool.Get();
    auto b = pool.Get();
    EXPECT_EQ(Record::constructed, 2);
    Record* const pa = a.get();
    Record* const pb = b.get();
    a->value = 7;  // the pool neither resets nor inspects what it holds

    pool.Return(std::move(a));
    pool.Return(std::move(b));
    EXPECT_EQ(pool.Count(), 2u);

    auto first = pool.Get();
    auto second = pool.Get();
    EXPECT_EQ(first.get(), pa);
    EXPECT_EQ(first->value, 7);
    EXPECT_EQ(second.get(), pb);
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_EQ(Record::constructed, 2);

    auto third = pool.Get();
    EXPECT_NE(third.get(), nullptr);
    EXPECT_EQ(Record::constructed, 3);
}

TEST_F(ObjectPoolTest, ReturningNothingIsIgnored) {
    Tessary::ObjectPool<Record> pool;
    pool.Return(pool.Get());
    pool.Return(nullptr);
    EXPECT_EQ(pool.Count(), 1u);
    EXPECT_NE(pool.Get(), nullptr);
    EXPECT_NE(pool.Get(), nullptr);
}

TEST_F(ObjectPoolTest, SharedBetweenThreadsNoObjectIsLostOrHandedOutTwice) {
    Tessary::ObjectPool<Record> pool;
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&pool] {
            for (int i = 0; i < kRounds; ++i) {
                auto item = pool.Get();
                // An object handed to two takers at once would see the other's mark here.
                item->value = i + 1;
                const int seen = item->value;
                EXPECT_EQ(seen, i + 1);
                item->value = 0;
                pool.Return(std::move(item));
            }
        });
    }
    for (auto& worker : workers) worker.join();

    // Every object ever made is back as a spare, each once.
    const size_t spares = pool.Count();
    EXPECT_EQ(spares, static_cast<size_t>(Record::constructed));
    EXPECT_LE(spares, static_cast<size_t>(kThreads));
    std::set<Record*> distinct;
    std::vector<std::unique_ptr<Record>> taken;
    for (size_t i = 0; i < spares; ++i) {
        taken.push_back(pool.Get());
        distinct.insert(taken.back().get());
    }
    EXPECT_EQ(distinct.size(), spares);
}

TEST_F(ObjectPoolTest, ManagerKeepsOnePoolPerTypeAndGoesThroughIt) {
    auto& manager = *Tessary::ObjectPoolManager<Record>::Instance();
    Tessary::ObjectPool<Record>& pool = manager.GetPool();
    EXPECT_EQ(&Tessary::ObjectPoolManager<Record>::Instance()->GetPool(), &pool);

    auto item = manager.Get();
    Record* const raw = item.get();
    manager.Return(std::move(item));
    EXPECT_EQ(pool.Count(), 1u);
    EXPECT_EQ(manager.Get().get(), raw);
}

}  // namespace
