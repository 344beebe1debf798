#include "results/ResultArea.h"
// TODO(stub): replaced by the real result area.
#include <QTextEdit>
namespace velomat {
ResultArea::ResultArea(QTextEdit* memo) : memo_(memo) {}
void ResultArea::AppendLine(std::string_view line) {
    memo_->append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}
void ResultArea::ClearArea() { memo_->clear(); }
void ResultArea::SaveArea(const QString&) {}
void ResultArea::LoadArea(const QString&) {}
} // namespace velomat
