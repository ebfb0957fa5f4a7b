/*
 * Connects libFuzzer's entry points to the one target that VESK_FUZZ_TARGET names. Targets
 * register themselves while statics are initialised. LLVMFuzzerInitialize then picks one before
 * any input runs, and the run and mutate hooks rely on that choice.
 */
#include "FuzzTarget.h"

#include "platform/base/Log.h"

#include <cstdint>
#include <cstdlib>
#include <map>

namespace Vesk::Fuzzing {
namespace {

const FuzzTarget* chosen = nullptr;

// A local static, since targets in other files may register before this file's own statics are set
// up.
std::map<std::string_view, const FuzzTarget*>& Targets() {
    static std::map<std::string_view, const FuzzTarget*> targets;
    return targets;
}

} // namespace

FuzzTarget::FuzzTarget(std::string_view name, void (*run)(std::string_view), Mutator mutate)
    : run(run), mutate(mutate) {
    Targets()[name] = this;
}

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("VESK_FUZZ_TARGET");
    if (name == nullptr || !Targets().contains(name)) {
        fmt::print(stderr, "VESK_FUZZ_TARGET must be one of:\n");
        for (const auto& [known, target] : Targets()) {
            fmt::print(stderr, "  {}\n", known);
        }
        std::exit(EXIT_FAILURE);
    }
    chosen = Targets()[name];
    if (std::getenv("VESK_FUZZ_LOG") == nullptr) {
        Log::Redirect([](Log::Level, std::string_view) {});
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    chosen->run({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    const auto changed = chosen->mutate ? chosen->mutate({data, size}, seed) : std::nullopt;
    // A result longer than maxSize would not fit in data, so libFuzzer's own mutator takes over,
    // as it does when there is no result.
    if (changed && changed->size() <= maxSize) {
        return changed->copy(data, maxSize);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

} // namespace Vesk::Fuzzing
