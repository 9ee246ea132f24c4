// BigNum from untrusted text: the table texts ("1.5a"), its JSON form and the arithmetic on what they give.
// Every result must stay in normal form and every text form short, whatever the input.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/BigNum/BigNumJson.h"
#include "fuzz/support/FuzzInput.h"
#include "platform/engine/Debug.h"

namespace {

// Uses abort rather than assert, so the checks also hold in builds with NDEBUG, and the fuzzer
// records the input as a crash.
void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckNormal(const Tessary::BigNum& num) {
    const double v = num.v();
    Check(std::isfinite(v));
    Check(std::fabs(v) < 1000.0);
    Check(num.u() == 0 || std::fabs(v) >= 1.0);
}

void CheckTexts(const Tessary::BigNum& num) {
    constexpr size_t LONGEST = 8192;
    Check(num.ToString().size() < LONGEST);
    Check(num.ToString(3, true).size() < LONGEST);
    Check(num.ToStringUpperDigit().size() < LONGEST);
    Check(num.ToStringFull().size() < LONGEST);
    Check(num.ToJson().size() < LONGEST);
    // The results are dropped; these calls only have to return.
    num.GetDecimalPointCount();
    num.GetTotalDigit();
    num.GetHashCode();
}

Tessary::BigNum Read(FuzzInput& in) {
    const std::string text = in.Text();
    switch (in.Byte() % 4) {
        case 0: return Tessary::BigNum(text);
        case 1: return Tessary::BigNum::FromJson(text);
        case 2: return Tessary::BigNum(Tessary::BigNum::ParseValue(text), Tessary::BigNum::ParseUnit(text));
        default: {
            Tessary::BigNum num;
            const double v = in.Take<double>();
            // A NaN or infinity is not handed to the setter, so num keeps its initial value and
            // only the unit comes from the input.
            if (std::isfinite(v)) num.v(v);
            num.u(in.Take<uint32_t>());
            return num;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser runs once per process and drops log lines, which bad texts could
    // otherwise print for every input.
    static const bool quiet = (platform::Debug::SetSink([](const platform::LogLine&) {}), true);
    (void)quiet;
    FuzzInput in(data, size);
    const Tessary::BigNum a = Read(in);
    const Tessary::BigNum b = Read(in);
    CheckNormal(a);
    CheckNormal(b);
    CheckTexts(a);

    // Arithmetic refuses only non-finite results, with std::overflow_error.
    try {
        // All four results are computed before the first is checked, so an overflow in one skips
        // the loop and the rest of the try block.
        for (const Tessary::BigNum& r : {a + b, a - b, a * b, a / b}) {
            CheckNormal(r);
            CheckTexts(r);
        }
        Check(!(a < b && a > b));
        // Works on a copy, because a is still needed below.
        Tessary::BigNum truncated = a;
        truncated.Truncate();
        Tessary::BigNum::FloorToInt(a);
        static_cast<void>(static_cast<double>(a));
        static_cast<void>(static_cast<float>(a));
        CheckNormal(Tessary::BigNum::Pow(in.Take<double>(), in.Take<double>()));
        CheckNormal(Tessary::BigNum::Log(a, in.Take<double>()));
    } catch (const std::overflow_error&) {
    }
    return 0;
}
