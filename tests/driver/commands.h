// The driver's line protocol: a command in, one line of JSON out. The commands are a table in commands.cpp.
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/text/text_layout.h"

class Driver;

std::string runCommand(Driver& game, std::string_view line);

// The words after a command's name. Asking for a number where there is none throws DriverError.
struct Arguments {
    std::vector<std::string> words;

    double number(std::size_t index) const;
    int integer(std::size_t index) const;
    int count(std::size_t index) const;  // not negative
};

// What a command answers with, beside "ok": numbers, flags, texts, and lists of them to any depth.
class Reply {
public:
    Reply() { json_.StartObject(); }

    template <class T>
    void add(const char* name, const T& value) {
        write(name);
        write(value);
    }
    std::string finish() {
        json_.EndObject();
        return text_.GetString();
    }

private:
    template <class T>
    void write(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
            json_.Null();
        } else if constexpr (std::is_same_v<T, bool>) {
            json_.Bool(value);
        } else if constexpr (std::is_integral_v<T>) {
            json_.Int64(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            json_.SetMaxDecimalPlaces(2);
            json_.Double(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            // Decoding mends broken bytes, which would spoil the whole line for its reader.
            const std::u32string text = engine::decodeUtf8(value);
            json_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        } else if constexpr (std::is_invocable_v<T, Reply&>) {  // a function that adds the members of an object
            json_.StartObject();
            value(*this);
            json_.EndObject();
        } else {
            json_.StartArray();
            for (const auto& item : value) write(item);
            json_.EndArray();
        }
    }

    rapidjson::StringBuffer text_;
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF32<char32_t>> json_{text_};
};
