/*
 * Keeps the table of rows that the registration macros fill before main, and the trial flag.
 */
#include "support/Comparison.h"

namespace Vesk::Benchmarks {
namespace {

bool trial = false;

} // namespace

std::vector<Comparison>& Comparison::All() {
    // Made on first use, so that static initialisers in other files can add rows in whatever order
    // they run.
    static std::vector<Comparison> all;
    return all;
}

bool Comparison::Add(Comparison comparison) {
    All().push_back(std::move(comparison));
    return true;
}

bool Comparison::IsTrial() {
    return trial;
}

void Comparison::BeginTrial() {
    trial = true;
}

} // namespace Vesk::Benchmarks
