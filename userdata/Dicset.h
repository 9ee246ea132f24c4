#pragma once

#include <string>
#include <utility>

#include "userdata/DicT.h"
#include "userdata/HashDictionary.h"
#include "userdata/IUserData.h"
#include "userdata/KeyValueArgs.h"
#include "userdata/RecordCast.h"
#include "userdata/RecordJson.h"

namespace UserData {

// A record that is a value per kind name (the integer currencies are one); the subclass supplies the arithmetic.
// Saved as one object of its pairs, under the subclass's tag.
template <typename T>
class Dicset : public HashDictionary<std::string, T>, public IUserData {
    using Base = HashDictionary<std::string, T>;

public:
    Dicset() = default;
    explicit Dicset(size_t capacity) : Base(capacity) {}
    explicit Dicset(const Base& other) : Base(other) {}
    Dicset(const Dicset& other) : Base(other) {}
    template <typename... Args>
    explicit Dicset(KeyValueArgs, Args&&... args) {
        KeyValueArgs::Fill(*this, std::forward<Args>(args)...);
    }

    T Get(const std::string& kind) const {
        const T* v = this->Find(kind);
        return v ? *v : T{};
    }
    T Set(const std::string& kind, T value) {
        this->Put(kind, value);
        return value;
    }
    Dicset& Set(const Base& r) {
        ClearVals();
        for (const auto& [k, v] : r) Set(k, v);
        return *this;
    }
    Dicset& ClearVals() {
        this->Clear();
        return *this;
    }

    virtual bool HasValue(const std::string& kind) const = 0;
    virtual bool IsEqual(const std::string& kind, const T& val) const = 0;
    virtual T AddVal(const std::string& kind, const T& value) = 0;
    virtual T SubVal(const std::string& kind, const T& value) = 0;

    bool HasValues() const {
        for (const auto& [k, v] : *this) {
            if (HasValue(k)) return true;
        }
        return false;
    }
    bool CheckEqual(const Base& r) const {
        if (this->size() != r.size()) return false;
        for (const auto& [k, v] : r) {
            if (!IsEqual(k, v)) return false;
        }
        return true;
    }
    Dicset& AddVals(const Base& r) {
        for (const auto& [k, v] : r) AddVal(k, v);
        return *this;
    }
    Dicset& SubVals(const Base& r) {
        for (const auto& [k, v] : r) SubVal(k, v);
        return *this;
    }
    static void Add(Dicset& res, const Base& a, const Base& b) {
        res.Set(a);
        res.AddVals(b);
    }
    static void Sub(Dicset& res, const Base& a, const Base& b) {
        res.Set(a);
        res.SubVals(b);
    }
    using Base::Add;

    // The record operations.
    void OnLoaded() override {}
    void Copy(const IUserData* other) override {
        ClearVals();
        for (const auto& [k, v] : RecordCast<Dicset>(other)) Set(k, v);
    }
    void Import(const IUserData* data) override {
        if (data) {
            Dicset::Copy(data);
        } else {
            Init();
            SetStartData();
        }
    }
    void Import(const Base& src) { Set(src); }
    void Print() override {}
    void Init() override { ClearVals(); }
    void SetStartData() override {}
    void SetEmptyData() override { ClearVals(); }

    void WriteJson(nlohmann::ordered_json& out, JsonTarget target) const override {
        out = RecordJson::ToValue(static_cast<const Base&>(*this), target);
    }
    void ReadJson(const nlohmann::ordered_json& in) override { RecordJson::FromValue(in, static_cast<Base&>(*this)); }

    // Not virtual: nothing overrides it (see DicUV::ToString).
    std::string ToString() const {
        return RecordJson::ToValue(static_cast<const Base&>(*this), JsonTarget::SaveFile).dump(4);
    }
    template <typename V>
    static std::string ConvStr(const V& value) {
        return DicT<T>::ConvStr(value);
    }
};

}  // namespace UserData
