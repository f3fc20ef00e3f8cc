/*
 * Decides from the text of a server answer what the server holds, and ranks two copies of a save.
 * serverCopyIn comes first, as progress means something only in a whole copy; HttpRequestFunc then
 * compares the numbers.
 */
#include "bridge/cloud_rules.h"

#include "data/save_image.h"
#include "data/save_keys.h"

namespace {

constexpr auto kNowhere = std::string_view::npos;

// Half a copy must neither be loaded over the save nor be taken for an older one.
bool cutShort(std::string_view text) {
    // Looks at the last opener alone. Text that stops inside a tag fails the angle bracket test;
    // text that stops between tags within the map fails the map test.
    const auto leftOpen = [text](std::string_view opener, std::string_view closer) {
        const std::size_t opened = text.rfind(opener);
        return opened != kNowhere && text.find(closer, opened) == kNowhere;
    };
    return leftOpen("<map>", "</map>") || leftOpen("<", ">");
}

}  // namespace

ServerCopy serverCopyIn(const engine::HttpResponse& answer) {
    if (!answer.succeeded()) return ServerCopy::RequestFailed;
    if (answer.body == "DeadFail") return ServerCopy::None;
    const bool whole = answer.body.find("ReadSucceed") != kNowhere && !cutShort(answer.body);
    return whole ? ServerCopy::Present : ServerCopy::RequestFailed;
}

SaveProgress progressIn(std::string_view saveText) {
    return {.counter = AdAndAnalysis::FindServerDataId(saveText),
            .restaurant = AdAndAnalysis::FindServerNameDataId(saveText, SaveKey::kRestaurant),
            .level = AdAndAnalysis::FindServerNameDataId(saveText, SaveKey::kLevel)};
}

bool campaignAsFar(const SaveProgress& local, const SaveProgress& server) {
    if (local.restaurant == SaveProgress::kAbsent) return false;
    // Restaurant outweighs level: restaurant 2, level 1 is ahead of restaurant 1, level 9. In the
    // same restaurant, level 5 against 5 is enough, and 4 against 5 is not.
    if (local.restaurant != server.restaurant) return local.restaurant > server.restaurant;
    return local.level != SaveProgress::kAbsent && local.level >= server.level;
}

bool usableUserId(std::string_view id) { return !id.empty() && id.find_first_of("<>\"'") == kNowhere; }
