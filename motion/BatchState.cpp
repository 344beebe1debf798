#include "motion/BatchState.h"

#include "motion/Errors.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace velomat {

Series Series::Create(std::size_t n) {
    // Refuse sizes whose byte count would not fit instead of letting it wrap.
    if (n > static_cast<std::size_t>(PTRDIFF_MAX) / sizeof(double)) {
        throw OutOfMemoryError();
    }
    Series series;
    try {
        // Default-initialised (new double[n], no "()"): no page of a huge series is touched
        // here. Not make_unique_for_overwrite, which some standard libraries still lack.
        series.data_.reset(new double[n]);
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryError();
    }
    series.size_ = n;
    return series;
}

void Series::Release() {
    data_.reset();
    size_ = 0;
}

} // namespace velomat
