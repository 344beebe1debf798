#pragma once
// A small reader of the JSON the command line writes, to read its output back in tests:
// arrays, objects, strings (escapes \" \\ \/ \b \f \n \r \t and \u00XX), numbers, true and
// false. Anything else, and any trailing text, is a failure.

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velomat::testing {

struct JsonValue {
    enum class Kind { Number, String, Array, Object, True, False } kind = Kind::Number;
    double number = 0.0;
    std::string text;
    std::vector<std::string> keys; ///< of an object, in order, beside its items
    std::vector<JsonValue> items;  ///< of an array, or the values of an object

    /// The value of key in an object, or nullptr.
    const JsonValue* Member(std::string_view key) const {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (keys[k] == key) {
                return &items[k];
            }
        }
        return nullptr;
    }
};

class JsonReader {
public:
    /// The value that is the whole of text (white space around it allowed), or nothing.
    static std::optional<JsonValue> Read(std::string_view text) {
        JsonReader reader(text);
        JsonValue value;
        if (!reader.Value(value)) {
            return std::nullopt;
        }
        reader.SkipSpace();
        if (reader.pos_ != text.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    void SkipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' ||
                                       text_[pos_] == '\r' || text_[pos_] == '\t')) {
            ++pos_;
        }
    }

    bool Take(char c) {
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool Value(JsonValue& value) {
        SkipSpace();
        if (pos_ >= text_.size()) {
            return false;
        }
        const char c = text_[pos_];
        if (c == '[') {
            value.kind = JsonValue::Kind::Array;
            return Sequence(']', [&] {
                value.items.emplace_back();
                return Value(value.items.back());
            });
        }
        if (c == '{') {
            value.kind = JsonValue::Kind::Object;
            return Sequence('}', [&] {
                value.keys.emplace_back();
                value.items.emplace_back();
                return String(value.keys.back()) && Take(':') && Value(value.items.back());
            });
        }
        if (c == '"') {
            value.kind = JsonValue::Kind::String;
            return String(value.text);
        }
        for (const auto& [word, kind] :
             {std::pair{std::string_view("true"), JsonValue::Kind::True},
              std::pair{std::string_view("false"), JsonValue::Kind::False}}) {
            if (text_.compare(pos_, word.size(), word) == 0) {
                pos_ += word.size();
                value.kind = kind;
                return true;
            }
        }
        value.kind = JsonValue::Kind::Number;
        return Number(value.number);
    }

    /// '[' or '{' at pos_, then elements separated by commas up to close.
    template <class Element> bool Sequence(char close, Element element) {
        ++pos_;
        if (Take(close)) {
            return true;
        }
        do {
            if (!element()) {
                return false;
            }
        } while (Take(','));
        return Take(close);
    }

    bool String(std::string& out) {
        if (!Take('"')) {
            return false;
        }
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) {
                return false;
            }
            const char e = text_[pos_++];
            const std::string_view simple = "\"\\/bfnrt";
            const std::string_view meant = "\"\\/\b\f\n\r\t";
            if (const auto k = simple.find(e); k != std::string_view::npos) {
                out += meant[k];
            } else if (e == 'u' && pos_ + 4 <= text_.size() && text_.substr(pos_, 2) == "00") {
                out += static_cast<char>(
                    std::strtol(std::string(text_.substr(pos_ + 2, 2)).c_str(), nullptr, 16));
                pos_ += 4;
            } else {
                return false;
            }
        }
        return false;
    }

    bool Number(double& out) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() &&
               std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos) {
            ++pos_;
        }
        const std::string token(text_.substr(start, pos_ - start));
        char* end = nullptr;
        out = std::strtod(token.c_str(), &end);
        return !token.empty() && end == token.c_str() + token.size();
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace velomat::testing
