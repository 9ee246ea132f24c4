#include "Tessary/Event/EventParam.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Tessary/Event/IEventParamExtensions.h"
#include "Tessary/Event/ReusedParam.h"

using namespace Tessary;

namespace {

struct Record {
    int a = 0;
    double b = 0.0;
};
struct Base {
    virtual ~Base() = default;
};

TEST(EventParamTest, TryCastSucceedsOnlyForTheExactTuple) {
    IEventParamPtr five = EventParam<>::Share(EventParam<int>(5));
    int i = -1;
    long l = -1;
    std::shared_ptr<Base> object = std::make_shared<Base>();
    EXPECT_TRUE(TryCast(five, i));
    EXPECT_EQ(i, 5);
    EXPECT_FALSE(TryCast(five, l));  // no widening
    EXPECT_EQ(l, 0);
    EXPECT_FALSE(TryCast(five, object));  // no base match; the out value is reset
    EXPECT_EQ(object, nullptr);

    // Text literals and views are stored as owned text.
    IEventParamPtr pair = EventParam<>::Share(EventParam<>::Create(3, std::string_view("key")));
    std::string key;
    EXPECT_TRUE(TryCast(pair, i, key));
    EXPECT_EQ(i, 3);
    EXPECT_EQ(key, "key");
    EXPECT_FALSE(TryCast(pair, i));  // a two-value tuple is never its first type alone
    EXPECT_FALSE(IsType<int>(pair));
    EXPECT_FALSE((IsType<std::string, int>(pair)));  // order matters
    EventParam<int, std::string> whole;
    EXPECT_FALSE(TryCast(pair, whole));  // the tuple is not a one-value tuple holding itself

    Record record{4, 2.5};
    double d = 1.0;
    EXPECT_FALSE(TryCast(nullptr, record, d));
    EXPECT_EQ(record.a, 0);
    EXPECT_EQ(record.b, 0.0);
    EXPECT_EQ(d, 0.0);
}

TEST(EventParamTest, LengthAndCastErrors) {
    EXPECT_EQ(EventParam<int>().Length(), 1);
    EXPECT_EQ((EventParam<int, int, int, int, int, int>().Length()), 6);
    IEventParamPtr three = EventParam<>::Share(EventParam<>::Create(1, 2.0f, true));
    EXPECT_EQ(three->Length(), 3);

    auto cast = Cast<int, float, bool>(three);
    EXPECT_EQ(cast.item1, 1);
    EXPECT_EQ(cast.item2, 2.0f);
    EXPECT_TRUE(cast.item3);
    EXPECT_THROW((Cast<int, double, bool>(three)), std::bad_cast);
    EXPECT_THROW(Cast<int>(IEventParamPtr()), NullParamError);
    EXPECT_THROW((EventParam<>::Cast<int, float, bool, int, int, int>(three)), std::bad_cast);
}

TEST(EventParamTest, EveryHandOverIsItsOwnCopy) {
    auto shared = std::make_shared<int>(1);
    EventParam<int, std::shared_ptr<int>> original(1, shared);
    IEventParamPtr copy = EventParam<>::Share(original);
    original.item1 = 2;
    int value = 0;
    std::shared_ptr<int> ref;
    ASSERT_TRUE(TryCast(copy, value, ref));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(ref, shared);  // items that are handles still point at the same object
}

// A reused tuple reads as the values would when sent, and one a receiver still holds keeps its values.
TEST(EventParamTest, ReusedTupleIsRefilledOnlyOnceLetGo) {
    ReusedParam<std::string, int> reused;
    const IEventParam* first = reused.Fill(std::string("a key longer than a small string"), 1).get();
    std::string key;
    int n = 0;
    const IEventParamPtr again = reused.Fill(std::string("second"), 2);
    EXPECT_EQ(again.get(), first);  // nobody held the first: filled in place
    ASSERT_TRUE(TryCast(again, key, n));
    EXPECT_EQ(key, "second");
    EXPECT_EQ(n, 2);

    const IEventParamPtr third = reused.Fill(std::string("third"), 3);  // `again` still holds it
    EXPECT_NE(third.get(), again.get());
    ASSERT_TRUE(TryCast(again, key, n));
    EXPECT_EQ(key, "second");
    EXPECT_EQ(n, 2);
    ASSERT_TRUE(TryCast(third, key, n));
    EXPECT_EQ(key, "third");
    EXPECT_EQ(n, 3);
}

// A list item given as a view reads as the list sent whole, and Peek reads it in place only for the exact shape.
TEST(EventParamTest, AListFilledFromAViewIsTheListAndPeekReadsItInPlace) {
    ReusedParam<std::vector<std::string>, int> reused;
    const std::vector<std::string> three{"a key longer than a small string", "b", "c"};
    (void)reused.Fill(std::span<const std::string>(three), 7);
    const std::vector<std::string> one{"d"};
    const IEventParamPtr sent = reused.Fill(std::span<const std::string>(one), 8);
    std::vector<std::string> keys;
    int n = 0;
    ASSERT_TRUE(TryCast(sent, keys, n));
    EXPECT_EQ(keys, one);
    EXPECT_EQ(n, 8);
    const auto* inPlace = Peek<std::vector<std::string>, int>(sent);
    ASSERT_NE(inPlace, nullptr);
    EXPECT_EQ(inPlace->item1, one);
    EXPECT_EQ(Peek<std::vector<std::string>>(sent), nullptr);
    EXPECT_EQ(Peek<int>(IEventParamPtr()), nullptr);
}

}  // namespace
