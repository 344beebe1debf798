#pragma once
// What the command line asks for, once its words have been read: a table (the batch run), one
// of the page's solvers or the complete solver, with the quantities as the texts typed. Nothing
// here depends on the option parser, so the commands run from these requests alone.

#include "motion/MotionRecord.h"
#include "motion/SignificantDigits.h"
#include "motion/Units.h"

#include <array>
#include <optional>
#include <string>

namespace velomat::cli {

/// The fields of the motion record, numbered in record order (RecordOrder).
enum class Field { S0, V0, St, Vt, T, A, T1, T2, DeltaT };
static_assert(RecordOrder[static_cast<int>(Field::S0)] == &MotionRecord::S0 &&
              RecordOrder[static_cast<int>(Field::T)] == &MotionRecord::T &&
              RecordOrder[static_cast<int>(Field::DeltaT)] == &MotionRecord::DeltaT);

/// The texts given for the fields of the record, indexed by Field; a field without a text is
/// 0, as the boxes of the window start. Example: {"1", "1", -, -, "1", "1"} for S0 = V0 =
/// T = A = 1.
class RecordTexts {
public:
    std::optional<std::string>& operator[](Field f) { return texts_[static_cast<int>(f)]; }
    const std::optional<std::string>& operator[](Field f) const {
        return texts_[static_cast<int>(f)];
    }

private:
    std::array<std::optional<std::string>, RecordOrder.size()> texts_;
};

/// The decimal separator of every text read and written: '.' or ','.
struct NumberStyle {
    char decimalSeparator = '.';
};

enum class TableFormat { Lines, Tsv, Csv, Json };

/// `table`: the batch run of the batch page.
struct TableRequest {
    RecordTexts texts; ///< S0, V0, A, T1, T2, DeltaT
    TableFormat format = TableFormat::Lines;
    bool jsonNumbers = false;          ///< json: numbers as JSON numbers, not as texts
    std::optional<std::string> output; ///< the file to write; standard output when absent
    NumberStyle style;
};

/// The five solvers of the single page.
enum class Solver { VtSt, S0, V0, A, T };

enum class SolveFormat { Lines, Json };

/// `solve`: one of the five solvers, from the quantities given (the others 0).
struct SolveRequest {
    Solver solver = Solver::VtSt;
    RecordTexts texts; ///< S0, V0, St, Vt, T, A
    SolveFormat format = SolveFormat::Lines;
    bool jsonNumbers = false;
    NumberStyle style;
};

/// `solve` without a solver: the complete solver, from three, four or five of V0, Vt, A, T and
/// the displacement, which is either S itself or the positions S0 and St (never both: the
/// command line lets only these forms through); S0 alone is the origin. A quantity is known
/// exactly when it has a text; a text may end in a unit ("36 km/h", motion/Units.h).
/// Example: V0 "12", A "-9.8", S "-5" for a stone thrown up that lands 5 m below.
struct SolveAllRequest {
    RecordTexts texts;                       ///< V0, Vt, A, T; S0 (the origin), St with S0
    std::optional<std::string> displacement; ///< S
    SolveFormat format = SolveFormat::Lines;
    bool jsonNumbers = false;
    bool steps = false; ///< the working of each solution as well, in English
    NumberStyle style;
    /// The units of V0, Vt, A, T and S in the output (--unit); a quantity without one is
    /// shown in the unit typed with it, or in SI.
    std::array<std::optional<Unit>, 5> units{};
    int digits = kProgramDigits; ///< significant digits of the values shown (--digits)
};

} // namespace velomat::cli
