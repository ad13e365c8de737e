#pragma once

#include <cstddef>
#include <vector>

/** Up to ten hours of short-term loudness, one value a second, and its spread. Audio thread only. */
class LoudnessRangeHistory
{
public:
    void prepare();
    void clear() noexcept;
    void add (double shortTermLufs) noexcept;

    /** In LU, from the 10th to the 95th percentile of what passes the gates. */
    float computeLoudnessRange() const noexcept;

private:
    static constexpr size_t capacity = 36000;

    // Kept in order as it grows: sorting it all once a second would make that block a slow one.
    std::vector<double> audibleLufs;
    double audiblePowerSum = 0.0;
    size_t numAdded = 0;
};
