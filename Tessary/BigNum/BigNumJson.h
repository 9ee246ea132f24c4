#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Tessary/BigNum/BigNum.h"

// The nlohmann-json side of BigNum, apart from BigNum.h so that the number itself stays light to include.
namespace Tessary {

// The nlohmann-json form, {"v": mantissa, "u": unit}, for any json flavour. Reading goes through the setters.
template <typename BasicJsonType>
void to_json(BasicJsonType& json, const BigNum& num) {
    json = BasicJsonType::object();
    json["v"] = num.v();
    json["u"] = num.u();
}

namespace BigNumJson {
void Warn(std::string_view what);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, BigNum& num) {
    num = BigNum();
    if (!json.is_object()) {
        BigNumJson::Warn("a value that is not a JSON object reads as 0");
        return;
    }
    if (const auto v = json.find("v"); v != json.end()) {
        // A number too large for a double (1e400) would read as infinity, which a BigNum never holds.
        if (v->is_number() && std::isfinite(v->template get<double>()))
            num.v(v->template get<double>());
        else
            BigNumJson::Warn("member \"v\" is not a finite number; read as 0");
    }
    if (const auto u = json.find("u"); u != json.end()) {
        if (u->is_number_unsigned() && u->template get<uint64_t>() <= UINT32_MAX)
            num.u(u->template get<uint32_t>());
        else
            BigNumJson::Warn("member \"u\" is not a unit (a whole number from 0 to 4294967295); read as 0");
    }
}

}  // namespace Tessary
