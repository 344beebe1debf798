#pragma once
// The progress window of a long load of a result file.
//
// Loading a file of millions of lines takes seconds. The window ("装入Load") appears when a
// load is going to take longer than kShowAfterMs, modal over the whole program, with the
// file's name, a bar and BtnCancel ("取消Cancel"). Cancelling calls the load off: the result
// area keeps what it had, nothing is lost. A quicker load never shows it.

#include "results/WorkProgress.h"

#include <QProgressDialog>

namespace velomat {

class TFrmLoadProgress : public QProgressDialog {
    Q_OBJECT
public:
    /// Time a load may take without the window appearing.
    static constexpr int kShowAfterMs = 1000;

    /// The window for loading `path`, above `owner`; hidden until the load takes long.
    TFrmLoadProgress(const QString& path, QWidget* owner);

    /// What ResultArea::LoadArea reports to: shows how far the load got and answers whether
    /// to go on (false once BtnCancel was pressed).
    WorkProgress Reporter();
};

} // namespace velomat
