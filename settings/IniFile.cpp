#include "settings/IniFile.h"

#include "settings/IniText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace velomat {
namespace {

// The whole content of an existing regular file, or nothing when it cannot be read whole.
// A FIFO or device is not opened at all: opening a FIFO would block the program.
std::optional<std::string> ReadWhole(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxIniFileSize)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte beyond the limit, in case the file grew since its size was taken.
    const QByteArray bytes = file.read(kMaxIniFileSize + 1);
    if (bytes.size() > kMaxIniFileSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

} // namespace

std::string ReadIniFileValue(const QString& path, std::string_view section, std::string_view key) {
    const std::optional<std::string> content = ReadWhole(path);
    return content ? ReadIniValue(*content, section, key) : std::string();
}

bool WriteIniFileValue(const QString& path, std::string_view section, std::string_view key,
                       std::string_view value) {
    std::string content;
    if (QFileInfo::exists(path)) {
        const std::optional<std::string> old = ReadWhole(path);
        if (!old)
            return false;
        content = *old;
    }
    const std::string updated = WriteIniValue(content, section, key, value);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(updated.size());
    if (file.write(updated.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace velomat
