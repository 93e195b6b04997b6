// What every advertisement request carries: the account-wide request configuration (set once
// at start-up, applied to every later request) and the per-request options. The game asks for
// advertisements suitable for children and rated for general audiences.
#pragma once

namespace Engine {

// Highest content rating an advertisement may have.
enum class MaxAdContentRating { Unspecified = 0, G = 1, PG = 2, T = 3, MA = 4 };

struct RequestConfiguration {
    bool tagForChildDirectedTreatment = false;
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
};

// One load request. The game sends only empty ones: no keywords, no extras.
struct AdRequest {};

}  // namespace Engine
