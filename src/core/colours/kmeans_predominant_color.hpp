// The dominant colours of a picture: k-means clustering of its opaque pixels (alpha above 0.5) by colour and place.
#pragma once

#include <vector>

#include "engine/math/vec.hpp"

namespace Mirrowen::Core {

class KMeansPredominantColor {
public:
    struct ProcessData {
        int x = 0, y = 0; // pixel column and row
        Engine::Color color;
        // The pixel distance times the colour distance.
        double Distance(const ProcessData& other) const;
    };

    // pixels are row by row from the bottom, width × height of them. The result holds numClusters opaque colours,
    // the largest cluster last. With fewer opaque pixels than clusters, the colours found repeat (transparent black
    // when there are none).
    static std::vector<Engine::Color> Compute(const std::vector<Engine::Color>& pixels, int width, int height,
                                              int numClusters);
    // One cluster index per row. Columns are normalised by their population variance, as the palette was tuned
    // with; a constant column becomes NaN and then plays no part.
    static std::vector<int> Cluster(const std::vector<std::vector<double>>& rows, int numClusters);
};

} // namespace Mirrowen::Core
