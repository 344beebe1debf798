/*
 * Turns history entries into one batch table for a comparison graph. MotionOf picks each entry's
 * usable values and reads S0, V0, A and T from them. MakeCompareGraph finds the T farthest from 0
 * among those entries, and AddRun appends each run's rows through ComputeBatchRow with a step of
 * end / kCompareSteps. A run whose first row already fails is dropped and counted with the
 * unreadable entries, and legend names are made unique in entry order.
 */
#include "history/CompareGraph.h"

#include "motion/Arithmetic.h"
#include "motion/Batch.h"
#include "motion/Errors.h"
#include "motion/NumberText.h"

#include <algorithm>
#include <cmath>

namespace velomat {
namespace {

// One entry's motion read back from its SI texts; name is the legend label before any
// de-duplication.
struct Motion {
    double s0 = 0;
    double v0 = 0;
    double a = 0;
    double t = 0;
    std::string name;
};

// An empty text means no value; otherwise the kept text is switched to the separator in force
// before TryParseNumber reads it.
std::optional<double> Read(const HistoryValues& values, Quantity q) {
    const std::string& text = values[static_cast<std::size_t>(q)];
    if (text.empty())
        return std::nullopt;
    return TryParseNumber(LocalNumberText(text));
}

std::string Name(const HistoryValues& values) {
    // With a comma separator, "; " keeps the values apart, as in "V0=1,5; A=2" rather than
    // "V0=1,5, A=2".
    const std::string between = DecimalSeparator() == ',' ? "; " : ", ";
    const auto text = [&](Quantity q) {
        return LocalNumberText(values[static_cast<std::size_t>(q)]);
    };
    std::string name = "V0=" + text(Quantity::V0) + between + "A=" + text(Quantity::A);
    const std::string& s0 = values[static_cast<std::size_t>(Quantity::S0)];
    // S0 is named only when present and not a zero text; "-0" counts as zero as well.
    if (!s0.empty() && s0 != "0" && s0 != "-0")
        name += between + "S0=" + text(Quantity::S0);
    return name;
}

std::optional<Motion> MotionOf(const HistoryEntry& entry) {
    const HistoryValues* values = &entry.first;
    if (entry.SolutionCount() == 0)
        return std::nullopt;
    // With two solutions the first is used when its T reads and is >= 0, else the second; in the
    // header's example the first's T of -0.36 selects the second, with T 2.81.
    if (entry.SolutionCount() == 2) {
        const auto t = Read(entry.first, Quantity::T);
        if (!t || *t < 0)
            values = &entry.second;
    }
    const auto v0 = Read(*values, Quantity::V0);
    const auto a = Read(*values, Quantity::A);
    const auto t = Read(*values, Quantity::T);
    // An infinite or NaN T gives no step width, so the entry is left out; a missing S0 counts as
    // 0.
    if (!v0 || !a || !t || !std::isfinite(*t))
        return std::nullopt;
    return Motion{Read(*values, Quantity::S0).value_or(0), *v0, *a, *t, Name(*values)};
}

void AddRun(BatchTable& table, const Motion& motion, double end) {
    MotionRecord record;
    record.S0 = motion.s0;
    record.V0 = motion.v0;
    record.A = motion.a;
    record.T1 = 0;
    // The step is end / 200, computed via Widen, Div and Store; for example, an end of 2.5 gives
    // 0.0125 per row.
    record.DeltaT = Store(Div(Widen(end), Widen(kCompareSteps)));
    // With end 0 every row would sit at t = 0, so only row 0 is computed; otherwise rows 0 through
    // 200 give 201 rows.
    const std::int32_t last = end == 0 ? 0 : kCompareSteps;
    // The start is pushed before any row, so a run with no rows leaves runStarts.back() equal to
    // rows.size(), which MakeCompareGraph checks.
    table.runStarts.push_back(table.rows.size());
    for (std::int32_t i = 0; i <= last; ++i) {
        try {
            table.rows.push_back(ComputeBatchRow(record, i));
        } catch (const Exception&) {
            break; // beyond the double range: the run ends at its last row that fits
        }
    }
}

} // namespace

CompareGraph MakeCompareGraph(std::span<const HistoryEntry* const> entries, CompareEnd end) {
    CompareGraph graph;
    std::vector<Motion> motions;
    double longest = 0;
    for (const HistoryEntry* entry : entries) {
        std::optional<Motion> motion = MotionOf(*entry);
        if (!motion) {
            ++graph.leftOut;
            continue;
        }
        // The comparison uses the magnitude but keeps the sign, so T -3 beats T 2, and with
        // LongestT every run then draws from 0 back to -3.
        if (std::fabs(motion->t) > std::fabs(longest))
            longest = motion->t;
        motions.push_back(std::move(*motion));
    }
    for (const Motion& motion : motions) {
        AddRun(graph.table, motion, end == CompareEnd::LongestT ? longest : motion.t);
        if (graph.table.runStarts.back() == graph.table.rows.size()) {
            graph.table.runStarts.pop_back(); // not even its first row fits
            ++graph.leftOut;
            continue;
        }
        std::string name = motion.name;
        int repeat = 1;
        // The counter keeps rising until the name is unused, so a third identical entry becomes "
        // (3)".
        while (std::find(graph.names.begin(), graph.names.end(), name) != graph.names.end())
            name = motion.name + " (" + std::to_string(++repeat) + ")";
        graph.names.push_back(std::move(name));
    }
    return graph;
}

} // namespace velomat
