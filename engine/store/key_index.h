// The store's entries by key, found in about one step however many there are. Open addressing over a table at most
// half full; keys are never taken out. Many keys looked up at once can be fetched from memory together: `prefetch`
// each hash, then `prefetchEntry` each, then look them up.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/store/store.h"

namespace engine {

class KeyIndex {
public:
    using Entry = Store::Values::value_type;
    // The key's size and bytes are reached without the entry, so that a lookup reads the entry for its value alone.
    struct Slot {
        std::uint32_t hash = 0;     // the low half of the key's hash, which is all that places it
        std::uint32_t size = 0;     // of the key
        const char* key = nullptr;  // the entry's key, which never moves
        Entry* entry = nullptr;
        std::uint32_t number = 0;  // the key's number in the log, or 0 while it has none
        char type = 0;             // the type of value that the number was given for
    };

    // Eight bytes at a time, each mixed in through a wide multiplication; a short end is read as the last eight
    // bytes, or as two overlapping halves.
    static std::uint64_t hashOf(std::string_view key) {
        const std::size_t size = key.size();
        std::uint64_t hash = size;
        if (size >= 8) {
            for (std::size_t at = 0; at + 8 < size; at += 8) hash = mix(hash, read<std::uint64_t>(key, at));
            return mix(hash, read<std::uint64_t>(key, size - 8));
        }
        if (size >= 4) return mix(hash, read<std::uint32_t>(key, 0) << 32 | read<std::uint32_t>(key, size - 4));
        if (size > 0) hash ^= byte(key, 0) << 16 | byte(key, size / 2) << 8 | byte(key, size - 1);
        return mix(hash, hash);
    }

    // Null when absent. Valid until a key is added.
    Slot* find(std::string_view key, std::uint64_t hash) {
        for (std::size_t at = hash & mask_;; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (!slot.entry) return nullptr;
            if (slot.hash == static_cast<std::uint32_t>(hash) && slot.size == key.size() && same(slot.key, key))
                return &slot;
        }
    }
    Slot* find(std::string_view key) { return find(key, hashOf(key)); }

    Slot& add(Entry& entry, std::uint64_t hash) {
        if (2 * (count_ + 1) > slots_.size()) grow();
        ++count_;
        return place({static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(entry.first.size()),
                      entry.first.data(), &entry});
    }
    Slot& add(Entry& entry) { return add(entry, hashOf(entry.first)); }

    void forgetNumbers() {
        for (Slot& slot : slots_) slot.number = 0;
    }

    void prefetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[hash & mask_]); }
    // The value that the key most likely has, and its key.
    void prefetchEntry(std::uint64_t hash) const {
        const Slot& slot = slots_[hash & mask_];
        if (!slot.entry) return;
        const char* value = reinterpret_cast<const char*>(&slot.entry->second);
        __builtin_prefetch(value);
        __builtin_prefetch(value + sizeof slot.entry->second - 1);
        __builtin_prefetch(slot.key);
    }

private:
    static std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
        const unsigned __int128 product =
            static_cast<unsigned __int128>(a ^ 0xa0761d6478bd642full) * (b ^ 0xe7037ed1a0b428dbull);
        return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
    }
    template <typename Word>
    static std::uint64_t read(std::string_view key, std::size_t at) {
        Word word;
        std::memcpy(&word, key.data() + at, sizeof word);
        return word;
    }
    static std::uint64_t byte(std::string_view key, std::size_t at) { return static_cast<unsigned char>(key[at]); }

    // Whether the key at `stored`, of the same size, is `key`: read as the hash reads it, without a call.
    static bool same(const char* stored, std::string_view key) {
        const std::size_t size = key.size();
        const std::string_view other(stored, size);
        if (size >= 8) {
            for (std::size_t at = 0; at + 8 < size; at += 8)
                if (read<std::uint64_t>(other, at) != read<std::uint64_t>(key, at)) return false;
            return read<std::uint64_t>(other, size - 8) == read<std::uint64_t>(key, size - 8);
        }
        if (size >= 4)
            return read<std::uint32_t>(other, 0) == read<std::uint32_t>(key, 0) &&
                   read<std::uint32_t>(other, size - 4) == read<std::uint32_t>(key, size - 4);
        return other == key;
    }

    Slot& place(const Slot& slot) {
        std::size_t at = slot.hash & mask_;
        while (slots_[at].entry) at = (at + 1) & mask_;
        return slots_[at] = slot;
    }

    void grow() {
        std::vector<Slot> old(2 * slots_.size());
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (const Slot& slot : old)
            if (slot.entry) place(slot);
    }

    std::vector<Slot> slots_ = std::vector<Slot>(16);
    std::size_t mask_ = slots_.size() - 1;
    std::size_t count_ = 0;
};

}  // namespace engine
