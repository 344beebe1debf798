#include "results/LineFeed.h"

#include "results/ResultArea.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>

namespace velomat {
namespace {

/// Events that only draw, lay out or tidy up: they run no code of the program or of the user
/// that could look at the area's lines, so they need no flush. Painting in particular: the
/// area shows what reached the document at the last frame, which is what frames are for.
bool IsInternal(const QObject* receiver, const QEvent* event, const QObject* area) {
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::LayoutRequest:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::DeferredDelete:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::StyleAnimationUpdate:
        return true;
    case QEvent::Timer:
        // The document layout finishes long documents in timed steps; widgets time their
        // blinking and animating. A button held down repeats its click by a timer, though.
        if (const auto* button = qobject_cast<const QAbstractButton*>(receiver))
            return !button->autoRepeat();
        return receiver->isWidgetType() ||
               qobject_cast<const QAbstractTextDocumentLayout*>(receiver) != nullptr;
    case QEvent::MetaCall:
        // The area's scroll bars tell it of their new range by queued calls.
        return receiver == area;
    default:
        return false;
    }
}

/// Until this many lines were inserted, their cost is taken to be kFirstGuessNs each.
constexpr qint64 kFirstGuessLines = 1000;
constexpr qint64 kFirstGuessNs = 15000;

} // namespace

LineFeed::LineFeed(ResultArea& area) : area_(area) {
    sinceFlush_.start();
    QCoreApplication::instance()->installEventFilter(this);
}

LineFeed::~LineFeed() {
    QCoreApplication::instance()->removeEventFilter(this);
    try {
        area_.Flush();
    } catch (...) {
        // Only running out of memory can get here, possibly while an error of the run is
        // already on its way to the user; the lines that did not make it are lost.
    }
}

void LineFeed::AppendLine(std::string_view line) {
    area_.QueueLine(line);
    // A frame is due when the time since the last one plus the time the queued lines will
    // take to insert reaches the interval: the area then shows new lines every interval,
    // however fast the lines come and however slowly the document takes them.
    const qint64 due = FrameInterval * 1000000;
    const qint64 nsPerLine =
        flushedLines_ < kFirstGuessLines ? kFirstGuessNs : flushedNs_ / flushedLines_;
    if (sinceFlush_.nsecsElapsed() + area_.Queued() * nsPerLine >= due)
        Flush();
}

void LineFeed::Flush() {
    const qsizetype lines = area_.Queued();
    QElapsedTimer insertion;
    insertion.start();
    area_.Flush();
    flushedNs_ += insertion.nsecsElapsed();
    flushedLines_ += lines;
    sinceFlush_.restart();
}

bool LineFeed::eventFilter(QObject* receiver, QEvent* event) {
    if (area_.Queued() == 0 || IsInternal(receiver, event, area_.Widget()))
        return false;
    try {
        Flush();
    } catch (...) {
        // Only running out of memory can get here. No error may unwind from a filter through
        // the toolkit's frames; the run's next line meets the same shortage and reports it.
    }
    return false;
}

} // namespace velomat
