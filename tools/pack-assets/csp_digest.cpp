/*
 * Hashes script with GLib's SHA-256 checksum and wraps the Base64 digest in quotes as a policy
 * source; the unique_ptr deleters free the GLib objects.
 */
#include "pack-assets/csp_digest.h"

#include <glib.h>

#include <array>
#include <memory>

namespace tools {

std::string csp_digest(std::span<const std::uint8_t> script) {
  std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                  g_checksum_free);
  g_checksum_update(checksum.get(), script.data(), static_cast<gssize>(script.size()));
  constexpr std::size_t sha256_size = 32;
  std::array<guint8, sha256_size> digest{};
  // length starts as the buffer size, and GLib writes back the digest's actual length (32 bytes)
  // for the Base64 step.
  gsize length = digest.size();
  g_checksum_get_digest(checksum.get(), digest.data(), &length);
  std::unique_ptr<gchar, decltype(&g_free)> base64(g_base64_encode(digest.data(), length), g_free);
  return "'sha256-" + std::string(base64.get()) + "'";
}

}  // namespace tools
