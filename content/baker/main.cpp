// ombrix-bake: turns the sources of the content folder into the game's asset files.
#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <fstream>
#include <thread>

#include "content/baker/needs.h"
#include "content/baker/pack.h"
#include "content/baker/pictures/sheet.h"

namespace {

struct Options {
    std::vector<std::string> folders;
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of one.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
};

Options parseOptions(const std::vector<std::string>& arguments) {
    const std::invalid_argument usage(
        "usage: ombrix-bake [--jobs N] CONTENT_FOLDER ASSETS_FOLDER\n"
        "       ombrix-bake --sheet OUT.png PATH_PREFIX|shapes [CONTENT_FOLDER]\n"
        "       ombrix-bake --origins pack.needs|texts.needs CONTENT_FOLDER");
    Options options;
    for (size_t at = 0; at < arguments.size(); ++at) {
        // A "--jobs" with nothing after it fails this test and ends in the branch for unknown
        // options, which shows the usage.
        if (arguments[at] == "--jobs" && at + 1 < arguments.size()) {
            const std::string& count = arguments[++at];
            const char* end = count.data() + count.size();
            // The number must fill the whole word, so "4x" is refused, as are 0 and negative
            // counts.
            if (std::from_chars(count.data(), end, options.jobs).ptr != end || options.jobs < 1) throw usage;
        } else if (arguments[at].starts_with('-')) {
            throw usage;
        } else {
            options.folders.push_back(arguments[at]);
        }
    }
    if (options.folders.size() != 2) throw usage;
    return options;
}

// A line for each tenth of a bake that is long enough to wait for.
void showProgress(int done, int total) {
    constexpr int kFewAssets = 50;
    // Prints only when the count of full tenths goes up. With 200 assets, 19 done is still tenth 0
    // and 20 is tenth 1, so the first line appears at 10%; the last asset always gives 100%.
    if (total < kFewAssets || done * 10 / total == (done - 1) * 10 / total) return;
    fmt::print("Baking {:3}% ({} of {})\n", done * 100 / total, done, total);
    // Output to a pipe or file is usually buffered in blocks, and the lines would otherwise show
    // up late.
    std::fflush(stdout);
}

void writeSheet(const std::string& file, const std::string& prefix, const std::string& content) {
    // Made before the file is opened, so a fault in the sources leaves an earlier sheet untouched.
    const std::string png = baker::contactSheet(baker::Sources(content), prefix);
    // The flush brings write errors out while the stream can still be tested.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) throw std::runtime_error("cannot write " + file);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        // Both special modes must come first and with the right number of arguments. Otherwise
        // they fall through to parseOptions, which refuses them as unknown options and so shows
        // the usage.
        if ((count == 4 || count == 5) && std::string_view(arguments[1]) == "--sheet") {
            writeSheet(arguments[2], arguments[3], count == 5 ? arguments[4] : "content");
            return 0;
        }
        if (count == 4 && std::string_view(arguments[1]) == "--origins") {
            const baker::Plan plan = baker::planPack(baker::Sources(arguments[3]), baker::Needs::Unchecked);
            fmt::print("{}", baker::originsOf(plan, arguments[2]));
            return 0;
        }
        // The time includes reading the sources and planning, not just the bake.
        const auto start = std::chrono::steady_clock::now();
        const Options options = parseOptions({arguments + 1, arguments + count});
        const baker::Plan plan = baker::planPack(baker::Sources(options.folders[0]));
        const baker::BakeReport report = baker::bake(plan, options.folders[1], options.jobs, showProgress);
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        fmt::print("Content pack: {} baked, {} unchanged, {} removed in {:.1f} s\n", report.baked, report.unchanged,
                   report.removed, time.count());
        return 0;
    } catch (const std::exception& error) {
        // Wrong usage, faults in the sources and failed writes all end here, with the message on
        // stderr and exit status 1.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
