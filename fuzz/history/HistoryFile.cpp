// Fuzzes the history file's reader: any bytes give entries, never a crash, a hang or a read out
// of bounds; every entry kept is written again as a file that reads back as the same entries.

#include "history/HistoryFile.h"

#include "fuzz/FuzzCheck.h"
#include "motion/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using velomat::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses the separator now and then: the file's numbers never depend on it.
    const bool comma = size > 0 && data[0] == ';';
    velomat::SetDecimalSeparator(comma ? ',' : '.');
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const velomat::HistoryRead read = velomat::ReadHistoryText(text);
    Check(read.entries.size() <= velomat::kMaxHistoryEntries);
    const velomat::HistoryRead again =
        velomat::ReadHistoryText(velomat::HistoryFileText(read.entries));
    Check(again.skippedLines == 0);
    Check(again.entries == read.entries);
    return 0;
}
