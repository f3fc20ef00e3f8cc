/*
 * Checks how CSVFile splits a line into cells and a file into rows, including quotes, empty lines
 * and positions outside the table.
 */
#include "data/csv_file.h"

#include "tests/data/data_fixture.h"

namespace {

using Csv = DataFixture;

TEST_F(Csv, CellsEndAtSeparatorsOutsideQuotes) {
    // An empty line has no cells, but a trailing comma adds an empty one. Doubled quotes stand for
    // one, a quote inside an unquoted cell is plain text, and an unclosed quote takes in the rest
    // of the line.
    const std::pair<const char*, CSVFile::Row> cases[] = {
        {"", {}},
        {"a,,b,", {"a", "", "b", ""}},
        {R"("x,y",z)", {"x,y", "z"}},
        {R"("""hi""","")", {R"("hi")", ""}},
        {R"("ab"cd,e"f)", {"abcd", R"(e"f)"}},
        {R"("open,end)", {"open,end"}},
    };
    for (const auto& [line, cells] : cases) {
        CSVFile::Row row;
        CSVFile().split(row, line);
        EXPECT_EQ(row, cells) << line;
    }
}

TEST_F(Csv, AFileGivesARowForEachLineThatIsNotEmpty) {
    writeAsset("table.csv", "\n1,2\n\n3,4,5\r\n");
    CSVFile table;
    EXPECT_FALSE(table.openFile("absent.csv"));
    ASSERT_TRUE(table.openFile("table.csv"));
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.columnCount(), 3);
    // Only the line feed ends a row, so the carriage return stays in the last cell.
    EXPECT_EQ(table.getData(1, 2), "5\r");
    EXPECT_EQ(table.getData(0, 2) + table.getData(5, 0) + table.getData(-1, -1), "");
    EXPECT_EQ(table.findColsData(1, "4"), 1);
    EXPECT_EQ(table.findColsData(0, "4"), -1);
}

}  // namespace
