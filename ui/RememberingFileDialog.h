#pragma once
// The file dialogs of the main window: the result-file dialogs (OpenDlg, SaveDlg) and the
// table export dialog (ExportDlg).
//
// One long-lived dialog per use: Qt's own (non-native) file dialog, no check that a file to
// open exists, and no question before an existing file is replaced unless the dialog is made
// to ask (AskBeforeReplacing: Qt's own confirmation, in the desktop's language). The result-file
// dialogs have the filters "文本数据文件(*.txt)" and "所有文件(*.*)" and the default suffix
// "txt". After each use that the user confirms, a dialog keeps the full path and the filter
// entry chosen and offers them again at its next use; a cancelled use changes neither,
// however far the user browsed.
//
// As the desktop's own dialogs do: a filter "*.*" lists every file, names without a dot
// included; when opening, a chosen or typed name that exists as it stands is taken as it
// stands, and only a name that does not exist gets the default suffix; the name box's
// completion list closes with the dialog, and the window behind gets its activation back.

#include <QFileDialog>

namespace velomat {

class RememberingFileDialog : public QFileDialog {
    Q_OBJECT
public:
    /// A result-file dialog.
    RememberingFileDialog(QWidget* parent, const QString& objectName, AcceptMode mode);
    /// A dialog with filters and a default suffix of its own; the first filter is chosen at
    /// first.
    RememberingFileDialog(QWidget* parent, const QString& objectName, AcceptMode mode,
                          const QStringList& filters, const QString& defaultSuffix);

    /// Asks before an existing file is replaced, and offers `name` in the name box until a use
    /// is confirmed: for the export dialogs, whose title says what they export.
    void AskBeforeReplacing(const QString& title, const QString& name);

    /// Runs the dialog modally: the full path the user confirmed, as the dialog returns it,
    /// or an empty string when the user cancelled.
    QString ConfirmedPath();

    /// The path the last confirmed use gave (as ConfirmedPath() returned it).
    const QString& ChosenPath() const { return chosenPath_; }
    /// The path and filter entry of the last confirmed use (empty path: none yet).
    const QString& LastPath() const { return lastPath_; }
    const QString& LastFilter() const { return lastFilter_; }

    void setVisible(bool visible) override;
    void done(int result) override;

private:
    /// Lists every file when the filter entry in force is "*.*".
    void ApplyNameFilter();
    /// The confirmed path, with the default suffix taken off again when opening a file that
    /// exists without it.
    QString PathAsChosen() const;

    QString suggestedName_;
    QString chosenPath_;
    QString lastPath_;
    QString lastFilter_;
};

} // namespace velomat
