#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "userdata/HashDictionary.h"
#include "userdata/KeyValueArgs.h"
#include "userdata/RecordJson.h"

namespace UserData {

// A dictionary of any key type with default-on-miss getters; written as an object named by the keys' text.
template <typename U, typename V>
class DicUV : public HashDictionary<U, V> {
    using Base = HashDictionary<U, V>;

public:
    using Base::Base;
    DicUV() = default;
    explicit DicUV(const Base& other) : Base(other) {}
    template <typename... Args>
    explicit DicUV(KeyValueArgs, Args&&... args) {
        KeyValueArgs::Fill(*this, std::forward<Args>(args)...);
    }

    virtual V GetDefault(const U&) const { return V{}; }

    V Get(const U& key) const {
        const V* v = this->Find(key);
        return v ? *v : GetDefault(key);
    }
    template <std::invocable<const U&> F>
    V Get(const U& key, F&& getDefault) const {
        const V* v = this->Find(key);
        return v ? *v : std::forward<F>(getDefault)(key);
    }
    V GetAdd(const U& key) {
        if (const V* v = this->Find(key)) return *v;
        return Set(key, GetDefault(key));
    }
    template <std::invocable<const U&> F>
    V GetAdd(const U& key, F&& getDefault) {
        if (const V* v = this->Find(key)) return *v;
        return Set(key, std::forward<F>(getDefault)(key));
    }
    V Set(const U& key, V value) {
        this->Put(key, value);
        return value;
    }
    // The contents become a copy of r's, in r's order; r must not be this container.
    DicUV& Set(const Base& r) {
        this->Clear();
        for (const auto& [k, v] : r) Set(k, v);
        return *this;
    }
    void RemoveSafe(const U& key) { this->Remove(key); }

    template <typename F>
    void ForEach(F&& action) const {
        const auto version = this->Version();
        for (const auto& [k, v] : *this) {
            action(k, v);
            if (this->Version() != version) throw std::logic_error("the container was changed during its walk");
        }
    }
    template <typename F>
    void ForEachValues(F&& action) const {
        ForEach([&](const U&, const V& v) { action(v); });
    }

    const typename Base::value_type& GetFirst() const {
        if (this->empty()) throw std::out_of_range("the container is empty");
        return *this->begin();
    }
    const typename Base::value_type& GetLast() const {
        if (this->empty()) throw std::out_of_range("the container is empty");
        const typename Base::value_type* last = nullptr;
        for (const auto& pair : *this) last = &pair;
        return *last;
    }

    // Not virtual: nothing overrides it, and a virtual one would compile the JSON writer into every source that
    // makes a dictionary.
    std::string ToString() const { return RecordJson::ToValue(*this, JsonTarget::SaveFile).dump(4); }
};

}  // namespace UserData
