#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace UserData {

// The hash dictionary the player's containers are built on. It enumerates in insertion order, except that a
// removal frees its slot and the next insertion takes the most recently freed slot, which is the order the save
// files were always written in. Clear empties it and restarts the order.
template <typename K, typename V, typename Hash = std::hash<K>>
class HashDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

private:
    using Slots = std::vector<std::optional<value_type>>;

    template <bool Const>
    class Iter {
        using Owner = std::conditional_t<Const, const Slots, Slots>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = HashDictionary::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iter() = default;
        Iter(Owner* s, size_t p) : slots(s), pos(p) { Skip(); }
        template <bool C = Const, typename = std::enable_if_t<C>>
        Iter(const Iter<false>& other) : slots(other.slots), pos(other.pos) {}

        reference operator*() const { return *(*slots)[pos]; }
        pointer operator->() const { return &*(*slots)[pos]; }
        Iter& operator++() {
            ++pos;
            Skip();
            return *this;
        }
        Iter operator++(int) {
            Iter t = *this;
            ++*this;
            return t;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.pos == b.pos; }

    private:
        friend class Iter<!Const>;
        void Skip() {
            while (slots && pos < slots->size() && !(*slots)[pos]) ++pos;
        }
        Owner* slots = nullptr;
        size_t pos = 0;
    };

public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    HashDictionary() = default;
    explicit HashDictionary(size_t capacity) { reserve(capacity); }
    virtual ~HashDictionary() = default;
    HashDictionary(const HashDictionary& other) { CopyFrom(other); }
    HashDictionary& operator=(const HashDictionary& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    HashDictionary(HashDictionary&&) noexcept = default;
    HashDictionary& operator=(HashDictionary&&) noexcept = default;

    size_t size() const { return index.size(); }
    int Count() const { return static_cast<int>(index.size()); }
    bool empty() const { return index.empty(); }
    void reserve(size_t n) {
        slots.reserve(n);
        index.reserve(n);
    }
    void Clear() {
        slots.clear();
        freed.clear();
        index.clear();
        ++version;
    }
    void clear() { Clear(); }

    iterator begin() { return iterator(&slots, 0); }
    iterator end() { return iterator(&slots, slots.size()); }
    const_iterator begin() const { return const_iterator(&slots, 0); }
    const_iterator end() const { return const_iterator(&slots, slots.size()); }

    bool ContainsKey(const K& key) const { return index.find(key) != index.end(); }
    bool contains(const K& key) const { return ContainsKey(key); }

    // The stored value, or null when the key is absent.
    V* Find(const K& key) {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &slots[it->second]->second;
    }
    const V* Find(const K& key) const {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &slots[it->second]->second;
    }
    bool TryGetValue(const K& key, V& out) const {
        if (const V* v = Find(key)) {
            out = *v;
            return true;
        }
        return false;
    }
    V& at(const K& key) {
        if (V* v = Find(key)) return *v;
        throw std::out_of_range("the given key was not present in the dictionary");
    }
    const V& at(const K& key) const {
        if (const V* v = Find(key)) return *v;
        throw std::out_of_range("the given key was not present in the dictionary");
    }
    // Reading by key adds nothing in the original dictionary, but writing by key does: this is the writing form.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        return Insert(key, V{});
    }

    // Adds a new key; a key already present is an error.
    void Add(const K& key, V value) {
        if (ContainsKey(key)) throw std::invalid_argument("an item with the same key has already been added");
        Insert(key, std::move(value));
    }
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Insert(key, std::move(value));
        return true;
    }
    // Adds or replaces; a replaced value keeps its slot.
    void Put(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
        } else {
            Insert(key, std::move(value));
        }
    }
    bool Remove(const K& key) {
        const auto it = index.find(key);
        if (it == index.end()) return false;
        slots[it->second].reset();
        freed.push_back(it->second);
        index.erase(it);
        ++version;
        return true;
    }

    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(size());
        for (const auto& [k, v] : *this) out.push_back(k);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(size());
        for (const auto& [k, v] : *this) out.push_back(v);
        return out;
    }

    // Changes with every addition and removal; walks compare it to refuse a container changed under them.
    size_t Version() const { return version; }

    friend bool operator==(const HashDictionary& a, const HashDictionary& b) {
        if (a.size() != b.size()) return false;
        auto ib = b.begin();
        for (const auto& [k, v] : a) {
            if (!(k == ib->first && v == ib->second)) return false;
            ++ib;
        }
        return true;
    }

private:
    V& Insert(const K& key, V value) {
        size_t slot = slots.size();
        if (!freed.empty()) {
            slot = freed.back();
            freed.pop_back();
            slots[slot].emplace(key, std::move(value));
        } else {
            slots.emplace_back(std::in_place, key, std::move(value));
        }
        index.emplace(key, slot);
        ++version;
        return slots[slot]->second;
    }
    // A copy is compacted: freed slots are not carried over.
    void CopyFrom(const HashDictionary& other) {
        reserve(other.size());
        for (const auto& [k, v] : other) Insert(k, v);
    }

    Slots slots;
    std::vector<size_t> freed;
    std::unordered_map<K, size_t, Hash> index;
    size_t version = 0;
};

}  // namespace UserData
