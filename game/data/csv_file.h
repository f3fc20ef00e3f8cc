// A small comma-separated asset file, as rows of text cells.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CSVFile {
public:
    using Row = std::vector<std::string>;

    // Each character of `separators` ends a cell.
    explicit CSVFile(std::string_view separators = ",") : separators_(separators) {}

    // Appends the file's rows; false when it cannot be read. Empty lines are skipped, carriage returns are kept.
    bool openFile(std::string_view path);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    int columnCount() const { return columnCount_; }  // of the longest row
    // Empty outside the table.
    std::string getData(int row, int column) const;
    // The first row that holds `text` in the column, or -1.
    int findColsData(int column, std::string_view text) const;

    // Appends the cells of one line. A cell in double quotes may hold separators, and "" for a quote.
    void split(Row& row, std::string_view line) const;
    // Appends the pieces between delimiters, leaving out empty ones.
    static void StringSplit(std::string_view text, std::vector<std::string>& pieces, char delimiter);

    // For files scrambled with a one-byte key.
    static bool isEncryptFile(std::string_view path);
    static void XorDecrypt(char key, std::span<unsigned char> data);

private:
    // Both take one cell from the front of `rest`, up to its separator.
    std::string advplain(std::string_view& rest) const;
    std::string advquoted(std::string_view& rest) const;

    std::vector<Row> rows_;
    std::string separators_;
    int columnCount_ = 0;
};
