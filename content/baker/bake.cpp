/*
 * Compares a plan with the assets folder and makes only what differs. The ledger tells which
 * fingerprint each asset was made from, and the sums tell whether its file still holds the bytes
 * that were written; an asset is left alone only if both agree. Outputs that are due are marked
 * unfinished on disk before worker threads make them, and get their new fingerprint once their
 * file is in place. Ledger and sums are written again at the end, even after a fault, so that
 * finished work counts in the next bake.
 */
#include "content/baker/bake.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "engine/assets/pack_sums.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLedgerFile = ".fingerprints";
// Can never equal a real fingerprint, which is sixteen hexadecimal digits, and has no blank, which
// would break the ledger's columns.
constexpr std::string_view kUnfinished = "unfinished";

// Output -> the fingerprint that it was made from.
using Ledger = std::map<std::string, std::string>;

// Comparing with the normal form refuses "a/../b", "./a" and "a//b", so one file cannot be planned
// under two spellings. "../a" is already normal and needs the check of its first part.
bool staysInside(const fs::path& output) {
    return output.is_relative() && output.has_filename() && output.lexically_normal().native() == output.native() &&
           *output.begin() != "..";
}

void writeWhole(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    const fs::path draft = path.string() + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so the test below also sees a disk that filled up at
    // the last moment.
    file.close();
    if (!file) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    // The draft lies in the same folder, so this is a plain rename that replaces the old file in
    // one step.
    fs::rename(draft, path);
}

Ledger readLedger(const fs::path& assets) {
    Ledger ledger;
    std::ifstream file(assets / kLedgerFile);
    // The fingerprint ends at the first blank and the output takes the rest of the line, so paths
    // may contain blanks. A missing ledger reads as empty, which makes every job due.
    for (std::string fingerprint, output; file >> fingerprint >> std::ws && std::getline(file, output);) {
        // removeUnplanned deletes files by these names, so a line such as "../notes" must not get
        // in.
        if (staysInside(output)) ledger[output] = fingerprint;
    }
    return ledger;
}

void writeLedger(const fs::path& assets, const Ledger& ledger) {
    std::string text;
    for (const auto& [output, fingerprint] : ledger) text += fmt::format("{} {}\n", fingerprint, output);
    writeWhole(assets / kLedgerFile, text);
}

int removeUnplanned(const Plan& plan, const fs::path& assets, Ledger& ledger) {
    return static_cast<int>(std::erase_if(ledger, [&](const auto& entry) {
        if (plan.makes(entry.first)) return false;
        // A file that is already gone is no error; its entry is still dropped and counted.
        fs::remove(assets / entry.first);
        return true;
    }));
}

std::string bytesOf(const Job& job) {
    try {
        return job.make();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        job.origin.fail(fmt::format("{}: {}", job.output, error.what()));
    }
}

// Whether a file is as the sums say that it was written.
bool asWritten(const fs::path& file, const engine::FileSum& sum) {
    std::error_code error;
    // The size is compared first, so a missing or cut file is found without reading it.
    if (fs::file_size(file, error) != sum.size || error) return false;
    std::string bytes(sum.size, '\0');
    std::ifstream in(file, std::ios::binary);
    return in.read(bytes.data(), std::ssize(bytes)) && engine::sumOf(bytes) == sum;
}

// The planned outputs that are no longer what was written, or that the sums do not list.
std::set<std::string> changedSince(const Plan& plan, const fs::path& assets, const engine::PackSums& sums,
                                   int threads) {
    std::vector<std::pair<const std::string*, const engine::FileSum*>> files;
    std::set<std::string> changed;
    for (const auto& [output, job] : plan.jobs()) {
        const auto sum = sums.find(output);
        if (sum == sums.end()) changed.insert(output);
        if (sum != sums.end()) files.emplace_back(&output, &sum->second);
    }
    // Not vector<bool>, whose elements share bytes: threads writing neighbouring results would
    // then race.
    std::vector<char> whole(files.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t at; (at = next++) < files.size();)
            whole[at] = asWritten(assets / *files[at].first, *files[at].second);
    };
    std::vector<std::jthread> workers;
    while (std::ssize(workers) < std::max(threads, 1)) workers.emplace_back(work);
    // Destroying the jthreads joins them, so the results are complete before they are read.
    workers.clear();
    for (size_t at = 0; at < files.size(); ++at) {
        if (!whole[at]) changed.insert(*files[at].first);
    }
    return changed;
}

// Calls `finished` for one job at a time, with the sum of what it wrote. No job starts after a fault, which is
// returned.
std::exception_ptr runJobs(const std::vector<const Job*>& jobs, const fs::path& assets, int threads,
                           const std::function<void(const Job&, const engine::FileSum&)>& finished) {
    std::mutex mutex;
    size_t next = 0;
    std::exception_ptr fault;
    const auto work = [&] {
        // The lock is held whenever the condition is tested and released only while a job is made
        // and written.
        for (std::unique_lock lock(mutex); !fault && next < jobs.size();) {
            const Job& job = *jobs[next++];
            lock.unlock();
            try {
                const std::string bytes = bytesOf(job);
                writeWhole(assets / job.output, bytes);
                const engine::FileSum sum = engine::sumOf(bytes);
                lock.lock();
                finished(job, sum);
            } catch (...) {
                // Making and writing fail without the lock, `finished` fails with it; locking a
                // second time would itself throw.
                if (!lock) lock.lock();
                // Only the first fault is kept. Jobs already running on other threads still
                // complete and are reported.
                if (!fault) fault = std::current_exception();
            }
        }
    };
    std::vector<std::jthread> workers;
    while (std::ssize(workers) < std::max(threads, 1)) workers.emplace_back(work);
    workers.clear();
    return fault;
}

}  // namespace

Fingerprint& Fingerprint::add(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = hash_;
    // Unsigned bytes keep the hash the same on platforms where char is signed and where it is not.
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * kPrime;
    hash_ = (hash ^ bytes.size()) * kPrime;  // so that "ab" + "c" differs from "a" + "bc"
    return *this;
}

std::string Fingerprint::text() const { return fmt::format("{:016x}", hash_); }

void Plan::add(Job job) {
    if (!staysInside(job.output)) job.origin.fail(fmt::format("'{}' is no plain path inside the pack", job.output));
    if (const auto other = jobs_.find(job.output); other != jobs_.end()) {
        job.origin.fail(fmt::format("{} is already made at {}", job.output, other->second.origin.place()));
    }
    // Only this job's copy is changed, so a later dependOn leaves jobs that were added before it
    // as they are.
    job.fingerprint.add(code_);
    const std::string output = job.output;
    jobs_.emplace(output, std::move(job));
}

void Plan::addBytes(std::string output, const Line& origin, std::string bytes) {
    // Must be taken before the bytes are moved into the function below.
    const Fingerprint fingerprint = Fingerprint().add(bytes);
    add({std::move(output), origin, fingerprint, [bytes = std::move(bytes)] { return bytes; }});
}

BakeReport bake(const Plan& plan, const fs::path& assets, int threads, const Progress& progress) {
    Ledger ledger = readLedger(assets);
    BakeReport report{.removed = removeUnplanned(plan, assets, ledger)};
    // Without readable sums nothing can be checked, so every planned output counts as changed and
    // is made anew.
    engine::PackSums sums = engine::readPackSums(assets).value_or(engine::PackSums{});
    std::erase_if(sums, [&](const auto& entry) { return !plan.makes(entry.first); });
    const std::set<std::string> changed = changedSince(plan, assets, sums, threads);

    std::vector<const Job*> due;
    for (const auto& [output, job] : plan.jobs()) {
        // For an output new to the ledger, this inserts an empty text, which matches no
        // fingerprint.
        if (ledger[output] == job.fingerprint.text() && !changed.contains(output)) {
            ++report.unchanged;
        } else {
            ledger[output] = kUnfinished;
            due.push_back(&job);
        }
    }
    if (due.empty() && report.removed == 0) return report;

    // Written first as well, so that a bake that is killed leaves no new asset under an old fingerprint.
    writeLedger(assets, ledger);
    // runJobs calls this under its mutex, so ledger, sums and report need no lock of their own.
    const std::exception_ptr fault = runJobs(due, assets, threads, [&](const Job& job, const engine::FileSum& sum) {
        ledger[job.output] = job.fingerprint.text();
        sums[job.output] = sum;
        ++report.baked;
        if (progress) progress(report.baked, static_cast<int>(due.size()));
    });
    // If the third of ten jobs fails on a single thread, two have their fingerprints here and
    // eight stay unfinished, to be made next time.
    writeLedger(assets, ledger);
    writeWhole(assets / engine::kPackSumsFile, engine::packSumsText(sums));
    if (fault) std::rethrow_exception(fault);
    return report;
}

}  // namespace baker
