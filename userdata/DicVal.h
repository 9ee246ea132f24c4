#pragma once

#include "userdata/DicT.h"

namespace UserData {

// A container of values with arithmetic: the subclass says how to add and subtract and what counts as held.
template <typename T>
class DicVal : public DicT<T> {
    using Base = DicT<T>;

public:
    using Base::Base;
    using Base::Get;
    using Base::GetAdd;
    using Base::Add;  // the plain dictionary's, beside the static sum below
    DicVal() = default;

    T Get(const std::string& key, const T& defaultVal) const {
        const T* v = this->Find(key);
        return v ? *v : defaultVal;
    }
    T GetAdd(const std::string& key, const T& defaultVal) {
        if (const T* v = this->Find(key)) return *v;
        return this->Set(key, defaultVal);
    }

    virtual T AddVal(const std::string& key, const T& value) = 0;
    virtual T SubVal(const std::string& key, const T& value) = 0;
    virtual bool IsEqual(const std::string& key, const T& val) const {
        const T* v = this->Find(key);
        return v && *v == val;
    }
    virtual bool HasValue(const std::string& key) const { return this->ContainsKey(key); }

    bool HasValues() const {
        for (const auto& [k, v] : *this) {
            if (HasValue(k)) return true;
        }
        return false;
    }
    DicVal& AddVals(const HashDictionary<std::string, T>& r) {
        for (const auto& [k, v] : r) AddVal(k, v);
        return *this;
    }
    DicVal& SubVals(const HashDictionary<std::string, T>& r) {
        for (const auto& [k, v] : r) SubVal(k, v);
        return *this;
    }
    // res becomes a + b (a - b) key by key; res must be neither a nor b.
    static void Add(DicVal& res, const HashDictionary<std::string, T>& a, const HashDictionary<std::string, T>& b) {
        res.Set(a);
        res.AddVals(b);
    }
    static void Sub(DicVal& res, const HashDictionary<std::string, T>& a, const HashDictionary<std::string, T>& b) {
        res.Set(a);
        res.SubVals(b);
    }
};

}  // namespace UserData
