// The software extended type (motion/SoftExtended.h) against the x87 unit, bit for bit: a
// program to run by hand, neither a timed benchmark nor a test.
//
//   accuracy_extended_Agreement [pairs [seed]]   (default 100000000 pairs per operation, seed 1)
//
// For each of Add, Sub, Mul, Div, Sqrt and the store to double, `pairs` seeded random operand
// pairs from the generator the tests use in a short sample (tests/motion/ExtendedAgreement.h:
// exact ties, cancellation, zeros of both signs, results at the double overflow bound and in
// the subnormal range, denormal and huge extended values, division by tiny and huge numbers,
// perfect and other squares) are computed by both, and every disagreement is counted. Prints
// one line per operation with the count and the first disagreement; exits 1 if there was any.

#include "ExtendedAgreement.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    using velomat::testing::Operation;
    if constexpr (!velomat::testing::kHaveX87) {
        std::fprintf(stderr, "no x87 unit: nothing to compare with\n");
        return 2;
    }
    const std::uint64_t pairs = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100'000'000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::printf("%-6s %12s %14s  %s\n", "op", "pairs", "disagreements", "seconds / first");
    bool any = false;
    int round = 0;
    for (const Operation op : {Operation::Add, Operation::Sub, Operation::Mul, Operation::Div,
                               Operation::Sqrt, Operation::Store}) {
        const auto start = std::chrono::steady_clock::now();
        std::string first;
        const std::uint64_t disagreements = velomat::testing::CountDisagreements(
            op, seed + 1000 * static_cast<std::uint64_t>(round++), pairs, first);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        std::printf("%-6s %12llu %14llu  %.1f %s\n", velomat::testing::NameOf(op),
                    static_cast<unsigned long long>(pairs),
                    static_cast<unsigned long long>(disagreements), seconds.count(), first.c_str());
        std::fflush(stdout);
        any = any || disagreements != 0;
    }
    return any ? 1 : 0;
}
