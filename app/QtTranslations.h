#pragma once
// Qt's own texts (file dialogs, message-box buttons, the text areas' context menus) in the
// language of the desktop, as the desktop's own programs show them. This is independent of
// the program's Chinese/English switch, which changes the program's own captions only.

#include <QLocale>
#include <QTranslator>

namespace velomat {

/// Installs Qt's translations for `locale` (qt_<lang>.qm from Qt's translations folder) in
/// the application while it lives, and removes them again when it goes. A locale Qt has no
/// translations for leaves Qt's English texts.
class QtTranslations {
public:
    explicit QtTranslations(const QLocale& locale);
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    /// Whether translations were found and installed.
    bool Installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace velomat
