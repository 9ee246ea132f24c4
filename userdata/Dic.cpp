#include "userdata/Dic.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace UserData {
namespace {

int32_t Narrow(double d) {
    const double r = std::nearbyint(d);  // the default rounding: to nearest, ties to even
    if (!std::isfinite(r) || r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) {
        throw std::overflow_error("value was either too large or too small for a 32-bit integer");
    }
    return static_cast<int32_t>(r);
}

int32_t Narrow(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        throw std::overflow_error("value was either too large or too small for a 32-bit integer");
    }
    return static_cast<int32_t>(v);
}

}  // namespace

std::any Dic::Get(const std::string& key, bool remove) {
    const std::any* v = _dic.Find(key);
    if (!v) return {};
    std::any value = *v;
    if (remove) _dic.Remove(key);
    return value;
}

int32_t Dic::GetInt(const std::string& key, int32_t defaultVal, bool remove) {
    if (!_dic.ContainsKey(key)) return defaultVal;
    const std::any value = Get(key, remove);
    if (const auto* i = std::any_cast<int32_t>(&value)) return *i;
    if (const auto* l = std::any_cast<int64_t>(&value)) return Narrow(*l);
    if (const auto* f = std::any_cast<float>(&value)) return Narrow(static_cast<double>(*f));
    if (const auto* d = std::any_cast<double>(&value)) return Narrow(*d);
    if (const auto* b = std::any_cast<bool>(&value)) return *b ? 1 : 0;
    if (const auto* s = std::any_cast<std::string>(&value)) {
        int32_t out = 0;
        const char* first = s->data();
        const char* last = first + s->size();
        if (first != last && *first == '+') ++first;
        const auto [end, ec] = std::from_chars(first, last, out);
        if (ec == std::errc() && end == last && first != last) return out;
        throw std::invalid_argument("the text is not a 32-bit integer: " + *s);
    }
    throw std::bad_any_cast();
}

std::optional<std::string> Dic::GetString(const std::string& key, std::optional<std::string> defaultVal,
                                          bool remove) {
    if (!_dic.ContainsKey(key)) return defaultVal;
    const std::any value = Get(key, remove);
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    return std::nullopt;
}

}  // namespace UserData
