#pragma once
// The settings object: the language flag, read from the settings file beside the executable
// when constructed and written back when destroyed.

#include <QByteArray>
#include <functional>

namespace velomat {

class Exception;

class TIniDatas {
public:
    /// Full path of the settings file, as the file system names it (PathBytes.h): a folder
    /// name in any encoding is kept exactly.
    QByteArray FileName;
    bool bChinese = true; ///< true: Chinese captions; false: English

    /// SetDefaults, MakeIniFileName, Load.
    TIniDatas();
    /// Save. A failed write never escapes: it goes to the save-failure reporter.
    ~TIniDatas();
    TIniDatas(const TIniDatas&) = delete;
    TIniDatas& operator=(const TIniDatas&) = delete;

    /// FileName empty, bChinese true.
    void SetDefaults();
    /// FileName = the executable's path with its extension replaced by ".ini" (SettingsPath.h).
    void MakeIniFileName();
    /// bChinese from key "bChinese" of section "Setting" (IniValue.h): false exactly when the
    /// value converts to 0. A missing or unreadable file or a value that does not convert
    /// gives true, silently.
    void Load();
    /// Stores "1" (bChinese) or "0" there, creating the file or section when missing and
    /// keeping the rest of the file. The file is replaced only by a completely written one.
    /// Throws Exception "Unable to write to <FileName>" (the path shown as PathForDisplay
    /// makes it) when it cannot be written; the file then keeps its former content.
    void Save();

    /// Who hears of a failed save in the destructor (the main window passes ErrorBox).
    std::function<void(const Exception&)> OnSaveFailure;
};

} // namespace velomat
