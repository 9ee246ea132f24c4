#pragma once

#include <memory>

#include "userdata/DicT.h"

namespace UserData {

// A container of shared objects whose getters hand out the type the caller asks for (no object when the stored
// one is of another type). T is the stored object type.
template <typename T>
class DicObj : public DicT<std::shared_ptr<T>> {
    using Base = DicT<std::shared_ptr<T>>;

public:
    using Base::Base;
    using Base::Get;
    using Base::GetAdd;
    using Base::GetRemove;
    DicObj() = default;

    template <typename TT, std::invocable F>
    std::shared_ptr<TT> Get(const std::string& key, F&& getDefault) const {
        if (const auto* v = this->Find(key)) return std::dynamic_pointer_cast<TT>(*v);
        return std::forward<F>(getDefault)();
    }
    template <typename TT, std::invocable F>
    std::shared_ptr<TT> GetAdd(const std::string& key, F&& getDefault) {
        if (const auto* v = this->Find(key)) return std::dynamic_pointer_cast<TT>(*v);
        std::shared_ptr<TT> made = std::forward<F>(getDefault)();
        this->Put(key, made);
        return made;
    }
    template <typename TT, std::invocable F>
    std::shared_ptr<TT> GetRemove(const std::string& key, F&& getDefault) {
        if (const auto* v = this->Find(key)) {
            auto value = *v;
            this->Remove(key);
            return std::dynamic_pointer_cast<TT>(value);
        }
        return std::forward<F>(getDefault)();
    }
};

}  // namespace UserData
