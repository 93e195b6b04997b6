// Sorted-vector set operations over overlapping shape pairs.
#include "platform/physics/OverlapSet.h"

#include <algorithm>
#include <iterator>

namespace Engine {
// Keeps the recorded pairs sorted through each change, because the set differences, the merge and
// the binary search here all rely on that order.
void OverlapSet::ApplyRefresh(const std::vector<ShapePair>& found, std::vector<ShapePair>& ended,
                              std::vector<ShapePair>& begun) {
    std::set_difference(_touched.begin(), _touched.end(), found.begin(), found.end(), std::back_inserter(ended));
    std::set_difference(found.begin(), found.end(), _touched.begin(), _touched.end(), std::back_inserter(begun));
    _pairs.clear();
    // No pair is in both lists: a found pair involves a refreshed shape, a kept one does not.
    std::merge(_kept.begin(), _kept.end(), found.begin(), found.end(), std::back_inserter(_pairs));
}

void OverlapSet::RemoveShape(ShapeId shape, std::vector<ShapePair>& removed) {
    auto involves = [shape](const ShapePair& pair) { return pair.Involves(shape); };
    std::copy_if(_pairs.begin(), _pairs.end(), std::back_inserter(removed), involves);
    // Erasing keeps the remaining pairs in order, so Contains still works.
    std::erase_if(_pairs, involves);
}

bool OverlapSet::Contains(ShapePair pair) const { return std::binary_search(_pairs.begin(), _pairs.end(), pair); }

}  // namespace Engine
