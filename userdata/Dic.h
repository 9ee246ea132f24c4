#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "userdata/HashDictionary.h"
#include "userdata/RecordJson.h"

namespace UserData {

// A bag of values of mixed types under text keys; the game manager keeps one across scene changes. In every
// getter `remove` takes the pair out as it is read.
class Dic {
public:
    void Set(const std::string& key, std::any val) { _dic.Put(key, std::move(val)); }
    // The stored value, or an empty one when absent.
    std::any Get(const std::string& key, bool remove = false);

    // The value must be exactly a T; a value of another type is an error (raised after the removal).
    template <typename T>
    T GetVal(const std::string& key, T defaultVal, bool remove = false) {
        if (!_dic.ContainsKey(key)) return defaultVal;
        const std::any value = Get(key, remove);
        if (const T* v = std::any_cast<T>(&value)) return *v;
        throw std::bad_any_cast();
    }

    void SetInt(const std::string& key, int32_t val) { Set(key, val); }
    void SetLong(const std::string& key, int64_t val) { Set(key, val); }
    void SetFloat(const std::string& key, float val) { Set(key, val); }
    void SetString(const std::string& key, std::string val) { Set(key, std::move(val)); }
    void SetBool(const std::string& key, bool val) { Set(key, int32_t{val ? 1 : 0}); }

    // Integers of another width, floats (rounded to nearest, ties to even), numeric texts and flags convert;
    // anything else, or a number outside 32 bits, is an error.
    int32_t GetInt(const std::string& key, int32_t defaultVal = 0, bool remove = false);
    bool GetBool(const std::string& key, bool defaultVal = false, bool remove = false) {
        return GetInt(key, defaultVal ? 1 : 0, remove) != 0;
    }
    int64_t GetLong(const std::string& key, int64_t defaultVal = 0, bool remove = false) {
        return GetVal<int64_t>(key, defaultVal, remove);
    }
    float GetFloat(const std::string& key, float defaultVal = 0.0f, bool remove = false) {
        return GetVal<float>(key, defaultVal, remove);
    }
    // A present value that is no text gives no text (not the default).
    std::optional<std::string> GetString(const std::string& key, std::optional<std::string> defaultVal = {},
                                         bool remove = false);

    bool HasKey(const std::string& key) const { return _dic.ContainsKey(key); }
    void Remove(const std::string& key) { _dic.Remove(key); }
    void RemoveDirect(const std::string& key) { _dic.Remove(key); }
    void RemoveAll() { _dic.Clear(); }

    // A stored JSON object is read as a T first; nothing when the value is neither a T nor such an object.
    template <typename T>
    std::optional<T> GetFromJson(const std::string& key) {
        const std::any value = Get(key, false);
        if (const T* v = std::any_cast<T>(&value)) return *v;
        if (const auto* json = std::any_cast<nlohmann::ordered_json>(&value); json && json->is_object()) {
            T out{};
            RecordJson::FromValue(*json, out);
            return out;
        }
        return std::nullopt;
    }

private:
    HashDictionary<std::string, std::any> _dic;
};

}  // namespace UserData
