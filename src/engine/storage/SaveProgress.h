#pragma once

#include <cstdint>

/// How far the frames' saved changes have got: a copy kept elsewhere can wait for what it copies to be safe on this
/// device first. Both counts are 0 while no save folder is open.
namespace SaveProgress {

/// The frames' batches of changes handed to the disk so far.
std::uint64_t SubmittedBatches();
/// How many of the first of them the disk holds.
std::uint64_t DurableBatches();

} // namespace SaveProgress
