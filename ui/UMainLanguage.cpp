#include "ui/UMain.h"
// The interface language: the caption tables and the Set menu.
#include "ui/CaptionTable.h"
#include "ui/UGraph.h"
#include "ui/UHistory.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

namespace velomat {
namespace {

// Sets the caption of every control of the table, in row order. Labels take the size of
// their new caption; buttons and the check box keep theirs and centre it.
void ApplyCaptions(QWidget& window, QString CaptionRow::*language) {
    for (const CaptionRow& row : CaptionTable()) {
        QWidget* control = window.findChild<QWidget*>(row.control);
        const QString& text = row.*language;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(text);
            label->adjustSize();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setText(text);
        }
    }
}

// A checkable action flips its own mark when chosen; the marks of the Set menu change only
// when the menu opens, so a flip made by choosing an item is taken back.
void UndoSelfToggle(QObject* sender, QAction* item) {
    if (item != nullptr && sender == item && item->isCheckable())
        item->setChecked(!item->isChecked());
}

} // namespace

void TFrmMain::ApplyChineseTexts() {
    ApplyCaptions(*this, &CaptionRow::chinese);
}

void TFrmMain::ApplyEnglishTexts() {
    ApplyCaptions(*this, &CaptionRow::english);
}

void TFrmMain::MnuChineseClick() {
    UndoSelfToggle(sender(), MnuChinese);
    settings_->bChinese = true;
    ApplyChineseTexts();
    for (TFrmGraph* graph : findChildren<TFrmGraph*>())
        graph->SetLanguage(TextLanguage::Chinese);
    if (frmHistory_)
        frmHistory_->SetLanguage(TextLanguage::Chinese);
}

void TFrmMain::MnuEnglishClick() {
    UndoSelfToggle(sender(), MnuEnglish);
    settings_->bChinese = false;
    ApplyEnglishTexts();
    for (TFrmGraph* graph : findChildren<TFrmGraph*>())
        graph->SetLanguage(TextLanguage::English);
    if (frmHistory_)
        frmHistory_->SetLanguage(TextLanguage::English);
}

void TFrmMain::MnuSetClick() {
    for (QAction* item : {MnuChinese, MnuEnglish})
        item->setCheckable(true);
    MnuChinese->setChecked(settings_->bChinese);
    MnuEnglish->setChecked(!settings_->bChinese);
}

} // namespace velomat
