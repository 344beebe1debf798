#pragma once
// Text with character formatting as it travels between the result area and an RTF
// document: one string of text, cut into runs that each carry one format.

#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

namespace velomat {

/// The character formatting an RTF document carries for a run of text.
struct RtfFormat {
    QString family;      ///< font face; empty when the document names none
    int halfPoints = 24; ///< size in half points (\fsN); 24 is RTF's default
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QRgb> colour; ///< no value: the automatic (window-text) colour

    friend bool operator==(const RtfFormat&, const RtfFormat&) = default;
};

/// Text and its formatting. Line breaks are '\n' (each stands for CR LF in the area);
/// run i covers text[runs[i].start, runs[i + 1].start) and the last run reaches the end.
struct RtfContent {
    struct Run {
        qsizetype start = 0;
        int format = 0; ///< index into formats
    };

    QString text;
    std::vector<RtfFormat> formats;
    std::vector<Run> runs;
};

} // namespace velomat
