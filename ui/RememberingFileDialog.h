#pragma once
// The result-file dialogs of the main window (OpenDlg, SaveDlg).
//
// One long-lived dialog per use: Qt's own (non-native) file dialog, filters
// "文本数据文件(*.txt)" and "所有文件(*.*)", default suffix "txt", no question before an
// existing file is replaced and no check that a file to open exists. After each use that the
// user confirms, it keeps the full path and the filter entry chosen and offers them again at
// its next use; a cancelled use changes neither, however far the user browsed.

#include <QFileDialog>

namespace velomat {

class RememberingFileDialog : public QFileDialog {
    Q_OBJECT
public:
    RememberingFileDialog(QWidget* parent, const QString& objectName, AcceptMode mode);

    /// The path and filter entry of the last confirmed use (empty path: none yet).
    const QString& LastPath() const { return lastPath_; }
    const QString& LastFilter() const { return lastFilter_; }

    void setVisible(bool visible) override;
    void done(int result) override;

private:
    QString lastPath_;
    QString lastFilter_;
};

} // namespace velomat
