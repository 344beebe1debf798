#include "motion/Batch.h"
// TODO(stub): replaced by the real batch computation.
namespace velomat {
std::int32_t ComputeStepCount(const MotionRecord&) { return 0; }
void RecreateSeries(BatchState&, std::int32_t) {}
bool ComputeRow(const MotionRecord&, BatchState&, std::int32_t) { return false; }
void AppendBatchLine(std::string&, std::int32_t, double, double, double) {}
} // namespace velomat
