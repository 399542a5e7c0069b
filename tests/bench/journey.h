#pragma once

#include <optional>

namespace Bench {

/// The peak resident memory, in MiB, of a fresh process that plays every scene in turn for a second, drawing each
/// frame. Nothing if a scene failed.
std::optional<double> MeasureJourneyMib();

}  // namespace Bench
