// Composite formats ("{0,-8:N2} of {1}") from untrusted text over a fixed set of arguments of every kind the
// game passes. A bad format may only raise FormatError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Tessary/BigNum/BigNum.h"
#include "Tessary/Text/FormatError.h"
#include "Tessary/Text/StringFormat.h"
#include "fuzz/support/FuzzInput.h"
#include "platform/engine/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::Debug::SetSink([](const platform::LogLine&) {}), true);
    (void)quiet;
    FuzzInput in(data, size);
    const std::string composite = in.Text();
    const double real = in.Take<double>();
    const int64_t whole = in.Take<int64_t>();
    const std::string word = in.Text();
    const Tessary::BigNum money(1.5, in.Take<uint8_t>());
    std::string text;
    try {
        text = Tessary::StringFormat::Format(composite, real, whole, word, money, 7, 0.25f);
    } catch (const Tessary::FormatError&) {
        return 0;
    }
    // Each placeholder pads to at most a million characters and writes one argument; nothing grows beyond that.
    if (text.size() > composite.size() * (1'000'000 + word.size() + 4 * composite.size() + 4096)) std::abort();
    return 0;
}
