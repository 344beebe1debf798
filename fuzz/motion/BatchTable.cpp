// Fuzzes the batch-line reader and the table builder: any bytes give a table, never a crash,
// a hang or a read out of bounds; every row taken is written again as the very line it came
// from.

#include "motion/BatchTable.h"

#include "fuzz/FuzzCheck.h"
#include "motion/Batch.h"
#include "motion/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using velomat::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses the separator now and then, so the comma is fuzzed as well.
    const bool comma = size > 0 && data[0] == ',';
    velomat::SetDecimalSeparator(comma ? ',' : '.');
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const velomat::BatchTable table = velomat::ReadBatchTable(text);
    Check(table.rows.empty() == table.runStarts.empty());
    for (const velomat::BatchRow& row : table.rows) {
        if (std::isnan(row.t) || std::isnan(row.vt) || std::isnan(row.st))
            continue;
        std::string line;
        velomat::AppendBatchLine(line, row.id, row.t, row.vt, row.st);
        Check(text.find(line) != std::string_view::npos);
    }
    Check(velomat::HasBatchLine(text) == !table.rows.empty());
    return 0;
}
