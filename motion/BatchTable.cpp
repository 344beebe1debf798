#include "motion/BatchTable.h"

#include <utility>

namespace velomat {
namespace {

/// Calls `take(line)` for each "\n"-separated line of `text` until it returns false.
template <class Take> void ForEachLine(std::string_view text, Take&& take) {
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos)
            end = text.size();
        if (!take(text.substr(begin, end - begin)))
            return;
        begin = end + 1;
    }
}

} // namespace

void BatchTableBuilder::Add(std::string_view line) {
    const auto row = ReadBatchLine(line);
    if (!row) {
        if (!line.empty())
            ++table_.skippedLines;
        return;
    }
    // Row numbers stop below INT32_MAX, so the previous one plus one cannot overflow in 64 bits.
    if (table_.rows.empty() ||
        static_cast<std::int64_t>(row->id) != static_cast<std::int64_t>(table_.rows.back().id) + 1)
        table_.runStarts.push_back(table_.rows.size());
    table_.rows.push_back(*row);
}

BatchTable BatchTableBuilder::Take() {
    return std::exchange(table_, BatchTable{});
}

BatchTable ReadBatchTable(std::string_view text) {
    BatchTableBuilder builder;
    ForEachLine(text, [&](std::string_view line) {
        builder.Add(line);
        return true;
    });
    return builder.Take();
}

bool HasBatchLine(std::string_view text) {
    bool found = false;
    ForEachLine(text, [&](std::string_view line) {
        found = ReadBatchLine(line).has_value();
        return !found;
    });
    return found;
}

} // namespace velomat
