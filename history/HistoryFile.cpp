/*
 * Writes and reads the history CSV. HistoryFileText emits the byte-order mark, a header built from
 * HistoryColumnNames and one file-form line per entry, keeping the newest kMaxHistoryEntries.
 * ReadHistoryText cuts the text into lines, allowing LF-only endings and a missing mark or header,
 * and passes each line to ReadHistoryLine. That function splits the fields, parses each column,
 * and keeps the entry only when Consistent finds its values fit its solve. Failed lines are
 * counted, and only the newest kMaxHistoryEntries entries are returned.
 */
#include "history/HistoryFile.h"

#include "history/HistoryColumns.h"
#include "history/HistoryTime.h"
#include "motion/NumberText.h"
#include "motion/TableText.h"

#include <algorithm>

namespace velomat {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kSeparator = ',';

// AppendCsvField is given the separator so it can decide on quoting; each line ends in CR LF.
void AppendLine(std::string& out, const auto& cells) {
    bool first = true;
    for (const auto& cell : cells) {
        if (!first)
            out += kSeparator;
        first = false;
        AppendCsvField(out, cell, kSeparator);
    }
    out += "\r\n";
}

/// The fields of a CSV line (RFC 4180 quoting); nothing when a quote is not closed or is
/// followed by anything but a separator.
std::optional<std::vector<std::string>> SplitCsv(std::string_view line) {
    std::vector<std::string> fields;
    fields.reserve(kHistoryColumnCount);
    std::size_t i = 0;
    for (;;) {
        std::string field;
        // A quoted field runs to its closing quote, and a doubled quote inside stands for one, so
        // "a""b" reads as a"b.
        if (i < line.size() && line[i] == '"') {
            ++i;
            for (;;) {
                if (i >= line.size())
                    return std::nullopt;
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            // After a closing quote, only a separator or the end of the line may follow.
            if (i < line.size() && line[i] != kSeparator)
                return std::nullopt;
        } else {
            // An unquoted field runs to the next separator, and any quote inside it is kept as is.
            const std::size_t end = std::min(line.find(kSeparator, i), line.size());
            field.assign(line.substr(i, end - i));
            i = end;
        }
        fields.push_back(std::move(field));
        // Stops as soon as a 19th field appears, so an overlong line is not split to its end.
        if (fields.size() > kHistoryColumnCount)
            return std::nullopt;
        // A trailing separator yields a final empty field: "a," gives "a" and "", and an empty
        // line gives one empty field.
        if (i >= line.size())
            return fields;
        ++i; // the separator
    }
}

/// The program's number text of a kept number ("." for the decimal separator), or nothing.
std::optional<std::string> NumberField(std::string_view text) {
    // These three texts are kept as they are, without parsing.
    if (text == "INF" || text == "-INF" || text == "NAN")
        return std::string(text);
    // Only digits, ".", signs and exponent letters pass, so "1,5" or "12 m" is rejected before
    // parsing.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E' ||
                   c == 'e';
        }))
        return std::nullopt;
    // Parsing and writing the number again stores it in the program's own format, whatever digits
    // the file used.
    const std::optional<double> value = TryParseNumber(LocalNumberText(text));
    if (!value)
        return std::nullopt;
    return CanonicalNumberText(*value);
}

/// Reads the cells of `quantities` into values; false when one does not read. Empty cells
/// stay empty.
template <std::size_t N>
bool ReadValues(const std::vector<std::string>& fields, std::size_t from,
                const std::array<Quantity, N>& quantities, HistoryValues& values) {
    for (std::size_t k = 0; k < N; ++k) {
        // The caller has checked that there are 18 fields, so from + k stays below 18 (at most 10
        // and 16).
        const std::string& cell = fields[from + k];
        if (cell.empty())
            continue;
        std::optional<std::string> number = NumberField(cell);
        if (!number)
            return false;
        values[static_cast<std::size_t>(quantities[k])] = std::move(*number);
    }
    return true;
}

std::optional<std::vector<Quantity>> ReadGivens(std::string_view text) {
    std::vector<Quantity> givens;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const std::string_view name = text.substr(i, end - i);
        // An empty text gives no givens; two spaces in a row fail because the empty name matches
        // no quantity.
        const auto found = std::find_if(kMotionQuantities.begin(), kMotionQuantities.end(),
                                        [&](Quantity q) { return QuantityName(q) == name; });
        // Each once, in the order V0, Vt, A, T, S.
        if (found == kMotionQuantities.end() || (!givens.empty() && *found <= givens.back()))
            return std::nullopt;
        givens.push_back(*found);
        i = end + 1;
        // A trailing space is rejected: the last name was followed by a space but nothing remains.
        if (end < text.size() && i == text.size())
            return std::nullopt; // a trailing space
    }
    return givens;
}

bool Has(const HistoryValues& values, Quantity q) {
    return !values[static_cast<std::size_t>(q)].empty();
}

bool AllOf(const HistoryValues& values, std::initializer_list<Quantity> quantities) {
    return std::all_of(quantities.begin(), quantities.end(),
                       [&](Quantity q) { return Has(values, q); });
}

bool NoneOf(const HistoryValues& values) {
    return std::none_of(values.begin(), values.end(),
                        [](const std::string& text) { return !text.empty(); });
}

/// Whether the values present fit the solve.
bool Consistent(const HistoryEntry& e) {
    using Q = Quantity;
    // A page entry needs all six box values and no S, no second solution, SI units, and none of
    // Solve All's fields.
    if (e.solve != HistorySolve::All) {
        // The six boxes of the page.
        return e.givens.empty() && !e.reason && !e.checked && e.units == kSiUnits &&
               NoneOf(e.second) && !Has(e.first, Q::S) &&
               AllOf(e.first, {Q::S0, Q::V0, Q::Vt, Q::A, Q::T, Q::St});
    }
    // Fewer than three given has its reason; four or five given may be checked.
    if ((e.givens.size() < 3) != (e.reason == NoSolution::NotThreeKnowns) ||
        (e.checked && (e.givens.size() < 4 || e.reason)))
        return false;
    if (e.reason) {
        // The values given, the origin and St, nothing else.
        for (const Q q : kMotionQuantities) {
            // With a reason, exactly the given quantities among V0, Vt, A, T and S have values; S0
            // and St are not checked here.
            const bool given = std::find(e.givens.begin(), e.givens.end(), q) != e.givens.end();
            if (Has(e.first, q) != given)
                return false;
        }
        return NoneOf(e.second);
    }
    // A solution needs all five motion values, and the second is either wholly empty or holds all
    // five.
    const auto whole = [](const HistoryValues& v) {
        return AllOf(v, {Q::V0, Q::Vt, Q::A, Q::T, Q::S});
    };
    return whole(e.first) && (NoneOf(e.second) || whole(e.second));
}

} // namespace

std::string HistoryFileText(std::span<const HistoryEntry> entries) {
    // The span is oldest first, so its last part holds the newest entries.
    if (entries.size() > kMaxHistoryEntries)
        entries = entries.last(kMaxHistoryEntries);
    std::string text(kByteOrderMark);
    text.reserve(entries.size() * 160 + 200);
    AppendLine(text, HistoryColumnNames());
    // The file form uses names rather than language texts, so the language given has no effect on
    // these cells.
    for (const HistoryEntry& entry : entries)
        AppendLine(text, HistoryCells(entry, HistoryForm::File, TextLanguage::English));
    return text;
}

std::optional<HistoryEntry> ReadHistoryLine(std::string_view line) {
    const auto fields = SplitCsv(line);
    // Exactly 18 fields are required; fewer fail here, and more already failed in SplitCsv.
    if (!fields || fields->size() != kHistoryColumnCount)
        return std::nullopt;
    const std::vector<std::string>& f = *fields;
    HistoryEntry entry;
    const auto time = ParseUtcTimeText(f[0]);
    const auto solve = HistorySolveOf(f[1]);
    const auto givens = ReadGivens(f[2]);
    const auto units = ParseUnitsText(f[3]);
    if (!time || !solve || !givens || !units)
        return std::nullopt;
    entry.time = *time;
    entry.solve = *solve;
    entry.givens = *givens;
    entry.units = *units;
    // The second solution's columns start at 4 + 7 = 11.
    const std::size_t second = kHistoryFirstValueColumn + kHistoryValueColumns.size();
    if (!ReadValues(f, kHistoryFirstValueColumn, kHistoryValueColumns, entry.first) ||
        !ReadValues(f, second, kHistorySecondColumns, entry.second))
        return std::nullopt;
    const std::string& note = f[kHistoryColumnCount - 1];
    // "Checked" is tested before the reason names, so it is never read as a reason.
    if (note == kCheckedName) {
        entry.checked = true;
    } else if (!note.empty()) {
        entry.reason = NoSolutionOf(note);
        if (!entry.reason)
            return std::nullopt;
    }
    if (!Consistent(entry))
        return std::nullopt;
    // The file has no S0 column for the second solution, so it takes the first's S0.
    if (!NoneOf(entry.second))
        entry.second[static_cast<std::size_t>(Quantity::S0)] =
            entry.first[static_cast<std::size_t>(Quantity::S0)];
    return entry;
}

HistoryRead ReadHistoryText(std::string_view text) {
    HistoryRead read;
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::string header;
    AppendLine(header, HistoryColumnNames());
    // Built with AppendLine so that it matches the exact quoting written; without CR LF it matches
    // a line once its ending is stripped.
    header.resize(header.size() - 2); // without CR LF
    // One slot per newline plus one, capped at twice the maximum, so a huge file does not reserve
    // without bound.
    read.entries.reserve(std::min<std::size_t>(
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
        2 * kMaxHistoryEntries));
    bool firstLine = true;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // A last line with no newline consumes the rest of the text.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // The header is recognised only on the first line; any other line is read as an entry and
        // counted as skipped when it fails.
        const bool isHeader = firstLine && line == header;
        firstLine = false;
        if (line.empty() || isHeader)
            continue;
        if (std::optional<HistoryEntry> entry = ReadHistoryLine(line))
            read.entries.push_back(std::move(*entry));
        else
            ++read.skippedLines;
    }
    // Drops the oldest entries from the front, keeping the newest kMaxHistoryEntries.
    if (read.entries.size() > kMaxHistoryEntries)
        read.entries.erase(read.entries.begin(),
                           read.entries.end() - static_cast<std::ptrdiff_t>(kMaxHistoryEntries));
    return read;
}

} // namespace velomat
