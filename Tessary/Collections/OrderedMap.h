#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tessary {

// A hash map that enumerates its entries in the order their keys were first added. Tables list their rows, and
// records their entries, in authored order, so every dictionary that is walked in order is one of these.
// Setting an existing key keeps its place; removing a key closes the gap and keeps the others' order.
// Entries live on the heap, so references to a value stay valid until that entry is removed.
template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;

private:
    using Slots = std::vector<std::unique_ptr<value_type>>;

    template <bool Const>
    class Iter {
        using Base = std::conditional_t<Const, typename Slots::const_iterator, typename Slots::iterator>;

    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iter() = default;
        explicit Iter(Base b) : base(b) {}
        // A mutable iterator converts to a const one.
        template <bool C = Const, typename = std::enable_if_t<C>>
        Iter(const Iter<false>& other) : base(other.Raw()) {}

        reference operator*() const { return **base; }
        pointer operator->() const { return base->get(); }
        reference operator[](difference_type n) const { return *base[n]; }
        Iter& operator++() {
            ++base;
            return *this;
        }
        Iter operator++(int) {
            Iter t = *this;
            ++base;
            return t;
        }
        Iter& operator--() {
            --base;
            return *this;
        }
        Iter operator--(int) {
            Iter t = *this;
            --base;
            return t;
        }
        Iter& operator+=(difference_type n) {
            base += n;
            return *this;
        }
        Iter& operator-=(difference_type n) {
            base -= n;
            return *this;
        }
        friend Iter operator+(Iter it, difference_type n) { return it += n; }
        friend Iter operator+(difference_type n, Iter it) { return it += n; }
        friend Iter operator-(Iter it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iter& a, const Iter& b) { return a.base - b.base; }
        friend bool operator==(const Iter& a, const Iter& b) { return a.base == b.base; }
        friend auto operator<=>(const Iter& a, const Iter& b) { return a.base <=> b.base; }

        Base Raw() const { return base; }

    private:
        Base base{};
    };

public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> items) {
        for (const auto& item : items) insert_or_assign(item.first, item.second);
    }
    // Copies only when the values can be copied (a map of owned objects moves).
    OrderedMap(const OrderedMap& other) requires std::copy_constructible<V> { CopyFrom(other); }
    OrderedMap& operator=(const OrderedMap& other) requires std::copy_constructible<V> {
        if (this != &other) {
            clear();
            CopyFrom(other);
        }
        return *this;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    // --- size and order ---------------------------------------------------------------------------------------
    size_type size() const { return slots.size(); }
    int Count() const { return static_cast<int>(slots.size()); }
    bool empty() const { return slots.empty(); }
    void clear() {
        slots.clear();
        index.clear();
    }
    void reserve(size_type n) {
        slots.reserve(n);
        index.reserve(n);
    }

    iterator begin() { return iterator(slots.begin()); }
    iterator end() { return iterator(slots.end()); }
    const_iterator begin() const { return const_iterator(slots.cbegin()); }
    const_iterator end() const { return const_iterator(slots.cend()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // First and last entries in enumeration order; the map must not be empty.
    value_type& front() { return *slots.front(); }
    const value_type& front() const { return *slots.front(); }
    value_type& back() { return *slots.back(); }
    const value_type& back() const { return *slots.back(); }

    // The entry at a position of the enumeration order; the position must be below size().
    value_type& EntryAt(size_type pos) { return *slots[pos]; }
    const value_type& EntryAt(size_type pos) const { return *slots[pos]; }

    // --- lookup -----------------------------------------------------------------------------------------------
    bool contains(const K& key) const { return index.find(key) != index.end(); }
    bool ContainsKey(const K& key) const { return contains(key); }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    iterator find(const K& key) {
        auto it = index.find(key);
        return it == index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = index.find(key);
        return it == index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(it->second);
    }

    // The value under a key, or null when the key is absent.
    V* Get(const K& key) {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &slots[it->second]->second;
    }
    const V* Get(const K& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &slots[it->second]->second;
    }

    // Copies the value into `out` when present; otherwise `out` becomes the default value.
    bool TryGetValue(const K& key, V& out) const {
        if (const V* v = Get(key)) {
            out = *v;
            return true;
        }
        out = V{};
        return false;
    }

    V& at(const K& key) {
        if (V* v = Get(key)) return *v;
        throw std::out_of_range("OrderedMap: key not found");
    }
    const V& at(const K& key) const {
        if (const V* v = Get(key)) return *v;
        throw std::out_of_range("OrderedMap: key not found");
    }

    // Adds a default value at the end when the key is absent.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // --- insertion --------------------------------------------------------------------------------------------
    // Adds (key, value built from args) at the end when the key is absent; an existing entry is left alone.
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (auto it = index.find(key); it != index.end()) {
            return {begin() + static_cast<std::ptrdiff_t>(it->second), false};
        }
        slots.push_back(std::make_unique<value_type>(std::piecewise_construct, std::forward_as_tuple(key),
                                                     std::forward_as_tuple(std::forward<Args>(args)...)));
        index.emplace(key, slots.size() - 1);
        return {end() - 1, true};
    }

    // As try_emplace: the standard maps' spelling.
    template <typename... Args>
    std::pair<iterator, bool> emplace(const K& key, Args&&... args) {
        return try_emplace(key, std::forward<Args>(args)...);
    }
    std::pair<iterator, bool> insert(const std::pair<K, V>& item) { return try_emplace(item.first, item.second); }

    // Sets the value; a new key goes to the end, an existing key keeps its place.
    template <typename M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto [it, added] = try_emplace(key, std::forward<M>(value));
        if (!added) it->second = std::forward<M>(value);
        return {it, added};
    }
    void Set(const K& key, V value) { insert_or_assign(key, std::move(value)); }

    // Adds only a new key; false (and no change) when the key is already present.
    bool TryAdd(const K& key, V value) { return try_emplace(key, std::move(value)).second; }

    // Adds a new key; a key already present is the caller's error, as with an ordinary dictionary's add.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value)))
            throw std::invalid_argument("OrderedMap: an item with the same key has already been added");
    }

    // --- removal ----------------------------------------------------------------------------------------------
    bool Remove(const K& key) { return erase(key) == 1; }

    size_type erase(const K& key) {
        auto it = index.find(key);
        if (it == index.end()) return 0;
        EraseAt(it->second);
        return 1;
    }
    iterator erase(const_iterator pos) {
        const auto at = static_cast<size_type>(pos - cbegin());
        EraseAt(at);
        return begin() + static_cast<std::ptrdiff_t>(at);
    }

    // --- copies -----------------------------------------------------------------------------------------------
    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(slots.size());
        for (const auto& s : slots) out.push_back(s->first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(slots.size());
        for (const auto& s : slots) out.push_back(s->second);
        return out;
    }

    // Equal when both hold the same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        if (a.size() != b.size()) return false;
        for (size_type i = 0; i < a.size(); ++i) {
            if (!(KeyEqual{}(a.slots[i]->first, b.slots[i]->first) && a.slots[i]->second == b.slots[i]->second)) {
                return false;
            }
        }
        return true;
    }

private:
    void CopyFrom(const OrderedMap& other) {
        reserve(other.size());
        for (const auto& s : other.slots) try_emplace(s->first, s->second);
    }

    void EraseAt(size_type at) {
        index.erase(slots[at]->first);
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(at));
        for (size_type i = at; i < slots.size(); ++i) index[slots[i]->first] = i;
    }

    Slots slots;
    std::unordered_map<K, size_type, Hash, KeyEqual> index;
};

// JSON: a text-keyed map is an object whose members keep the map's order (read it with nlohmann::ordered_json to
// keep that order); any other key type is an array of [key, value] pairs. A repeated key keeps its first place and
// its last value. Generic in the JSON type, so that the map itself needs none of nlohmann-json.
template <typename Json, typename K, typename V, typename H, typename E>
void to_json(Json& j, const OrderedMap<K, V, H, E>& map) {
    if constexpr (std::is_same_v<K, std::string>) {
        j = Json::object();
        for (const auto& [k, v] : map) j[k] = v;
    } else {
        j = Json::array();
        for (const auto& [k, v] : map) j.push_back(Json::array({Json(k), Json(v)}));
    }
}

template <typename Json, typename K, typename V, typename H, typename E>
void from_json(const Json& j, OrderedMap<K, V, H, E>& map) {
    map.clear();
    if constexpr (std::is_same_v<K, std::string>) {
        for (const auto& [k, v] : j.items()) map.insert_or_assign(k, v.template get<V>());
    } else {
        for (const auto& pair : j) map.insert_or_assign(pair.at(0).template get<K>(), pair.at(1).template get<V>());
    }
}

}  // namespace Tessary
