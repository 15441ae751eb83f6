/*
 * Tests the single-slot PendingLink. Storing overwrites any link not yet taken, and taking empties
 * the slot. Once the lock is poisoned, both storing and taking do nothing.
 */
#include "lib/shell_rules/pending_link.h"

#include <gtest/gtest.h>

#include "poison.h"

namespace vqn_app_lib::shell_rules {
namespace {

TEST(PendingLink, IsTakenOnce) {
  PendingLink pending;
  store_pending_link(pending, "switch");
  EXPECT_EQ(take_pending_link(pending), "switch");
  EXPECT_EQ(take_pending_link(pending), std::nullopt);
}

TEST(PendingLink, NewerLinkReplacesOneNotTakenYet) {
  PendingLink pending;
  store_pending_link(pending, "pair?code=1");
  store_pending_link(pending, "switch");
  EXPECT_EQ(take_pending_link(pending), "switch");
}

TEST(PendingLink, PoisonedLockNeitherStoresNorGivesUpItsLink) {
  PendingLink pending;
  store_pending_link(pending, "pair?code=1");
  poison(pending);

  store_pending_link(pending, "switch");
  EXPECT_EQ(take_pending_link(pending), std::nullopt);
  // Reading through lock() shows the older link is still held, so the poisoned take returned
  // nullopt without clearing the slot.
  EXPECT_EQ(*pending.lock(), "pair?code=1");
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
