#include "motion/BatchState.h"
// TODO(stub): replaced by the real series.
namespace velomat {
Series Series::Create(std::size_t) { return {}; }
void Series::Release() {
    data_.reset();
    size_ = 0;
}
} // namespace velomat
