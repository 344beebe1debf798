#pragma once
// The state of the batch run: the row count and the three series of the current or last run.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace velomat {

/// An owned array of doubles, or absent. Elements start uninitialised: creating a series
/// reserves its memory without touching it, so a huge series costs memory only for the rows
/// that are written.
class Series {
public:
    /// A present series of n elements (n may be 0). Throws OutOfMemoryError ("Out of memory")
    /// when that memory cannot be had, including a size beyond what the machine can address.
    static Series Create(std::size_t n);

    bool Present() const { return data_ != nullptr; }
    /// 0 when absent.
    std::size_t Size() const { return size_; }
    /// True when the series is present and element i exists.
    bool Holds(std::size_t i) const { return data_ != nullptr && i < size_; }
    /// Frees the elements; the series is absent afterwards. Harmless when already absent.
    void Release();
    double& operator[](std::size_t i) { return data_[i]; }
    double operator[](std::size_t i) const { return data_[i]; }

private:
    std::unique_ptr<double[]> data_;
    std::size_t size_ = 0;
};

/// Row count, series and stop flag, in their order of declaration in the main window.
struct BatchState {
    /// Rows of the current or last run (N); each present series has N + 1 elements.
    std::int32_t StepCount = 0;
    Series VtSeries;
    Series TSeries;
    Series StSeries;
    bool StopRequested = false;
};

} // namespace velomat
