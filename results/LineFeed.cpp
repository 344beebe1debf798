#include "results/LineFeed.h"

#include "results/ResultArea.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <cstdio>

namespace velomat {
namespace {

/// Events that only draw, lay out or tidy up: they run no code of the program or of the user
/// that could look at the area's lines, so they need no flush. Painting in particular: the
/// area shows what reached the document at the last frame, which is what frames are for.
bool IsInternal(const QObject* receiver, const QEvent* event) {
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
        // The document layout finishes long documents in timed steps.
        return qobject_cast<const QAbstractTextDocumentLayout*>(receiver) != nullptr;
    default:
        return false;
    }
}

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
    if (sinceFlush_.hasExpired(FrameInterval))
        Flush();
}

void LineFeed::Flush() {
    static QElapsedTimer dbg;
    if (!dbg.isValid())
        dbg.start();
    if (qEnvironmentVariableIsSet("LF_DEBUG"))
        fprintf(stderr, "flush %lld queued %lld\n", dbg.elapsed(), (long long)area_.Queued());
    area_.Flush();
    sinceFlush_.restart();
}

bool LineFeed::eventFilter(QObject* receiver, QEvent* event) {
    if (area_.Queued() > 0 && !IsInternal(receiver, event))
        Flush();
    return false;
}

} // namespace velomat
