#pragma once
// The work measured on each path of the extended arithmetic. ArithmeticPath.cpp is compiled
// twice: once against the core as built (the x87 unit) in namespace velomat, once against a
// copy of the core with the software type, its namespace renamed to velomat_soft, so that one
// program runs both in the same run.

#include <benchmark/benchmark.h>

#define VELOMAT_ARITHMETIC_PATH_FUNCTIONS                                                          \
    /* One batch row computed and its line appended, per iteration. */                             \
    void BatchRows(benchmark::State& state);                                                       \
    /* 1024 doubles written as number texts, per iteration. */                                     \
    void FormatNumbers(benchmark::State& state);                                                   \
    /* The same 1024 texts read, per iteration. */                                                 \
    void ParseNumbers(benchmark::State& state);

namespace velomat::bench_path {
VELOMAT_ARITHMETIC_PATH_FUNCTIONS
} // namespace velomat::bench_path

namespace velomat_soft::bench_path {
VELOMAT_ARITHMETIC_PATH_FUNCTIONS
} // namespace velomat_soft::bench_path
