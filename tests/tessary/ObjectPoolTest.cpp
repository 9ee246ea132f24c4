#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "Tessary/Collections/RingQueue.h"
#include "Tessary/Pool/ObjectPool.h"
#include "Tessary/Pool/ObjectPoolManager.h"
#include "Tessary/Singleton/SingletonRegistry.h"

namespace {

struct PoolRecord {
    static inline int constructed = 0;
    PoolRecord() { ++constructed; }
    int value = 0;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tessary::SingletonRegistry::ResetAll();
        PoolRecord::constructed = 0;
    }
    void TearDown() override { Tessary::SingletonRegistry::ResetAll(); }
};

TEST_F(ObjectPoolTest, GetMakesNewOnlyWhenNoSpareIsLeftAndReusesOldestFirst) {
    Tessary::ObjectPool<PoolRecord> pool;
    auto a = pool.Get();
    auto b = pool.Get();
    EXPECT_EQ(PoolRecord::constructed, 2);
    PoolRecord* const pa = a.get();
    PoolRecord* const pb = b.get();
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
    EXPECT_EQ(PoolRecord::constructed, 2);

    auto third = pool.Get();
    EXPECT_NE(third.get(), nullptr);
    EXPECT_EQ(PoolRecord::constructed, 3);
}

TEST_F(ObjectPoolTest, ReturningNothingIsIgnored) {
    Tessary::ObjectPool<PoolRecord> pool;
    pool.Return(pool.Get());
    pool.Return(nullptr);
    EXPECT_EQ(pool.Count(), 1u);
    EXPECT_NE(pool.Get(), nullptr);
    EXPECT_NE(pool.Get(), nullptr);
}

TEST_F(ObjectPoolTest, SharedBetweenThreadsNoObjectIsLostOrHandedOutTwice) {
    Tessary::ObjectPool<PoolRecord> pool;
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
    EXPECT_EQ(spares, static_cast<size_t>(PoolRecord::constructed));
    EXPECT_LE(spares, static_cast<size_t>(kThreads));
    std::set<PoolRecord*> distinct;
    std::vector<std::unique_ptr<PoolRecord>> taken;
    for (size_t i = 0; i < spares; ++i) {
        taken.push_back(pool.Get());
        distinct.insert(taken.back().get());
    }
    EXPECT_EQ(distinct.size(), spares);
}

TEST_F(ObjectPoolTest, ManagerKeepsOnePoolPerTypeAndGoesThroughIt) {
    auto& manager = *Tessary::ObjectPoolManager<PoolRecord>::Instance();
    Tessary::ObjectPool<PoolRecord>& pool = manager.GetPool();
    EXPECT_EQ(&Tessary::ObjectPoolManager<PoolRecord>::Instance()->GetPool(), &pool);

    auto item = manager.Get();
    PoolRecord* const raw = item.get();
    manager.Return(std::move(item));
    EXPECT_EQ(pool.Count(), 1u);
    EXPECT_EQ(manager.Get().get(), raw);
}

// The pools' queue, front to back.
std::vector<int> RingQueueItems(const Tessary::RingQueue<int>& q) { return std::vector<int>(q.begin(), q.end()); }

// The ring wraps round and then doubles while its head sits mid-ring: the items keep their order throughout.
TEST(RingQueueTest, KeepsFirstInFirstOutAcrossTheWrapAndTheGrowth) {
    Tessary::RingQueue<int> q;
    EXPECT_TRUE(q.empty());
    for (int i = 0; i < 6; ++i) q.push_back(i);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.front(), i);
        q.pop_front();
    }
    for (int i = 6; i < 12; ++i) q.push_back(i);  // wraps round the first ring of 8
    EXPECT_EQ(RingQueueItems(q), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
    q.push_back(12);  // full with the head mid-ring: grows
    EXPECT_EQ(q.size(), 9u);
    EXPECT_EQ(RingQueueItems(q), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (int i = 4; i <= 12; ++i) {
        EXPECT_EQ(q.front(), i);
        q.pop_front();
    }
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(q.begin(), q.end());
}

// What leaves the queue is let go of at once, not when its slot is next written.
TEST(RingQueueTest, PoppedAndClearedSlotsHoldNothing) {
    Tessary::RingQueue<std::shared_ptr<int>> q;
    const auto kept = std::make_shared<int>(1);
    q.push_back(kept);
    q.push_back(kept);
    EXPECT_EQ(kept.use_count(), 3);
    q.pop_front();
    EXPECT_EQ(kept.use_count(), 2);
    q.clear();
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(kept.use_count(), 1);
}

}  // namespace
