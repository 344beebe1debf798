#pragma once
// A result area as the main window has it: the area's text box in the font 宋体 of 15 pixels
// holding the one line "就绪Ready", and a temporary folder for result files.

#include "results/ResultArea.h"
#include "results/ResultErrors.h"
#include "results/ResultMemo.h"

#include <QFont>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <string>

namespace velomat::testing {

class ResultAreaTest : public ::testing::Test {
protected:
    ResultAreaTest() {
        QFont font(QStringLiteral("宋体"));
        font.setPixelSize(15);
        memo_.setFont(font);
        memo_.setPlainText(QStringLiteral("就绪Ready"));
    }

    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    /// The lines of the area, one per block; an empty last entry is a final line break.
    QStringList Lines() const {
        QStringList lines;
        for (QTextBlock b = memo_.document()->begin(); b.isValid(); b = b.next())
            lines.append(b.text());
        return lines;
    }

    /// The message of the error of type E that `action` throws, or a note that it threw none.
    template <class E, class Action> static std::string MessageOf(Action action) {
        try {
            action();
        } catch (const E& error) {
            return error.what();
        }
        return "<no error>";
    }

    QTemporaryDir dir_;
    ResultMemo memo_;
    ResultArea area_{&memo_};
};

} // namespace velomat::testing
