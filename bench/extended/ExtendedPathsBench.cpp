// The extended arithmetic in software against the x87 unit, the same work in the same run:
// batch rows (computed and written), FormatNumber and ParseNumber. Goals: the software path
// keeps at least a third of the hardware's rate of batch rows, and takes at most twice the
// hardware's time for the number text. Compare the items_per_second of each pair (run with
// --benchmark_repetitions=3 for medians).

#include "bench/extended/ArithmeticPath.h"

#include <benchmark/benchmark.h>

namespace {

BENCHMARK(velomat::bench_path::BatchRows)->Name("BatchRow/x87");
BENCHMARK(velomat_soft::bench_path::BatchRows)->Name("BatchRow/software");
BENCHMARK(velomat::bench_path::FormatNumbers)->Name("FormatNumber/x87");
BENCHMARK(velomat_soft::bench_path::FormatNumbers)->Name("FormatNumber/software");
BENCHMARK(velomat::bench_path::ParseNumbers)->Name("ParseNumber/x87");
BENCHMARK(velomat_soft::bench_path::ParseNumbers)->Name("ParseNumber/software");

} // namespace
