// velomat-cli writes the same bytes on every machine: the outputs of a fixed set of runs (long
// tables, every solver, the complete solver, number texts of extreme values), written once by
// the build on the x87 unit into cli/golden/outputs.txt, are checked by every build, the ones
// with the extended arithmetic in software included.
//
// The file holds each run as its arguments ("$ ..."), then its exit status, its standard error
// and its standard output: short outputs line by line ("> "), long ones as their size, a
// 64-bit FNV-1a digest and their first and last lines. To write it again after a deliberate
// change of the outputs, from a build on the x87 unit with the arithmetic in hardware:
//   VELOMAT_WRITE_GOLDEN=1 tests/cli_test_CliGolden

#include "CliProcess.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace velomat {
namespace {

constexpr std::size_t kLinesInFull = 40;
constexpr std::size_t kLinesShown = 3;

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3;
    }
    return hash;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

/// How the golden file records one run.
std::string Describe(const std::string& arguments, const testing::CliResult& result) {
    std::string text = "$ " + arguments + "\n";
    text += "exit " + std::to_string(result.exitCode) + "\n";
    for (const std::string& line : SplitLines(result.err)) {
        text += "! " + line + "\n";
    }
    const std::vector<std::string> lines = SplitLines(result.out);
    if (lines.size() <= kLinesInFull) {
        for (const std::string& line : lines) {
            text += "> " + line + "\n";
        }
        return text;
    }
    char digest[80];
    std::snprintf(digest, sizeof digest, "= %zu lines, %zu bytes, fnv1a %016llx\n", lines.size(),
                  result.out.size(), static_cast<unsigned long long>(Fnv1a(result.out)));
    text += digest;
    for (std::size_t i = 0; i < kLinesShown; ++i) {
        text += "> " + lines[i] + "\n";
    }
    text += "...\n";
    for (std::size_t i = lines.size() - kLinesShown; i < lines.size(); ++i) {
        text += "> " + lines[i] + "\n";
    }
    return text;
}

std::string ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CliGolden, EveryRunWritesTheBytesOfTheX87Build) {
    const std::string golden = ReadAll(VELOMAT_GOLDEN_FILE);
    ASSERT_FALSE(golden.empty()) << VELOMAT_GOLDEN_FILE;
    const bool writing = std::getenv("VELOMAT_WRITE_GOLDEN") != nullptr;
    std::string actual;
    for (const std::string& line : SplitLines(golden)) {
        if (line.rfind("$ ", 0) != 0) {
            continue;
        }
        const std::string arguments = line.substr(2);
        const std::string description = Describe(arguments, testing::RunCli(SplitWords(arguments)));
        actual += description;
        // The first difference shows where; the whole comparison below decides.
        const std::size_t at = golden.find(line + "\n");
        if (!writing) {
            EXPECT_EQ(golden.compare(at, description.size(), description), 0) << description;
        }
    }
    if (writing) {
#if VELOMAT_SOFT_EXTENDED
        FAIL() << "the golden file is written by the build on the x87 unit only";
#else
        static_assert(std::numeric_limits<long double>::digits == 64);
        std::ofstream out(VELOMAT_GOLDEN_FILE, std::ios::binary | std::ios::trunc);
        out << actual;
        out.flush();
        ASSERT_TRUE(out.good()) << "cannot write " << VELOMAT_GOLDEN_FILE;
        return;
#endif
    }
    EXPECT_TRUE(actual == golden) << "the outputs differ from " << VELOMAT_GOLDEN_FILE;
}

} // namespace
} // namespace velomat
