#include <fmt/core.h>

#include <vector>

#include "bench/bench.h"
#include "engine/store/store.h"
#include "tests/support/temp_folder.h"

namespace {

class FilledStore {
public:
    explicit FilledStore(int keyCount) {
        std::vector<std::string> keys;
        for (int n = 0; n < keyCount; ++n) store_.setInt(keys.emplace_back(fmt::format("Int_Food_{:05}_Lv", n)), 0);
        store_.flush();
        // The keys stride through the store, so that no write finds its key where the last one left off. They are
        // laid out in the order they are written, as a game has its keys at hand: what is measured is the store's
        // work, not the bench's own reading of its keys.
        for (std::size_t n = 0; n < keys.size(); ++n) keyText_ += keys[n * 7919 % keys.size()];
        for (std::size_t n = 0, at = 0; n < keys.size(); ++n) {
            const std::size_t size = keys[n * 7919 % keys.size()].size();
            keys_.emplace_back(keyText_.data() + at, size);
            at += size;
        }
    }

    // Enough writes, all over the store, that even the large one folds its log into the file on the way.
    void write() {
        for (std::size_t n = 0; n < kWrites; ++n) store_.setInt(key(n), ++value_);
    }
    // As many writes, each of a group of 20 values, as a purchase or a claim makes them.
    void writeGroups() {
        for (std::size_t n = 0; n < kWrites; ++n) {
            const engine::Store::Group group(store_);
            for (std::size_t value = 0; value < kGroupSize; ++value)
                store_.setInt(key(n * kGroupSize + value), ++value_);
        }
    }

private:
    static constexpr std::size_t kWrites = 200'000, kGroupSize = 20;
    std::string_view key(std::size_t n) const { return keys_[n % keys_.size()]; }

    TempFolder folder_;
    engine::Store store_{folder_.path()};
    std::string keyText_;
    std::vector<std::string_view> keys_;
    int value_ = 0;
};

}  // namespace

void benchStore() {
    FilledStore large(10'000), small(100);
    reportAtMost(1.5, "a write to a store of 10,000 keys, against one of 100",
                 costRatio([&] { large.write(); }, [&] { small.write(); }), "times");
    reportAtMost(2, "a group of 20 values, against one value, in a store of 10,000 keys",
                 costRatio([&] { large.writeGroups(); }, [&] { large.write(); }), "times");
}
