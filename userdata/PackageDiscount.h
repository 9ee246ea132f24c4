#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "userdata/IUserData.h"
#include "userdata/RecordFields.h"

namespace UserData {

// The rotating package discount: which package is (or was last) discounted, since when, and since when the
// waiting term before the next discount runs.
class PackageDiscount {
public:
    // The members as stored, in file order.
    static constexpr auto Fields() {
        return std::tuple{
            Field("pack", &PackageDiscount::pack),
            Field("startTs", &PackageDiscount::startTs),
            Field("baseTs", &PackageDiscount::baseTs),
        };
    }

    enum class State : int32_t { Discounting = 0, Openable = 1, Waiting = 2 };

    std::optional<std::string> pack;
    int64_t startTs = 0;
    int64_t baseTs = 0;

    State GetState();
    // Seconds left of the running discount; a discount found over ends here and starts the waiting term.
    int32_t GetDiscountLeftSec();
    int32_t GetNextDiscountDelay() const;
    void StartDiscount(const std::string& package, int64_t ts) {
        pack = package;
        startTs = ts;
    }
    void StopDiscount() { startTs = 0; }
    bool IsDiscounting(const std::string& package);
    void UpdateBaseTs(int64_t targetTs) { baseTs = targetTs; }
    // A first open starts the waiting term at the last cash purchase, else as many days back as were played.
    void OnOpenProcess(int64_t lastPaymentTs);
    void Init() { Clear(); }
    void Clear() { RecordFields::Reset(*this); }

    static int32_t Duration();
    static int32_t ConditionalTerm();

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const;
    void ReadJson(const nlohmann::ordered_json& in);
};

}  // namespace UserData
