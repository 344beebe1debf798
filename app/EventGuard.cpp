/*
 * Rethrows the handled exception to report it by type, and swallows failures of the report.
 */
#include "app/EventGuard.h"

#include "app/ErrorBox.h"

#include <exception>

namespace velomat {

void ReportCurrentError() noexcept {
    try {
        try {
            // With no exception being handled, this calls std::terminate.
            throw;
        } catch (const std::exception& error) {
            ErrorBox(error);
        } catch (...) {
            ErrorBox(QString());
        }
    } catch (...) {
    }
}

} // namespace velomat
