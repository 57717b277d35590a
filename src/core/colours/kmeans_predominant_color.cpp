/*
 * Reduces a picture to a few average colours. Compute keeps the opaque pixels, turns each into a
 * row of red, green, blue and scaled position, and hands the rows to Cluster. Cluster normalises
 * the columns, then alternates UpdateMeans and UpdateClustering on one shared clustering until
 * either reports that it cannot go on. Compute then averages the original colours, not the
 * normalised ones, within each cluster.
 */
#include "core/colours/kmeans_predominant_color.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/random.hpp"

namespace Mirrowen::Core {

using Engine::Color;

// Being a product, it is zero whenever the place or the colour is equal. Pixels 3 columns and 4
// rows apart whose red differs by 0.5 give 5 × 0.5 = 2.5. Alpha does not count.
double KMeansPredominantColor::ProcessData::Distance(const ProcessData& o) const {
    const long long dx = x - o.x, dy = y - o.y;
    const double dr = color.r - o.color.r, dg = color.g - o.color.g, db = color.b - o.color.b;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy)) * std::sqrt(dr * dr + dg * dg + db * db);
}

namespace {
using Rows = std::vector<std::vector<double>>;

// Counts the rows first and gives up with the means untouched when a cluster is empty, since its
// mean would be a division by zero.
bool UpdateMeans(const Rows& data, const std::vector<int>& clustering, Rows& means) {
    const std::size_t k = means.size();
    std::vector<int> counts(k, 0);
    for (int c : clustering)
        ++counts[static_cast<std::size_t>(c)];
    if (std::find(counts.begin(), counts.end(), 0) != counts.end())
        return false;
    for (auto& m : means)
        std::fill(m.begin(), m.end(), 0.0);
    for (std::size_t i = 0; i < data.size(); ++i)
        for (std::size_t j = 0; j < data[i].size(); ++j)
            means[static_cast<std::size_t>(clustering[i])][j] += data[i][j];
    for (std::size_t c = 0; c < k; ++c)
        for (double& v : means[c])
            v /= counts[c];
    return true;
}

// Moves each row to its nearest mean, working on a copy so that a refused result leaves the
// clustering as it was. On equal distances the lower cluster index wins.
bool UpdateClustering(const Rows& data, std::vector<int>& clustering, const Rows& means) {
    const std::size_t k = means.size();
    std::vector<int> next = clustering;
    bool changed = false;
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::size_t best = 0;
        double bestDistance = 0;
        for (std::size_t c = 0; c < k; ++c) {
            double sum = 0;
            for (std::size_t j = 0; j < data[i].size(); ++j)
                sum += (data[i][j] - means[c][j]) * (data[i][j] - means[c][j]);
            const double d = std::sqrt(sum);
            if (c == 0 || d < bestDistance) {
                best = c;
                bestDistance = d;
            }
        }
        if (static_cast<int>(best) != next[i]) {
            changed = true;
            next[i] = static_cast<int>(best);
        }
    }
    if (!changed)
        return false;
    // An assignment that would empty a cluster is dropped and ends the run. Compute relies on
    // this: it divides by each cluster's size.
    std::vector<int> counts(k, 0);
    for (int c : next)
        ++counts[static_cast<std::size_t>(c)];
    if (std::find(counts.begin(), counts.end(), 0) != counts.end())
        return false;
    clustering = std::move(next);
    return true;
}
} // namespace

std::vector<int> KMeansPredominantColor::Cluster(const Rows& rows, int numClusters) {
    const std::size_t n = rows.size();
    Rows data = rows;
    if (n > 0) {
        for (std::size_t j = 0; j < data[0].size(); ++j) {
            double sum = 0;
            for (const auto& r : data)
                sum += r[j];
            const double mean = sum / static_cast<double>(n);
            double variance = 0;
            for (const auto& r : data)
                variance += (r[j] - mean) * (r[j] - mean);
            variance /= static_cast<double>(n);
            // Dividing by the variance, not by its root, gives a narrow column more weight: values
            // 0 and 0.5 have variance 0.0625 and become -4 and 4, while 0 and 1 have variance 0.25
            // and become only -2 and 2.
            for (auto& r : data)
                r[j] = (r[j] - mean) / variance;
        }
    }
    std::vector<int> clustering(n);
    Engine::Random random(0);
    // The first numClusters rows get one cluster each, so none starts empty when there are enough
    // rows. With 3 clusters, rows 0 to 2 get 0, 1 and 2, and the rest are drawn from a generator
    // with a fixed seed.
    for (std::size_t i = 0; i < n; ++i)
        clustering[i] = static_cast<int>(i) < numClusters ? static_cast<int>(i) : random.Range(0, numClusters);
    Rows means(static_cast<std::size_t>(numClusters), std::vector<double>(n ? data[0].size() : 0, 0.0));
    // The cap grows with the number of rows and bounds a run that does not settle. Without rows
    // the loop is skipped and the result is empty.
    for (std::size_t iteration = 0; iteration < 10 * n; ++iteration) {
        if (!UpdateMeans(data, clustering, means) || !UpdateClustering(data, clustering, means))
            break;
    }
    return clustering;
}

std::vector<Color> KMeansPredominantColor::Compute(const std::vector<Color>& pixels, int width, int height,
                                                   int numClusters) {
    std::vector<ProcessData> kept;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            // Column 1 of row 2 in a picture 4 wide is index 9. A list shorter than width × height
            // throws here. Pixels are visited column by column, so the first clusters are seeded
            // from the leftmost opaque ones.
            const Color& c =
                pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
            if (c.a > 0.5f)
                kept.push_back({x, y, c});
        }
    std::vector<Color> result;
    if (numClusters <= 0)
        return result;
    // Past this point there is at least one row for each cluster, which the seeding in Cluster
    // needs.
    if (static_cast<int>(kept.size()) < numClusters) {
        // Too few pixels to cluster: each found colour stands for itself, repeated to fill the count.
        for (int i = 0; i < numClusters; ++i)
            result.push_back(kept.empty() ? Color{0, 0, 0, 0}
                                          : Color{kept[static_cast<std::size_t>(i) % kept.size()].color.r,
                                                  kept[static_cast<std::size_t>(i) % kept.size()].color.g,
                                                  kept[static_cast<std::size_t>(i) % kept.size()].color.b, 1});
        return result;
    }
    Rows rows;
    rows.reserve(kept.size());
    for (const ProcessData& p : kept)
        rows.push_back(
            {p.color.r, p.color.g, p.color.b, static_cast<double>(p.x) / width, static_cast<double>(p.y) / height});
    const std::vector<int> clustering = Cluster(rows, numClusters);
    // The clusters point into kept, which must not grow from here on.
    std::vector<std::vector<const ProcessData*>> clusters(static_cast<std::size_t>(numClusters));
    for (std::size_t i = 0; i < kept.size(); ++i)
        clusters[static_cast<std::size_t>(clustering[i])].push_back(&kept[i]);
    std::stable_sort(clusters.begin(), clusters.end(),
                     [](const auto& a, const auto& b) { return a.size() < b.size(); });
    for (const auto& cluster : clusters) {
        float r = 0, g = 0, b = 0;
        for (const ProcessData* p : cluster) {
            r += p->color.r;
            g += p->color.g;
            b += p->color.b;
        }
        const float count = static_cast<float>(cluster.size());
        result.push_back({r / count, g / count, b / count, 1});
    }
    return result;
}

} // namespace Mirrowen::Core
