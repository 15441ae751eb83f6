/*
 * Exercises place_download and finish_download together through a fixture that holds the shared
 * ActiveDownloads list and fake views of the disk. request places a download under a fixed
 * download folder and treats every path in taken_ as occupied. finish ends a download, records in
 * opened_ each file the open callback receives, and reports a package type for paths in packages_
 * and a PDF type for all others. The tests show that finish acts only on ids that placement
 * recorded. They also show that poisoning the list stops opening but not placing.
 */
#include "lib/shell_rules/downloads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "parsed_url.h"
#include "poison.h"

namespace vqn_app_lib::shell_rules {
namespace {

using Paths = std::vector<std::filesystem::path>;

const std::filesystem::path download_folder = "/home/user/Downloads";

class DownloadsTest : public ::testing::Test {
 protected:
  std::optional<std::filesystem::path> request(host::DownloadId id, std::string_view url,
                                               const std::filesystem::path& proposed = "") {
    // Only the file name of the proposed path is used, as the first test shows. The taken check is
    // a linear search of taken_, and names of downloads still running in downloads_ also count as
    // taken.
    return place_download(download_folder, proposed, parsed(url), "vQN-Download", id, downloads_,
                          [this](const std::filesystem::path& path) {
                            return std::find(taken_.begin(), taken_.end(), path) != taken_.end();
                          });
  }

  void finish(host::DownloadId id, bool success) {
    finish_download(
        downloads_, id, success,
        [this](const std::filesystem::path& file) { opened_.push_back(file); },
        [this](const std::filesystem::path& file) {
          const bool package =
              std::find(packages_.begin(), packages_.end(), file) != packages_.end();
          // Every file is reported as regular with exactly one guessed type, so whether it opens
          // depends only on that type: a Debian package is not merely viewed and is not opened.
          return host::FileKind{
              .regular = true,
              .types = {{package ? "application/vnd.debian.binary-package" : "application/pdf"}}};
        });
  }

  // Shared by request and finish, and the target of poison() in the last test.
  ActiveDownloads downloads_;
  Paths taken_;
  Paths packages_;
  Paths opened_;
};

TEST_F(DownloadsTest, GoesToTheDownloadsFolderWhateverFolderWasProposed) {
  EXPECT_EQ(request(1, "https://a.example/file", "/tmp/elsewhere/report.pdf"),
            download_folder / "report.pdf");
}

TEST_F(DownloadsTest, WithoutDownloadsFolderIsCancelledAndNotRecorded) {
  // With no downloads folder there is nowhere to put the file, so the result is nullopt, id 1 is
  // never entered, and finishing it later opens nothing.
  const auto destination =
      place_download(std::nullopt, "", parsed("https://a.example/r.pdf"), "vQN-Download", 1,
                     downloads_, [](const auto&) { return false; });
  EXPECT_EQ(destination, std::nullopt);
  finish(1, true);
  EXPECT_EQ(opened_, Paths{});
}

TEST_F(DownloadsTest, CompletedDownloadOpensItsChosenFileOnce) {
  // r.pdf is taken on disk, so placement picks "r (2).pdf". The second finish no longer finds id
  // 1, so the file is opened exactly once.
  taken_ = {download_folder / "r.pdf"};
  request(1, "https://a.example/r.pdf");
  finish(1, true);
  finish(1, true);
  EXPECT_EQ(opened_, Paths{download_folder / "r (2).pdf"});
}

TEST_F(DownloadsTest, FailedDownloadIsForgottenWithoutOpening) {
  // A failed download is dropped on its first finish, so the later success report for the same id
  // is ignored.
  request(1, "https://a.example/r.pdf");
  finish(1, false);
  finish(1, true);
  EXPECT_EQ(opened_, Paths{});
}

TEST_F(DownloadsTest, FileThatIsNotOnlyViewedIsForgottenWithoutOpening) {
  // update.deb is placed but is forgotten at finish without opening because it is a package, while
  // r.pdf opens. Both entries then leave the list.
  packages_ = {download_folder / "update.deb"};
  request(1, "https://a.example/update.deb");
  request(2, "https://a.example/r.pdf");
  finish(1, true);
  finish(2, true);
  EXPECT_EQ(opened_, Paths{download_folder / "r.pdf"});
  EXPECT_TRUE(downloads_.lock()->empty());
}

// Two downloads of one address each open their own file, whichever ends first.
TEST_F(DownloadsTest, DownloadsOfOneAddressAreToldApartByTheDownload) {
  // Ids 1 and 3 share one address but propose different names. Finishing 3 before 1 yields
  // second.pdf then first.pdf, so an entry is found by its id, not its address.
  request(1, "https://a.example/r.pdf", "first.pdf");
  request(2, "https://a.example/other.pdf");
  request(3, "https://a.example/r.pdf", "second.pdf");
  finish(3, true);
  finish(1, true);
  EXPECT_EQ(opened_, (Paths{download_folder / "second.pdf", download_folder / "first.pdf"}));
}

// The web view may create a file only after both have been asked for.
TEST_F(DownloadsTest, NameOfARunningDownloadIsTakenUntilItEnds) {
  // The first request reserves r.pdf although nothing exists on disk, so the second gets "r
  // (2).pdf". After the first fails its name is free again, and id 3 receives r.pdf.
  EXPECT_EQ(request(1, "https://a.example/r.pdf"), download_folder / "r.pdf");
  EXPECT_EQ(request(2, "https://a.example/r.pdf"), download_folder / "r (2).pdf");
  finish(1, false);
  EXPECT_EQ(request(3, "https://a.example/r.pdf"), download_folder / "r.pdf");
}

TEST_F(DownloadsTest, PoisonedListStillPlacesButNeverOpens) {
  request(1, "https://a.example/early.pdf");
  // After poisoning, id 2 still gets a path, but the list keeps only the entry made before.
  // Neither finish opens anything, not even that earlier entry.
  poison(downloads_);
  EXPECT_EQ(request(2, "https://a.example/r.pdf"), download_folder / "r.pdf");
  EXPECT_EQ(downloads_.lock()->size(), 1U);
  finish(2, true);
  finish(1, true);
  EXPECT_EQ(opened_, Paths{});
}

}  // namespace
}  // namespace vqn_app_lib::shell_rules
