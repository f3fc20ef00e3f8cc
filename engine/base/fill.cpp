/*
 * Fills printf-style patterns through fmt, with values whose types are known only at run time.
 */
#include "engine/base/fill.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/base/log.h"

namespace engine {

std::string fillWith(std::string_view pattern, std::initializer_list<FillValue> values) {
    // This must come before the formatting, which would otherwise build a string as wide as the
    // pattern asks.
    if (const std::string_view wide = tooWidePlaceholder(pattern); !wide.empty()) {
        log("cannot fill \"{}\": {} is wider than {}", pattern, wide, kWidestPlaceholder);
        return std::string(pattern);
    }
    fmt::dynamic_format_arg_store<fmt::printf_context> arguments;
    for (const FillValue& value : values) std::visit([&](auto held) { arguments.push_back(held); }, value);
    try {
        // A value of the wrong type, or one too few, throws here.
        return fmt::vsprintf(fmt::string_view(pattern.data(), pattern.size()), fmt::printf_args(arguments));
    } catch (const fmt::format_error& error) {
        log("cannot fill \"{}\": {}", pattern, error.what());
        return std::string(pattern);
    }
}

}  // namespace engine
