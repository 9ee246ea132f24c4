#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "Tessary/Event/EventParam.h"
#include "Tessary/Event/IEventParam.h"

namespace Tessary {

namespace ReusedParamDetail {

template <typename T, typename V>
void AssignItem(T& item, V&& value) {
    item = std::forward<V>(value);
}
// A list item takes a view of its values, copied over the elements it keeps.
template <typename T, typename A, typename U, std::size_t E>
void AssignItem(std::vector<T, A>& item, std::span<U, E> values) {
    item.assign(values.begin(), values.end());
}

}  // namespace ReusedParamDetail

// A sender's tuple for a message it sends again and again: filled again in place once the last message that got
// it has let go, a new one only while an earlier one is still held. Receivers see exactly the tuple that
// sending the values would make (the same EventParam<Ts...>). A std::vector item may be given as a std::span.
template <typename... Ts>
class ReusedParam {
public:
    template <typename... Vs>
    IEventParamPtr Fill(Vs&&... values) {
        constexpr size_t N = sizeof...(Ts);
        static_assert(sizeof...(Vs) == N, "one value per item");
        if (tuple_ == nullptr || tuple_.use_count() > 1) tuple_ = std::make_shared<EventParam<Ts...>>();
        auto in = std::forward_as_tuple(std::forward<Vs>(values)...);
        EventParam<Ts...>& t = *tuple_;
        ReusedParamDetail::AssignItem(t.item1, std::get<0>(std::move(in)));
        if constexpr (N >= 2) ReusedParamDetail::AssignItem(t.item2, std::get<1>(std::move(in)));
        if constexpr (N >= 3) ReusedParamDetail::AssignItem(t.item3, std::get<2>(std::move(in)));
        if constexpr (N >= 4) ReusedParamDetail::AssignItem(t.item4, std::get<3>(std::move(in)));
        if constexpr (N >= 5) ReusedParamDetail::AssignItem(t.item5, std::get<4>(std::move(in)));
        if constexpr (N >= 6) ReusedParamDetail::AssignItem(t.item6, std::get<5>(std::move(in)));
        return tuple_;
    }

private:
    std::shared_ptr<EventParam<Ts...>> tuple_;
};

}  // namespace Tessary
