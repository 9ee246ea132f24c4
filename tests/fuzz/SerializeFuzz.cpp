// The serialisable records and dictionaries as found in a save: any JSON, read into every record type. A
// field the JSON cannot fill keeps its default; nothing throws and no number is converted out of range.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Tessary/BigNum/BigNumJson.h"
#include "Tessary/Serialize/KeyValueList.h"
#include "Tessary/Serialize/SerializeDateTime.h"
#include "Tessary/Serialize/SerializeDictionaryInt.h"
#include "Tessary/Serialize/SerializeDictionaryString.h"
#include "Tessary/Serialize/SerializeVectors.h"
#include "platform/engine/Debug.h"

namespace {

template <typename T>
void ReadAndWrite(const nlohmann::ordered_json& json) {
    T record{};
    json.get_to(record);
    nlohmann::ordered_json back = record;
    back.dump();
}

// Sequences of a kind other than numbers raise nlohmann's type_error, which a loader reports as a broken file.
template <typename T>
void ReadSequences(const nlohmann::ordered_json& json) {
    try {
        ReadAndWrite<T>(json);
    } catch (const nlohmann::ordered_json::type_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::Debug::SetSink([](const platform::LogLine&) {}), true);
    (void)quiet;
    const auto json = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    ReadAndWrite<Tessary::SerializeDateTime>(json);
    ReadAndWrite<Tessary::SerializeVector2>(json);
    ReadAndWrite<Tessary::SerializeVector2Int>(json);
    ReadAndWrite<Tessary::SerializeVector3>(json);
    ReadAndWrite<Tessary::SerializeVector3Int>(json);
    ReadAndWrite<Tessary::SerializeVector4>(json);
    ReadAndWrite<Tessary::SerializeQuaternion>(json);
    ReadAndWrite<Tessary::SerializeColor>(json);
    ReadAndWrite<Tessary::SerializeRengeInt>(json);
    ReadAndWrite<Tessary::BigNum>(json);
    ReadSequences<Tessary::SerializeDictionaryInt<int>>(json);
    ReadSequences<Tessary::SerializeDictionaryString<double>>(json);
    ReadSequences<Tessary::SerializeDictionaryString<std::string>>(json);
    ReadSequences<Tessary::SerializeDictionaryInt<Tessary::BigNum>>(json);

    // A stored date-time added to another stays on the calendar.
    Tessary::SerializeDateTime stamp;
    json.get_to(stamp);
    const platform::DateTime sum = platform::DateTime(stamp.Ticks) + stamp;
    sum.Year();
    return 0;
}
