#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace velomat {

QtTranslations::QtTranslations(const QLocale& locale) {
    // "qt" is the catalogue of all of Qt's modules; the locale's UI languages are tried in
    // order (zh_CN, then zh, ...).
    installed_ = translator_.load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&translator_);
}

QtTranslations::~QtTranslations() {
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

} // namespace velomat
