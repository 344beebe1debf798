/*
 * Joins NativeFile's file access to the encoding-aware INI editing. A read gives the empty text
 * when the file cannot be read whole. A write rebuilds the whole content and hands it to
 * ReplaceFileContent.
 */
#include "settings/IniFile.h"

#include "settings/IniEncoding.h"
#include "settings/NativeFile.h"

#include <optional>

namespace velomat {

std::string ReadIniFileValue(const QByteArray& path, std::string_view section,
                             std::string_view key) {
    const std::optional<std::string> content = ReadRegularFile(path, kMaxIniFileSize);
    return content ? ReadEncodedIniValue(*content, section, key) : std::string();
}

bool WriteIniFileValue(const QByteArray& path, std::string_view section, std::string_view key,
                       std::string_view value) {
    std::string content;
    // A missing file starts from empty content, so the write creates both section and key. An
    // existing file that cannot be read whole fails the write instead of losing its other
    // settings.
    if (PathExists(path)) {
        const std::optional<std::string> old = ReadRegularFile(path, kMaxIniFileSize);
        if (!old)
            return false;
        content = *old;
    }
    return ReplaceFileContent(path, WriteEncodedIniValue(content, section, key, value));
}

} // namespace velomat
