#include "motion/RtfParser.h"

#include <algorithm>
#include <limits>

namespace velomat::rtf {
namespace {

constexpr std::size_t kMaxWordLength = 32;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

Parser::Parser(std::string_view bytes, const RtfDecoder& decode) : in_(bytes), decode_(decode) {}

std::optional<RtfDocument> Parser::Run() {
    // Callers made sure of "{\rtf" or "{\urtf" after a byte order mark and white space.
    pos_ = in_.find('{');
    if (pos_ == std::string_view::npos)
        return std::nullopt;
    while (pos_ < in_.size() && !ended_) {
        if (!Step())
            return std::nullopt;
    }
    Flush();
    return Finish();
}

bool Parser::Step() {
    if (g_.destination == Destination::Skip) {
        SkipStep();
        return true;
    }
    switch (in_[pos_]) {
    case '{':
        ++pos_;
        return OpenGroup();
    case '}':
        ++pos_;
        CloseGroup();
        return true;
    case '\\':
        HandleControl(ReadControl());
        return !failed_;
    case '\r':
    case '\n':
        ++pos_; // line ends of the file itself are not text
        return true;
    default:
        TextBytes();
        return true;
    }
}

void Parser::SkipStep() {
    // Inside a skipped destination only the group structure and \binN data matter.
    switch (in_[pos_]) {
    case '{':
        ++pos_;
        ++skipDepth_;
        break;
    case '}':
        ++pos_;
        if (skipDepth_ > 0)
            --skipDepth_;
        else
            CloseGroup();
        break;
    case '\\': {
        const Control control = ReadControl();
        if (control.kind == Control::Kind::Word && control.name == "bin")
            SkipBinary(control);
        break;
    }
    default:
        ++pos_;
        break;
    }
}

Control Parser::ReadControl() {
    Control control;
    ++pos_; // the backslash
    if (pos_ >= in_.size())
        return control;
    const char first = in_[pos_];
    if (first == '\'') {
        ++pos_;
        int value = 0;
        int digits = 0;
        while (digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0) {
            value = value * 16 + HexValue(in_[pos_++]);
            ++digits;
        }
        if (digits > 0) {
            control.kind = Control::Kind::Hex;
            control.param = value;
        }
        return control;
    }
    if (!IsLetter(first)) {
        ++pos_;
        control.kind = Control::Kind::Symbol;
        control.symbol = first;
        return control;
    }
    const std::size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_]))
        ++pos_;
    // Longer words than RTF allows are read whole but match no known word.
    const std::size_t length = pos_ - start;
    control.kind = Control::Kind::Word;
    control.name = in_.substr(start, std::min(length, kMaxWordLength + 1));
    ReadParam(control);
    if (pos_ < in_.size() && in_[pos_] == ' ')
        ++pos_; // the delimiter belongs to the word
    return control;
}

void Parser::ReadParam(Control& control) {
    bool negative = false;
    if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    if (pos_ >= in_.size() || !IsDigit(in_[pos_]))
        return;
    // Any number of digits is read; the value saturates at the int range.
    constexpr long long kLimit = std::numeric_limits<int>::max();
    long long value = 0;
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
        value = std::min(kLimit, value * 10 + (in_[pos_] - '0'));
        ++pos_;
    }
    control.hasParam = true;
    control.param = static_cast<int>(negative ? -value : value);
}

void Parser::SkipBinary(const Control& control) {
    if (control.hasParam && control.param > 0)
        pos_ += std::min(static_cast<std::size_t>(control.param), in_.size() - pos_);
}

void Parser::TextBytes() {
    if (g_.destination == Destination::Body && ucSkip_ == 0) {
        // The common case: a run of plain text goes to the pending bytes at once.
        const std::size_t start = pos_;
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n')
                break;
            ++pos_;
        }
        pending_.append(in_.substr(start, pos_ - start));
        return;
    }
    const char c = in_[pos_++];
    if (ucSkip_ > 0) {
        --ucSkip_;
        return;
    }
    PushByte(c, false);
}

bool Parser::OpenGroup() {
    Flush();
    ucSkip_ = 0;
    if (stack_.size() >= static_cast<std::size_t>(kMaxRtfGroupDepth))
        return false;
    stack_.push_back(g_);
    return true;
}

void Parser::CloseGroup() {
    Flush();
    ucSkip_ = 0;
    if (g_.destination == Destination::FontTable)
        EndFontName();
    if (stack_.empty()) {
        ended_ = true;
        return;
    }
    g_ = stack_.back();
    stack_.pop_back();
    if (stack_.empty())
        ended_ = true; // the document's own group is closed; what follows is not read
}

} // namespace velomat::rtf
