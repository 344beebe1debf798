#pragma once
// The result area: the rich-text box that receives the batch lines, with its capacity, and
// saving and loading it as a result file.

#include <QString>
#include <QtGlobal>
#include <string_view>

class QTextEdit;

namespace velomat {

class ResultArea {
public:
    /// Capacity until the first successful load, and after it (characters; a line break
    /// counts as two, CR LF).
    static constexpr qint64 DefaultCapacity = 65536;
    static constexpr qint64 LoadedCapacity = 2147483632;

    explicit ResultArea(QTextEdit* memo);

    /// Adds one line (UTF-8, no line break) as the new last line. Throws Exception
    /// "RichEdit line insertion error" when the capacity does not allow it.
    void AppendLine(std::string_view line);
    /// Removes all text; the capacity stays.
    void ClearArea();
    /// Writes the whole content as an RTF document. Throws "Cannot create file <path>" or
    /// "Failed to Save Stream".
    void SaveArea(const QString& path);
    /// Replaces the content by the file's (RTF, else plain text) and lifts the capacity.
    /// Throws "Cannot open file <path>" or "Failed to Load Stream".
    void LoadArea(const QString& path);

    qint64 Capacity() const { return capacity_; }

private:
    QTextEdit* memo_;
    qint64 capacity_ = DefaultCapacity;
};

} // namespace velomat
