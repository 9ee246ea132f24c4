// Numeric format specifiers from untrusted text (authored tables, translations) applied to any number. A bad
// specifier may only raise FormatError, and no text may grow without bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Tessary/Text/FormatError.h"
#include "Tessary/Text/NumberFormat.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const uint8_t kind = in.Byte();
    const std::string format = in.Text();
    std::string text;
    try {
        switch (kind % 8) {
            case 0: text = Tessary::NumberFormat::Format(in.Take<double>(), format); break;
            case 1: text = Tessary::NumberFormat::Format(in.Take<float>(), format); break;
            case 2: text = Tessary::NumberFormat::Format(in.Take<int32_t>(), format); break;
            case 3: text = Tessary::NumberFormat::Format(in.Take<int64_t>(), format); break;
            case 4: text = Tessary::NumberFormat::Format(in.Take<uint32_t>(), format); break;
            case 5: text = Tessary::NumberFormat::Format(in.Take<uint64_t>(), format); break;
            case 6: text = Tessary::NumberFormat::Format(in.Take<int16_t>(), format); break;
            default: text = Tessary::NumberFormat::Format(in.Take<uint8_t>(), format); break;
        }
    } catch (const Tessary::FormatError&) {
        return 0;
    }
    // A format may repeat its literals and ask for up to 99 digits; nothing more.
    if (text.size() > 4 * format.size() + 1024) std::abort();
    return 0;
}
