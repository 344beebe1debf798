#include "settings/Uinidatas.h"

#include "motion/Errors.h"
#include "settings/ExecutablePath.h"
#include "settings/IniFile.h"
#include "settings/IniValue.h"
#include "settings/PathBytes.h"
#include "settings/SettingsPath.h"

#include <optional>

namespace velomat {
namespace {
constexpr std::string_view kSection = "Setting";
constexpr std::string_view kKey = "bChinese";

Exception WriteError(const QByteArray& path) {
    return Exception("Unable to write to " + PathForDisplay(path).toStdString());
}
} // namespace

TIniDatas::TIniDatas() {
    SetDefaults();
    MakeIniFileName();
    Load();
}

TIniDatas::~TIniDatas() {
    // The settings are written while the main window is torn down: nothing may escape from
    // here, whatever fails. A failed write goes to the reporter once; the run ends anyway.
    try {
        try {
            Save();
        } catch (const Exception& error) {
            if (OnSaveFailure)
                OnSaveFailure(error);
        } catch (...) {
            if (OnSaveFailure)
                OnSaveFailure(WriteError(FileName));
        }
    } catch (...) {
        // The reporter itself failed: there is no one left to tell.
    }
}

void TIniDatas::SetDefaults() {
    FileName.clear();
    bChinese = true;
}

void TIniDatas::MakeIniFileName() {
    FileName = SettingsPathFor(ExecutablePathBytes());
}

void TIniDatas::Load() {
    // Anything that does not convert (also a missing file, section or key) means Chinese.
    const std::optional<std::int32_t> value =
        ConvertIniInteger(ReadIniFileValue(FileName, kSection, kKey));
    bChinese = !value || *value != 0;
}

void TIniDatas::Save() {
    if (!WriteIniFileValue(FileName, kSection, kKey, bChinese ? "1" : "0"))
        throw WriteError(FileName);
}

} // namespace velomat
