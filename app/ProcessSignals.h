#pragma once
// Signals the program sets aside for the whole run.

namespace velomat {

/// Under a file-size limit (ulimit -f), a write past the limit raises SIGXFSZ, which ends
/// the process and loses everything not saved. Ignored, the write fails with EFBIG instead
/// and the save reports "Failed to Save Stream" like any other failed write.
void IgnoreFileSizeSignal();

} // namespace velomat
