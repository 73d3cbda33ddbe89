#pragma once

#include <algorithm>
#include <cmath>

// The whole numbers a spin edit holds, and how a number given to it is
// taken: rounded, cropped to the nearer limit, and the minimum for a value
// that is not a number.
struct SpinRange
{
    int minimum;
    int maximum;

    constexpr int crop(long long value) const
    {
        return static_cast<int>(std::clamp<long long>(value, minimum, maximum));
    }
    int take(double value) const
    {
        if (std::isnan(value))
            return minimum;
        return crop(std::llround(std::clamp(value, double(minimum), double(maximum))));
    }
};
