#pragma once
// Fixture of the batch-run tests: the main-window fixture with its window open from the start,
// the batch boxes set as a user would leave them, runs started by a click on the real button,
// and probes that act between two rows of a running batch.

#include "results/ResultArea.h"
#include "support/ModalCatcher.h"
#include "support/TestFiles.h"
#include "test_MainWindowFixture.h"
#include "ui/UMain.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace velomat::testing {

/// The nine box texts of a motion, by box name; boxes not named keep their text.
using Boxes = std::map<QString, QString>;

/// S0, V0 and A 1 (the sample motion) with the given batch boxes.
inline Boxes Motion(const QString& t1, const QString& t2, const QString& deltaT) {
    return {{QStringLiteral("EditS0"), QStringLiteral("1")},
            {QStringLiteral("EditV0"), QStringLiteral("1")},
            {QStringLiteral("EditA"), QStringLiteral("1")},
            {QStringLiteral("EditT1"), t1},
            {QStringLiteral("EditT2"), t2},
            {QStringLiteral("EditDeltaT"), deltaT}};
}

/// Calls its action every time the event loop turns, which during a batch run is between two
/// rows, until the action returns true (done) or the probe goes. An action that runs a loop
/// of its own (a second run, a modal box) is not called again from inside it.
class Probe {
public:
    explicit Probe(std::function<bool()> action) : action_(std::move(action)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (busy_ || done_)
                return;
            busy_ = true;
            done_ = action_();
            busy_ = false;
            if (done_)
                timer_.stop();
        });
        timer_.start();
    }
    bool Done() const { return done_; }

private:
    std::function<bool()> action_;
    QTimer timer_;
    bool busy_ = false;
    bool done_ = false;
};

class BatchWindow : public MainWindow {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MainWindow::SetUp());
        ASSERT_NO_FATAL_FAILURE(Open());
    }

    const BatchState& Batch() { return Window().Batch(); }

    void SetBoxes(const Boxes& boxes) {
        for (const auto& [name, text] : boxes)
            Box(name)->setText(text);
    }

    /// A run, from the click to its end (the handler returns inside the click).
    void Run() { Click(QStringLiteral("BtnComputeResult")); }
    void SetAutoClear(bool on) {
        QCheckBox* box = Find<QCheckBox>(QStringLiteral("ChkAutoClear"));
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->isChecked(), on);
    }

    QTextDocument* Document() { return Find<QPlainTextEdit>(QStringLiteral("Memo"))->document(); }

    /// Opens the result area's context menu as a right click in it does; the menu shown.
    QMenu* OpenMemoMenu() {
        QPlainTextEdit* memo = Window().Memo;
        const QPoint at(20, 20);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, memo->viewport()->mapToGlobal(at));
        QApplication::sendEvent(memo->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        return menu;
    }

    /// The item of `menu` named `name`; a failure when there is none.
    static QAction* MenuItem(QMenu* menu, const QString& name) {
        for (QAction* action : menu->actions())
            if (action->objectName() == name)
                return action;
        ADD_FAILURE() << "no item " << name.toStdString();
        return nullptr;
    }
    QProgressBar* Bar() { return Find<QProgressBar>(QStringLiteral("Prg")); }

    /// The lines of the area; a break after the last line makes no line of its own.
    QStringList Lines() {
        QStringList lines;
        for (QTextBlock block = Document()->begin(); block.isValid(); block = block.next())
            lines.append(block.text());
        if (lines.size() > 1 && lines.back().isEmpty())
            lines.removeLast();
        if (lines.size() == 1 && lines.front().isEmpty())
            lines.clear();
        return lines;
    }
    /// Lines() counted without copying them: cheap enough for a probe at every row.
    int LineCount() {
        const QTextDocument* document = Document();
        int count = document->blockCount();
        if (document->lastBlock().text().isEmpty())
            --count;
        return count;
    }
    QString LastLine() {
        QTextBlock block = Document()->lastBlock();
        if (block.text().isEmpty() && block.previous().isValid())
            block = block.previous();
        return block.text();
    }

    /// Lifts the area's capacity by loading an empty file.
    void LoadEmptyFile() {
        const QString path = home_.filePath(QStringLiteral("empty.txt"));
        ASSERT_NO_FATAL_FAILURE(WriteTestFile(path, QByteArray()));
        Window().Results().LoadArea(path);
        ASSERT_EQ(Window().Results().Capacity(), ResultArea::LoadedCapacity);
    }
};

/// "ID:<i>,T=<t>,Vt=<vt>,St=<st>" for values whose shortest text is also their 15-digit text
/// (integers and short fractions), written here with the C library.
inline QString Line(int i, double t, double vt, double st) {
    char text[160];
    std::snprintf(text, sizeof text, "ID:%d,T=%.15g,Vt=%.15g,St=%.15g", i, t, vt, st);
    return QString::fromLatin1(text);
}

/// The line of row i of S0 = V0 = A = 1 at time t = i (T1 0, DeltaT 1): exact doubles.
inline QString UnitLine(int i) {
    const double t = i;
    return Line(i, t, t + 1, 1 + t + t * t / 2);
}

} // namespace velomat::testing
