#pragma once

/// The trophy road's bar.
class ProgressRibbon {
public:
    /// The gain that it shows next.
    inline static int plusXP = 0;
};
