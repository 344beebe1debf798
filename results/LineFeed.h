#pragma once
// Lines of a batch run delivered to the result area in batches, one per frame.
//
// A run appends a line and processes window messages after every row. Inserting each line
// into the document as it comes would lay the area out and repaint it after every row, which
// costs far more than the row itself. Instead the lines wait in the area's queue
// (ResultArea::QueueLine) and reach the document together, in one insertion, once per frame
// (FrameInterval), so the area is laid out and repainted at a steady rate.
//
// Nobody can tell, because the queue is flushed before anything could look:
// - every operation of the area flushes first (or, clearing, drops the queue);
// - while a LineFeed lives, every event that may run code of the program or of the user is
//   preceded by a flush: input of any kind, timers, queued calls, window-system events and
//   any other event not known to be the toolkit's own drawing and housekeeping (see
//   LineFeed.cpp). A handler that runs between two rows (Stop, Clear, Save, a timer of the
//   program) therefore sees every line appended so far;
// - the capacity check counts the queued lines, so the error comes at the same line;
// - destroying the LineFeed (the end of a run, also by an error) flushes.

#include <QElapsedTimer>
#include <QObject>
#include <string_view>

namespace velomat {

class ResultArea;

class LineFeed : public QObject {
public:
    /// Time between two frames while lines keep coming: about 30 a second. A frame is due
    /// early enough for the queued lines to be inserted by its end, however slowly the
    /// document takes them, so the area never goes much longer without a repaint.
    static constexpr qint64 FrameInterval = 33; // ms

    /// Starts watching the application's events for `area`, which must outlive this object.
    explicit LineFeed(ResultArea& area);
    /// Flushes and stops watching.
    ~LineFeed() override;
    LineFeed(const LineFeed&) = delete;
    LineFeed& operator=(const LineFeed&) = delete;

    /// ResultArea::QueueLine (same check, same error), then a flush when a frame is due.
    void AppendLine(std::string_view line);
    /// Inserts the queued lines now.
    void Flush();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    ResultArea& area_;
    QElapsedTimer sinceFlush_;
    /// What the insertions took so far, layout included: from their cost per line the next
    /// frame comes early enough for the queued lines to be in by the end of the interval.
    qint64 flushedNs_ = 0;
    qint64 flushedLines_ = 0;
};

} // namespace velomat
