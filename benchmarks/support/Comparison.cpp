#include "support/Comparison.h"

namespace Vesk::Benchmarks {

std::vector<Comparison>& Comparison::All() {
    static std::vector<Comparison> all;
    return all;
}

bool Comparison::Add(Comparison comparison) {
    All().push_back(std::move(comparison));
    return true;
}

} // namespace Vesk::Benchmarks
