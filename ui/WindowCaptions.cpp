/*
 * Sets captions in the chosen language on a window's labels and buttons, finding each control by
 * objectName.
 */
#include "ui/WindowCaptions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace velomat {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void ApplyWindowCaptions(QWidget* window, std::span<const CaptionText> rows,
                         TextLanguage language) {
    const bool chinese = language == TextLanguage::Chinese;
    for (const CaptionText& row : rows) {
        // A name with no control gives null, which neither cast accepts, so that row is skipped;
        // controls that are neither labels nor buttons keep their text.
        auto* control = window->findChild<QWidget*>(FromUtf8(row.control));
        const QString text = FromUtf8(chinese ? row.chinese : row.english);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setText(text);
            button->setAccessibleName(text);
        }
    }
}

} // namespace velomat
