#pragma once

// The random draws of the word pick, behind a seam so a test can choose them; the
// production class is in the application's platform layer.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A real number drawn uniformly from [0, 1).
    virtual double next() = 0;
};
