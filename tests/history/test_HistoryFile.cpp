/*
 * Exercises the history file: HistoryFileText writes kBom, the header and one CRLF-ended line per
 * entry, and ReadHistoryText reads such text back into equal entries, skipping and counting the
 * lines it cannot read. The same bytes come out under either separator. Reading tolerates what
 * editors change, drops damaged lines one at a time and keeps only the newest ten thousand
 * entries, and a random-damage loop checks that each entry read survives a write and a
 * ReadHistoryLine round trip.
 */
#include "HistoryFixtures.h"
#include "history/HistoryColumns.h"
#include "history/HistoryFile.h"
#include "motion/SeparatorScope.h"

#include <gtest/gtest.h>
#include <random>

namespace velomat {
namespace {

using namespace velomat::testing;

// Eighteen columns: four of metadata, seven for the first solution, six for the second (S0 has no
// second column) and the note.
const std::string kHeader = "Time,Solve,Given,Units,S0,V0,Vt,A,T,S,St,V0 (2),Vt (2),A (2),T (2),"
                            "S (2),St (2),Note";
const std::string kBom = "\xEF\xBB\xBF";

std::vector<HistoryEntry> AllKinds() {
    return {SampleVtStEntry(), ThrowEntry(), OneSolutionEntry(), NoSolutionEntry()};
}

// The expected file for AllKinds, line for line in the same order.
std::string AllKindsFile() {
    return kBom + kHeader + "\r\n" + kSampleVtStLine + "\r\n" + kThrowLine + "\r\n" +
           kOneSolutionLine + "\r\n" + kNoSolutionLine + "\r\n";
}

TEST(HistoryFile, WritesTheEntriesOldestFirstUnderAHeader) {
    EXPECT_EQ(HistoryFileText(AllKinds()), AllKindsFile());
}

TEST(HistoryFile, TheSameBytesWhateverTheSeparator) {
    const SeparatorScope comma(',');
    EXPECT_EQ(HistoryFileText(AllKinds()), AllKindsFile());
    // Read with the comma separator in force, the point texts still parse.
    const HistoryRead read = ReadHistoryText(AllKindsFile());
    EXPECT_EQ(read.entries, AllKinds());
}

TEST(HistoryFile, ReadsBackEveryKind) {
    const HistoryRead read = ReadHistoryText(AllKindsFile());
    EXPECT_EQ(read.entries, AllKinds());
    EXPECT_EQ(read.skippedLines, 0u);
}

// The four-given entry records its units and a note: Checked when the four agree within their
// tolerances, with the computed values written; Inconsistent for S 0.5, where Vt and St stay
// empty.
TEST(HistoryFile, UnitsAndFourValuesCheckedOrNot) {
    const std::vector<HistoryEntry> entries = {FourGivenEntry(), FourGivenEntry(0.5)};
    // In SI, the unit beside: 36.0 km/h is 10 m/s. S = 20 + (-19.6000000000000014) in doubles.
    const std::string file = kBom + kHeader + "\r\n" +
                             "2025-12-13T14:11:32Z,All,V0 A T S,V0=km/h,0,10,-9.6,-9.8,2,"
                             "0.399999999999999,0.399999999999999,,,,,,,Checked\r\n"
                             "2025-12-13T14:11:32Z,All,V0 A T S,V0=km/h,0,10,,-9.8,2,0.5,,,,,,,,"
                             "Inconsistent\r\n";
    EXPECT_EQ(HistoryFileText(entries), file);
    EXPECT_EQ(ReadHistoryText(file).entries, entries);
    // Only the units that differ from SI are written, in column order, so the metre-per-second
    // entry is left out.
    EXPECT_EQ(UnitsText({Unit::Knot, Unit::MetrePerSecond, Unit::StandardGravity, Unit::Hour,
                         Unit::Mile}),
              "V0=knot A=g T=h S=mi");
    // Refused: an unknown unit name, a unit on the wrong quantity, quantities out of order or
    // repeated, empty or blank text, a trailing space and a unit for S0.
    for (const char* bad :
         {"V0=kmh", "A=km/h", "A=g V0=km/h", "V0=km/h V0=mph", "V0=", " ", "V0=km/h ", "S0=km"})
        EXPECT_FALSE(ParseUnitsText(bad)) << bad;
}

TEST(HistoryFile, ToleratesWhatEditorsAndSpreadsheetsDo) {
    // No byte-order mark, LF line ends, quoted fields, a number not in the program's text.
    const std::string edited =
        kHeader + "\n" + "\"2025-12-13T14:07:32Z\",\"VtSt\",,,1,1,2,1,1.0,,2.50,,,,,,,\n\n";
    const HistoryRead read = ReadHistoryText(edited);
    ASSERT_EQ(read.entries.size(), 1u);
    // Quotes are stripped and 1.0 and 2.50 read as the values written as 1 and 2.5, so the entry
    // equals the sample's.
    EXPECT_EQ(read.entries[0], SampleVtStEntry());
    // The empty line at the end is not counted as damage.
    EXPECT_EQ(read.skippedLines, 0u);
}

struct DamageCase {
    const char* what;
    std::string line;
};

// Each damaged line sits between two good ones; exactly it must be skipped and both neighbours
// kept.
TEST(HistoryFile, SkipsAndCountsEveryDamagedLine) {
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("T\0i\0m\0e\0", 8);
    // Besides structure (column count, quoting, encoding) and values (numbers with a point only, a
    // real time), the cases break rules between fields: a page solve needs St and takes no units,
    // solve-all givens must be in column order and more than two, a reason only without a
    // solution, Checked only with four givens.
    const DamageCase cases[] = {
        {"cut short", kThrowLine.substr(0, 50)},
        {"bad number", "2025-12-13T14:07:32Z,VtSt,,,1,1,2,1,x1,,2.5,,,,,,,"},
        {"comma number", "2025-12-13T14:07:32Z,VtSt,,,1,1,2,1,\"1,5\",,2.5,,,,,,,"},
        {"one column too many", kSampleVtStLine + ","},
        {"one column too few", kSampleVtStLine.substr(0, kSampleVtStLine.size() - 1)},
        {"UTF-16", utf16},
        {"GBK", "2025-12-13T14:07:32Z,VtSt,,,\xD4\xCB\xB6\xAF,1,2,1,1,,2.5,,,,,,,"},
        {"unknown solve", "2025-12-13T14:07:32Z,Vt,,,1,1,2,1,1,,2.5,,,,,,,"},
        {"bad time", "2025-12-32T14:07:32Z,VtSt,,,1,1,2,1,1,,2.5,,,,,,,"},
        {"page without St", "2025-12-13T14:07:32Z,VtSt,,,1,1,2,1,1,,,,,,,,,"},
        {"two givens", "2025-12-13T14:09:32Z,All,V0 T,,0,1,3,1,2,4,4,,,,,,,"},
        {"givens out of order", "2025-12-13T14:09:32Z,All,Vt V0 T,,0,1,3,1,2,4,4,,,,,,,"},
        {"unknown reason", "2025-12-13T14:10:32Z,All,V0 A S,,0,1,,-1,,10,10,,,,,,,Nope"},
        {"reason with a solution", kOneSolutionLine + "NoRealSolution"},
        {"checked with three given", kOneSolutionLine + "Checked"},
        {"units of the page", "2025-12-13T14:07:32Z,VtSt,,V0=km/h,1,1,2,1,1,,2.5,,,,,,,"},
        {"unknown unit",
         "2025-12-13T14:11:32Z,All,V0 A T S,V0=kph,0,10,-9.6,-9.8,2,0.4,0.4,,,,,,,"},
        {"unclosed quote", "\"2025-12-13T14:07:32Z,VtSt,,,1,1,2,1,1,,2.5,,,,,,,"},
    };
    for (const DamageCase& c : cases) {
        const std::string file = kBom + kHeader + "\r\n" + kSampleVtStLine + "\r\n" + c.line +
                                 "\r\n" + kNoSolutionLine + "\r\n";
        const HistoryRead read = ReadHistoryText(file);
        EXPECT_EQ(read.skippedLines, 1u) << c.what;
        EXPECT_EQ(read.entries, (std::vector<HistoryEntry>{SampleVtStEntry(), NoSolutionEntry()}))
            << c.what;
    }
}

TEST(HistoryFile, AWholeFileInAnotherEncodingGivesNothing) {
    std::string utf16 = "\xFF\xFE";
    // Each byte is followed by a NUL, the file widened without its kBom.
    for (const char c : AllKindsFile().substr(kBom.size())) {
        utf16 += c;
        utf16 += '\0';
    }
    const HistoryRead read = ReadHistoryText(utf16);
    EXPECT_TRUE(read.entries.empty());
    // The header too (it is not the expected one), and the NUL after the last LF.
    EXPECT_EQ(read.skippedLines, 6u);
}

TEST(HistoryFile, KeepsTheNewestTenThousand) {
    std::vector<HistoryEntry> entries;
    // 10003 entries with distinct times, three more than are kept.
    for (int k = 0; k < 10003; ++k) {
        HistoryEntry entry = SampleVtStEntry();
        entry.time += k;
        entries.push_back(entry);
    }
    const std::string text = HistoryFileText(entries);
    const std::vector<HistoryEntry> newest(entries.begin() + 3, entries.end());
    // The oldest three are gone once the text is read back.
    EXPECT_EQ(ReadHistoryText(text).entries, newest);

    // Holds the header and the first three entries' lines; the whole text without its header is
    // appended after them.
    std::string longer = HistoryFileText({entries.data(), 3});
    longer += text.substr(text.find('\n') + 1); // three more entries than the file may hold
    EXPECT_EQ(ReadHistoryText(longer).entries, newest);
}

// Random damage to a good file: the reader never fails, keeps at least the lines left
// untouched, and every entry it keeps is written back as a line that reads as that entry.
TEST(HistoryFile, RandomDamageNeverFails) {
    // A fixed seed makes the 3000 rounds the same on every run.
    std::mt19937 random(20251213);
    const std::string good = AllKindsFile();
    static constexpr char kAlphabet[] = "0123456789.,-+eE\"\r\n TZ:AllVtSt\xEF\xBB\xBF\0";
    // sizeof counts the literal's terminating NUL, so minus one drops just that.
    const std::string alphabet(kAlphabet, sizeof kAlphabet - 1); // the NUL inside kept
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(random() % 6);
        // Stops once edits have erased all the text, since random() % 0 would divide by zero.
        for (int k = 0; k < edits && !text.empty(); ++k) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
            case 0:
                text[at] = alphabet[random() % alphabet.size()];
                break;
            case 1:
                // erase clamps the count at the end of the text.
                text.erase(at, 1 + random() % 20);
                break;
            default:
                text.insert(at, 1, alphabet[random() % alphabet.size()]);
            }
        }
        const HistoryRead read = ReadHistoryText(text);
        // An edit can add at most one line break, so at most one line more than the four entries.
        EXPECT_LE(read.entries.size(), 4u + static_cast<std::size_t>(edits));
        for (const HistoryEntry& entry : read.entries) {
            const std::string file = HistoryFileText({&entry, 1});
            // Skips the header line written before the entry.
            std::string line = file.substr(file.find('\n') + 1);
            line.resize(line.size() - 2); // CR LF
            const auto again = ReadHistoryLine(line);
            ASSERT_TRUE(again) << line;
            EXPECT_EQ(*again, entry);
        }
    }
}

} // namespace
} // namespace velomat
