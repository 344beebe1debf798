#pragma once
// The state of the batch run: the row count and the three series of the current or last run.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace velomat {

/// An owned array of doubles, or absent. Elements start uninitialised: a huge series costs
/// memory only for the rows that are written.
class Series {
public:
    /// Allocates n elements; throws OutOfMemoryError when that is not possible.
    static Series Create(std::size_t n);

    bool Present() const { return data_ != nullptr; }
    std::size_t Size() const { return size_; }
    void Release();
    double& operator[](std::size_t i) { return data_[i]; }
    double operator[](std::size_t i) const { return data_[i]; }

private:
    std::unique_ptr<double[]> data_;
    std::size_t size_ = 0;
};

struct BatchState {
    std::int32_t StepCount = 0;
    Series VtSeries;
    Series TSeries;
    Series StSeries;
    bool StopRequested = false;
};

} // namespace velomat
