/*
 * Pins the behaviour of the keyed containers, from the plain template to the integer, long,
 * object, number-keyed and record kinds. Most checks turn a container into one line of JSON
 * through JsonOf, so a single comparison covers the values, the keys and the enumeration order.
 * Every test builds its own containers, so the tests share no state and can run in any order.
 * Within a test the calls build on each other, and a later expectation often proves what an
 * earlier call stored or left alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Tessary/BigNum/BigNum.h"
#include "userdata/DicInt.h"
#include "userdata/DicIntUD.h"
#include "userdata/DicLong.h"
#include "userdata/DicObj.h"
#include "userdata/DicT.h"
#include "Tessary/Log/Log.h"
#include "userdata/DicUV.h"

using UserData::DicInt;
using UserData::DicIntUD;
using UserData::DicLong;
using UserData::DicObj;
using UserData::DicT;
using UserData::DicUV;
using UserData::DicVal;
using UserData::JsonTarget;
using UserData::KEY_VALUE_ARGS;
namespace RecordJson = UserData::RecordJson;

namespace {

// Calling dump without an indent gives one line with no spaces, which is why the expected texts
// contain none. The pairs come out in the container's own order, so a changed order fails the
// comparison too.
template <typename D>
std::string JsonOf(const D& dic) {
    return RecordJson::ToValue(dic, JsonTarget::SaveFile).dump();
}

// A container whose missing keys stand for -1, to show that the one-argument getters follow GetDefault.
class MinusOneDic : public DicT<int> {
public:
    int GetDefault(const std::string&) const override { return -1; }
};

// A value container that keeps the base HasValue (presence).
class PlainVal : public DicVal<int> {
public:
    int AddVal(const std::string& k, const int& v) override { return Set(k, Get(k) + v); }
    int SubVal(const std::string& k, const int& v) override { return Set(k, Get(k) - v); }
};

}  // namespace

TEST(DicTTest, GettersAnswerTheDefaultAndOnlyGetAddStoresIt) {
    DicInt dic;
    EXPECT_EQ(dic.Get("a"), 0);
    EXPECT_EQ(dic.Count(), 0);
    // The Get above left Count at 0, so the pair seen in the JSON below can only come from this
    // GetAdd.
    EXPECT_EQ(dic.GetAdd("a"), 0);
    EXPECT_EQ(JsonOf(dic), R"({"a":0})");

    MinusOneDic minus;
    EXPECT_EQ(minus.Get("x"), -1);
    EXPECT_EQ(minus.GetAdd("x"), -1);
    EXPECT_EQ(minus.Get("x"), -1);
    EXPECT_EQ(minus.Count(), 1);

    // Counts how often the factory runs. Get("four") runs it once and the first GetAdd("three") a
    // second time; the repeated GetAdd finds the stored 5 and leaves the count at 2.
    int calls = 0;
    auto factory = [&](const std::string& key) {
        ++calls;
        return static_cast<int>(key.size());
    };
    EXPECT_EQ(minus.Get("four", factory), 4);
    EXPECT_EQ(minus.GetAdd("three", factory), 5);  // "three" has five letters
    EXPECT_EQ(minus.GetAdd("three", factory), 5);
    EXPECT_EQ(calls, 2);

    DicT<std::shared_ptr<std::string>> objects;
    EXPECT_EQ(objects.Get("none"), nullptr);
    // A null pointer is a value like any other here: GetAdd stores it, the key then exists, and
    // the JSON shows null rather than leaving the pair out.
    EXPECT_EQ(objects.GetAdd("none"), nullptr);
    EXPECT_TRUE(objects.ContainsKey("none"));
    EXPECT_EQ(JsonOf(objects), R"({"none":null})");
}

TEST(DicTTest, SetTryAddGetRemoveAndRemoveSafe) {
    DicT<std::string> dic;
    EXPECT_TRUE(dic.TryAddValue("k", "first"));
    // A refused TryAddValue leaves the old value in place, while Set overwrites it and returns the
    // new one.
    EXPECT_FALSE(dic.TryAddValue("k", "second"));
    EXPECT_EQ(dic.Get("k"), "first");
    EXPECT_EQ(dic.Set("k", "third"), "third");
    EXPECT_EQ(dic.Get("k"), "third");

    // For a missing key GetRemove answers the type's default, or the factory's result when one is
    // given. Neither call touches "k", so Count stays at 1.
    EXPECT_EQ(dic.GetRemove("missing"), "");
    EXPECT_EQ(dic.GetRemove("missing", [](const std::string&) { return std::string("fallback"); }), "fallback");
    EXPECT_EQ(dic.Count(), 1);
    EXPECT_EQ(dic.GetRemove("k"), "third");
    EXPECT_FALSE(dic.ContainsKey("k"));
    // The key is already gone at this point; an exception from RemoveSafe would fail the test.
    dic.RemoveSafe("k");

    DicT<std::string> other(KEY_VALUE_ARGS, "x", "1");
    dic.Set("y", "2");
    // Set with a whole container replaces the content instead of merging it, so an empty argument
    // drops "y".
    dic.Set(DicT<std::string>());
    EXPECT_EQ(dic.Count(), 0);
    dic.Set(other);
    EXPECT_EQ(JsonOf(dic), R"({"x":"1"})");
    EXPECT_THROW(DicT<int>().GetFirst(), std::out_of_range);
}

TEST(DicTTest, EnumerationIsInsertionOrderWithFreedSlotsReused) {
    DicInt dic;
    dic.Set("b", 1);
    dic.Set("a", 2);
    EXPECT_EQ(JsonOf(dic), R"({"b":1,"a":2})");
    dic.Remove("b");
    // "b" held the first slot, so "c" moves into it and is enumerated before the older "a".
    dic.Set("c", 3);
    EXPECT_EQ(JsonOf(dic), R"({"c":3,"a":2})");
    EXPECT_EQ(dic.GetFirst().first, "c");
    EXPECT_EQ(dic.GetLast().first, "a");

    // The most recently freed slot is taken first; a copy is compacted.
    dic.Set("d", 4);
    // The slots now hold c, a, d. Freeing "c" and then "d" makes the third slot the latest one
    // freed, so "e" lands there and "f" takes the first, giving f, a, e.
    dic.Remove("c");
    dic.Remove("d");
    dic.Set("e", 5);
    dic.Set("f", 6);
    EXPECT_EQ(JsonOf(dic), R"({"f":6,"a":2,"e":5})");
    EXPECT_EQ(JsonOf(DicInt(dic)), R"({"f":6,"a":2,"e":5})");
    dic.Clear();
    dic.Set("z", 0);
    EXPECT_EQ(JsonOf(dic), R"({"z":0})");

    std::string walked;
    DicInt(KEY_VALUE_ARGS, "p", 1, "q", 2).ForEach([&](const std::string& k, int v) { walked += k + std::to_string(v); });
    EXPECT_EQ(walked, "p1q2");
}

TEST(DicTTest, AWalkThatChangesTheContainerFails) {
    DicInt dic(KEY_VALUE_ARGS, "a", 1, "b", 2);
    // The callback adds a key while the walk is running, and the walk reports this with an
    // exception instead of carrying on over changed slots.
    EXPECT_THROW(dic.ForEach([&](const std::string&, int) { dic.Set("new", 1); }), std::logic_error);
}

TEST(DicTTest, ArgumentListConstructor) {
    // Arguments are taken in key and value pairs. The trailing "lone" has no value and yields no
    // pair, whereas a repeated key is refused.
    DicInt dic(KEY_VALUE_ARGS, "one", 1, "two", 2, "lone");
    EXPECT_EQ(JsonOf(dic), R"({"one":1,"two":2})");
    EXPECT_THROW(DicInt(KEY_VALUE_ARGS, "same", 1, "same", 2), std::invalid_argument);
}

TEST(DicTTest, IntegerArithmeticAndValueTests) {
    DicInt dic;
    // A missing key counts as 0 in the arithmetic: 0 + 5 = 5, then 5 - 7 = -2. HasValue is false
    // for -2 although the key is present.
    EXPECT_EQ(dic.AddVal("k", 5), 5);
    EXPECT_EQ(dic.SubVal("k", 7), -2);
    EXPECT_FALSE(dic.HasValue("k"));
    // An absent key is not equal to 0, even though Get would answer 0 for it.
    EXPECT_FALSE(dic.IsEqual("absent", 0));
    EXPECT_TRUE(dic.IsEqual("k", -2));
    EXPECT_EQ(dic.AddVal("max", INT32_MAX), INT32_MAX);
    EXPECT_EQ(dic.AddVal("max", 1), INT32_MIN);  // two's complement, unchecked

    DicInt zeros(KEY_VALUE_ARGS, "a", 0, "b", 0);
    EXPECT_FALSE(zeros.HasValues());
    zeros.Set("c", 3);
    EXPECT_TRUE(zeros.HasValues());
    zeros.MultiplyAll(0);
    EXPECT_EQ(JsonOf(zeros), R"({"a":0,"b":0,"c":0})");
    // The missing key is taken as 0, so the product is 0 * 4 = 0, and that result is stored under
    // the new key.
    EXPECT_EQ(zeros.Multiply("new", 4), 0);
    EXPECT_TRUE(zeros.ContainsKey("new"));

    PlainVal plain;
    EXPECT_FALSE(plain.HasValues());
    // With the presence test of the base, a stored 0 is enough for HasValues, unlike in the DicInt
    // above.
    plain.Set("zero", 0);
    EXPECT_TRUE(plain.HasValues());

    DicLong longs;
    // 1 << 40 does not fit in 32 bits, so a sum passing through int would lose it.
    EXPECT_EQ(longs.AddVal("t", INT64_C(1) << 40), INT64_C(1) << 40);
    EXPECT_TRUE(longs.HasValue("t"));
}

TEST(DicTTest, AddAndSubKeyByKey) {
    DicInt a(KEY_VALUE_ARGS, "x", 1, "y", 2);
    DicInt b(KEY_VALUE_ARGS, "y", 10, "z", 5);
    // The old pair shows that Add empties its target first. The result holds the keys of a, then
    // those found only in b; in Sub a key missing from a counts as 0, so "z" becomes 0 - 5 = -5.
    DicInt res(KEY_VALUE_ARGS, "stale", 9);
    DicInt::Add(res, a, b);
    EXPECT_EQ(JsonOf(res), R"({"x":1,"y":12,"z":5})");
    DicInt::Sub(res, a, b);
    EXPECT_EQ(JsonOf(res), R"({"x":1,"y":-8,"z":-5})");

}

TEST(DicTTest, ObjectContainerHandsOutTheAskedType) {
    struct Base {
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    struct Other : Base {};
    DicObj<Base> dic;
    auto made = dic.GetAdd<Derived>("k", [] { return std::make_shared<Derived>(); });
    ASSERT_NE(made, nullptr);
    // The key exists, so the stored object is returned and not the null the factory would give.
    EXPECT_EQ(dic.Get<Derived>("k", [] { return std::shared_ptr<Derived>(); }), made);
    // The stored object is not an Other. The answer is null, not a new object from the factory,
    // because the key is not missing.
    EXPECT_EQ(dic.Get<Other>("k", [] { return std::make_shared<Other>(); }), nullptr);
    // The pair is removed even though its type does not match and the caller gets null.
    EXPECT_EQ(dic.GetRemove<Other>("k", [] { return std::shared_ptr<Other>(); }), nullptr);
    EXPECT_FALSE(dic.ContainsKey("k"));

    // Copies share the objects.
    DicObj<Base> first;
    first.Set("s", made);
    DicObj<Base> second(first);
    EXPECT_EQ(second.Get("s"), made);
}

TEST(DicTTest, ToStringAndConvStr) {
    DicInt dic(KEY_VALUE_ARGS, "a", 1);
    EXPECT_EQ(dic.ToString(), "{\n    \"a\": 1\n}");
    EXPECT_EQ(DicInt::ConvStr(Log::Table), "Table");
    EXPECT_EQ(DicInt::ConvStr(12), "12");

    DicUV<int, std::string> byNumber;
    byNumber.Set(3, "three");
    // The missing number answers an empty text and is not stored. JSON keys are texts, so the key
    // 3 is written as "3".
    EXPECT_EQ(byNumber.Get(4), "");
    EXPECT_EQ(JsonOf(byNumber), R"({"3":"three"})");
}

TEST(DicTTest, IntRecordCopiesImportsAndClears) {
    DicIntUD record(KEY_VALUE_ARGS, "a", 1);
    DicIntUD other(KEY_VALUE_ARGS, "b", 2, "c", 3);
    // Import replaces the content, so "a" is gone afterwards. A null source empties the record,
    // while Copy refuses null with an exception.
    record.Import(&other);
    EXPECT_EQ(JsonOf(record), R"({"b":2,"c":3})");
    record.Import(nullptr);
    EXPECT_EQ(record.Count(), 0);
    EXPECT_THROW(record.Copy(nullptr), std::invalid_argument);
}
