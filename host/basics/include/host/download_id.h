// The number that tells the downloads of the process apart.
#pragma once

#include <cstdint>

namespace host {

// Tells the downloads of the process apart, also two of one address.
using DownloadId = std::uint64_t;

}  // namespace host
