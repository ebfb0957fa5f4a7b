#pragma once

#include "platform/navigation/PathRequest.h"
#include "platform/scene/Component.h"

#include <string_view>

namespace Vesk {

// The forms in which a path's data is valid, as bits. A strict form follows the nodes one by one.
using PathForms = std::uint32_t;

namespace PathForm {
constexpr PathForms kNone = 0;
constexpr PathForms kNodes = 1;
constexpr PathForms kStrictNodes = 2;
constexpr PathForms kPoints = 4;
constexpr PathForms kStrictPoints = 8;
constexpr PathForms kAll = ~PathForms{0};
} // namespace PathForm

// Brings the path from the forms it has into one that is wanted, and returns that; none if it
// can't.
PathForms ConvertPath(PathRequest& path, PathForms available, PathForms wanted);

// A post-processing step. Steps run inside the request's callback, highest priority first, and
// leave a failed request alone.
class PathStep {
public:
    virtual ~PathStep() = default;

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    virtual std::string_view StepName() const = 0;
    virtual PathForms Input() const = 0;
    virtual PathForms Output() const = 0;
    virtual void PreProcess(PathRequest&) {}
    virtual void Apply(PathRequest& path, PathForms form) = 0;

private:
    int _priority = 0;
};

// Moves the path's ends to the points of their nodes that are closest to what was asked for.
class SnapEndsStep : public PathStep {
public:
    std::string_view StepName() const override { return "SnapEndsStep"; }
    PathForms Input() const override { return PathForm::kPoints | PathForm::kStrictPoints; }
    PathForms Output() const override { return Input(); }
    void Apply(PathRequest& path, PathForms form) override;
};

// Pulls the path taut between its ends, so that it bends only round corners.
class FunnelStep : public Component, public PathStep {
public:
    std::string_view StepName() const override { return "FunnelStep"; }
    PathForms Input() const override { return PathForm::kStrictPoints; }
    PathForms Output() const override { return PathForm::kPoints; }
    void Apply(PathRequest& path, PathForms form) override;
};

} // namespace Vesk
