#pragma once
// The settings object: the language flag, read from the settings file beside the executable
// when constructed and written back when destroyed.

#include <QString>
#include <functional>

namespace velomat {

class Exception;

class TIniDatas {
public:
    QString FileName;     ///< full path of the settings file
    bool bChinese = true; ///< true: Chinese captions; false: English

    /// SetDefaults, MakeIniFileName, Load.
    TIniDatas();
    /// Save. A failed write never escapes: it goes to the save-failure reporter.
    ~TIniDatas();
    TIniDatas(const TIniDatas&) = delete;
    TIniDatas& operator=(const TIniDatas&) = delete;

    void SetDefaults();
    void MakeIniFileName();
    void Load();
    /// Throws Exception "Unable to write to <FileName>" when the file cannot be written.
    void Save();

    /// Who hears of a failed save in the destructor (the main window passes ErrorBox).
    std::function<void(const Exception&)> OnSaveFailure;
};

} // namespace velomat
