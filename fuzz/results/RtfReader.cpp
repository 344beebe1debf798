// libFuzzer target: the RTF reader and the plain-text reader on arbitrary bytes. Whatever a
// result file holds, reading ends with well-formed text and runs, and the text written back
// by the RTF writer reads back the same.
#include "results/RtfReader.h"

#include "fuzz/FuzzCheck.h"
#include "results/PlainTextReader.h"
#include "results/RtfWriter.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

using velomat::fuzzing::Check;

namespace {

void CheckWellFormed(const velomat::RtfContent& content, qsizetype inputSize) {
    Check(content.text.size() <= inputSize);
    Check(!content.text.contains(u'\r') && !content.text.contains(QChar(u'\0')));
    Check(content.text.isEmpty() || (!content.runs.empty() && content.runs.front().start == 0));
    for (std::size_t i = 0; i < content.runs.size(); ++i) {
        Check(content.runs[i].start < content.text.size());
        Check(i == 0 || content.runs[i - 1].start < content.runs[i].start);
        Check(content.runs[i].format >= 0 &&
              static_cast<std::size_t>(content.runs[i].format) < content.formats.size());
    }
}

/// The text as the writer keeps it: a line separator becomes a paragraph break and an
/// object character (a picture) is left out.
QString AsWritten(QString text) {
    text.replace(QChar(0x2028), u'\n');
    text.remove(QChar(0xFFFC));
    return text;
}

void CheckWriteBack(const QString& text) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    velomat::RtfWriter writer(buffer);
    writer.Begin({QStringLiteral("宋体")}, {});
    writer.SetFormat({});
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            writer.ParagraphBreak();
        writer.Text(lines[i]);
    }
    Check(writer.Finish());
    const auto again = velomat::ReadRtf(buffer.data());
    Check(again.has_value() && again->text == AsWritten(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QString plain = velomat::ReadPlainText(bytes);
    Check(!plain.contains(u'\r') && !plain.contains(QChar(u'\0')));

    // Also read as the body of a document, so the fuzzer need not find the signature.
    for (const QByteArray& rtf : {bytes.toByteArray(), "{\\rtf1 " + bytes.toByteArray()}) {
        const auto content = velomat::ReadRtf(rtf);
        if (!content)
            continue;
        CheckWellFormed(*content, rtf.size());
        CheckWriteBack(content->text);
    }
    return 0;
}
