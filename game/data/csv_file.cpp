/*
 * Turns an asset's text into rows of cells. openFile cuts the text into lines with StringSplit and
 * hands each to split, which takes one cell after another with advquoted or advplain. These work
 * on a view that shrinks from the front as takeUntil and take consume it. Opening another file
 * adds its rows below those already held.
 */
#include "data/csv_file.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace {

// Takes everything before the first of `ends` from the front of `rest`.
std::string_view takeUntil(std::string_view& rest, std::string_view ends) {
    const auto taken = rest.substr(0, rest.find_first_of(ends));
    rest.remove_prefix(taken.size());
    return taken;
}

// Takes `c` from the front of `rest`, if it is there.
bool take(std::string_view& rest, char c) {
    if (!rest.starts_with(c)) return false;
    rest.remove_prefix(1);
    return true;
}

}  // namespace

bool CSVFile::openFile(std::string_view path) {
    const auto text = engine::assets().read(path);
    if (!text) return false;
    std::vector<std::string> lines;
    // Text from the first zero byte on is dropped. Lines are cut before quotes are looked at, so a
    // quoted cell cannot run past the end of its line.
    StringSplit(text->substr(0, text->find('\0')), lines, '\n');
    for (const std::string& line : lines) {
        split(rows_.emplace_back(), line);
        columnCount_ = std::max(columnCount_, static_cast<int>(rows_.back().size()));
    }
    return true;
}

std::string CSVFile::getData(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= std::ssize(rows_[row])) return {};
    return rows_[row][column];
}

int CSVFile::findColsData(int column, std::string_view text) const {
    for (int row = 0; row < rowCount(); ++row) {
        if (getData(row, column) == text) return row;
    }
    return -1;
}

void CSVFile::split(Row& row, std::string_view line) const {
    if (line.empty()) return;
    while (true) {
        row.push_back(take(line, '"') ? advquoted(line) : advplain(line));
        if (line.empty()) return;
        // Drops the separator. A line that ends with one gets a last empty cell: "a," gives two
        // cells.
        line.remove_prefix(1);
    }
}

void CSVFile::StringSplit(std::string_view text, std::vector<std::string>& pieces, char delimiter) {
    while (!text.empty()) {
        if (!take(text, delimiter)) pieces.emplace_back(takeUntil(text, {&delimiter, 1}));
    }
}

bool CSVFile::isEncryptFile(std::string_view path) { return path.ends_with(".qvk"); }

void CSVFile::XorDecrypt(char key, std::span<unsigned char> data) {
    for (unsigned char& byte : data) byte ^= static_cast<unsigned char>(key);
}

std::string CSVFile::advplain(std::string_view& rest) const { return std::string(takeUntil(rest, separators_)); }

std::string CSVFile::advquoted(std::string_view& rest) const {
    std::string cell(takeUntil(rest, "\""));
    // The first take eats a quote, the second tells whether it was doubled. From a""b",c the cell
    // becomes a"b and ,c is left over.
    while (take(rest, '"') && take(rest, '"')) {
        cell += '"';
        cell += takeUntil(rest, "\"");
    }
    return cell + advplain(rest);
}
