#include "results/ResultArea.h"
// The queue of lines that wait for one insertion (see ResultArea::QueueLine).

#include "results/ResultErrors.h"

#include <utility>

namespace velomat {

void ResultArea::QueueLine(std::string_view line) {
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    const qint64 cost = LineCost(text);
    if (cost > Room())
        throw LineInsertionError();
    // Joined by '\n': InsertLine then places the breaks of all of them as it would for one,
    // before the first line or after the last, whichever the content needs.
    if (queuedLines_ > 0)
        queued_.append(u'\n');
    queued_.append(text);
    ++queuedLines_;
    queuedCost_ += cost;
}

void ResultArea::Flush() {
    if (queuedLines_ == 0)
        return;
    // Taken out first, so that whatever the insertion sets off finds an empty queue and the
    // length counts each line once.
    const QString lines = std::exchange(queued_, QString());
    DropQueue();
    InsertLine(lines);
}

void ResultArea::DropQueue() {
    queued_.clear();
    queuedLines_ = 0;
    queuedCost_ = 0;
}

} // namespace velomat
