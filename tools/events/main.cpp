// Turns the table of analytics events into the header that declares them.
//   generate_events assets/events.tsv analytics_events.h

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include <fmt/format.h>

namespace {

// With the three leading cells, this allows rows of up to 3 + 3 * 3 = 12 cells.
constexpr std::size_t kMostParameters = 3;
constexpr std::size_t kLongestName = 40;  // what the backend service takes

struct Parameter {
    std::string name, type, description;
};

struct Row {
    std::string method, event, summary;
    std::vector<Parameter> parameters;
};

// The complaint about a row need not say where it is, because ReadTable() puts the path and the
// line number before it.
void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

// The first character must be a letter even where others are allowed: "Level Started" passes if a
// space is, "3 Lives" never does. The characters go through unsigned char because the std::is
// functions are undefined for negative values.
bool IsName(const std::string& text, std::string_view alsoAllowed = "") {
    const auto allowed = [&](unsigned char c) {
        return std::isalnum(c) || alsoAllowed.find(c) != alsoAllowed.npos;
    };
    return !text.empty() && text.size() <= kLongestName && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::ranges::all_of(text, allowed);
}

// Tabs and carriage returns at the end are cut first, so a row padded with empty cells counts as
// the shorter one. Empty cells in the middle stay. For a blank line find_last_not_of gives npos,
// which plus one is 0, and so there are no cells.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream stream(line.substr(0, line.find_last_not_of("\t\r") + 1));
    for (std::string cell; std::getline(stream, cell, '\t');) cells.push_back(cell);
    return cells;
}

// Needs at least one cell: zero is a multiple of three too, and would pass the check before
// cells[0] is read. ReadTable() skips blank lines for that reason.
Row ParseRow(const std::vector<std::string>& cells) {
    Require(
        cells.size() % 3 == 0 && cells.size() <= 3 + 3 * kMostParameters,
        "expected a method, an event and a summary, then the name, type and description of up to three parameters");
    Row row{cells[0], cells[1], cells[2]};
    Require(IsName(row.method), fmt::format("\"{}\" is not a method name", row.method));
    Require(IsName(row.event, " "),
            fmt::format("\"{}\" is not an event name of at most {} letters, digits and spaces", row.event,
                        kLongestName));

    std::set<std::string> names;
    for (std::size_t i = 3; i < cells.size(); i += 3) {
        // The names refer to the element inside the vector, so they hold only until the next
        // emplace_back.
        const auto& [name, type, description] = row.parameters.emplace_back(cells[i], cells[i + 1], cells[i + 2]);
        Require(IsName(name) && names.insert(name).second, fmt::format("\"{}\" is not a new parameter name", name));
        Require(type == "int" || type == "string", fmt::format("the type \"{}\" is neither int nor string", type));
    }
    return row;
}

std::vector<Row> ReadTable(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    // Also fails for an empty file. The header's own text is not checked.
    Require(!!std::getline(file, line), path + ": cannot read the table's header");

    std::vector<Row> rows;
    std::set<std::string> methods;
    for (int number = 2; std::getline(file, line); ++number) {
        const auto cells = Cells(line);
        if (cells.empty()) continue;
        try {
            rows.push_back(ParseRow(cells));
            // Two rows of one name would declare the same constant twice. Two methods may send the
            // same event, though.
            Require(methods.insert(cells[0]).second, cells[0] + " is declared twice");
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: error: {}", path, number, error.what()));
        }
    }
    return rows;
}

std::string Method(const Row& row) {
    std::string comment = fmt::format("    /// {}\n", row.summary);
    std::vector<std::string> arguments, entries;
    for (const auto& [name, type, description] : row.parameters) {
        comment += fmt::format("    /// `{}`: {}\n", name, description);
        arguments.push_back((type == "int" ? "int " : "const std::string& ") + name);
        // Doubled braces stand for single ones, so level becomes {"level", level}. The format
        // below wraps the joined entries in one more pair, which leaves {} for an event without
        // parameters.
        entries.push_back(fmt::format("{{\"{0}\", {0}}}", name));
    }
    return fmt::format("{0}    virtual void {1}({2}) {{ DistributeAnalytics(Events::{1}, {{{3}}}); }}\n", comment,
                       row.method, fmt::join(arguments, ", "), fmt::join(entries, ", "));
}

std::string Header(const std::vector<Row>& rows) {
    std::string constants, methods;
    for (const Row& row : rows) {
        constants += fmt::format("inline constexpr std::string_view {} = \"{}\";\n", row.method, row.event);
        methods += Method(row);
    }
    // Each method name also names a constant; the Events namespace keeps the two apart.
    return fmt::format(R"(// Generated from assets/events.tsv; change that instead.
#pragma once

#include "platform/backends/analytics_clients.h"

namespace bv {{

namespace Events {{
{}}}  // namespace Events

class IAnalytics {{
public:
    virtual ~IAnalytics() = default;

{}
protected:
    virtual void DistributeAnalytics(std::string_view eventName, const AnalyticsParameters& parameters) = 0;
}};

}}  // namespace bv
)",
                       constants, methods);
}

}  // namespace

int main(int count, char** arguments) try {
    Require(count == 3, "usage: generate_events TABLE HEADER");
    // The header is complete before the output is opened, so a faulty table leaves the existing
    // header as it was.
    const std::string header = Header(ReadTable(arguments[1]));
    // The flush brings out a failed write while the stream's state can still be tested.
    Require(!!(std::ofstream(arguments[2]) << header << std::flush), fmt::format("cannot write {}", arguments[2]));
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
