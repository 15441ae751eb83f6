#include "lib/downloads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "parsed_url.h"
#include "poison.h"

namespace vqn_app_lib {
namespace {

using Paths = std::vector<std::filesystem::path>;

const std::filesystem::path kFolder = "/home/user/Downloads";

class DownloadsTest : public ::testing::Test {
 protected:
  std::optional<std::filesystem::path> request(std::string_view url,
                                               const std::filesystem::path& proposed = "") {
    return place_download(kFolder, proposed, parsed(url), downloads_,
                          [this](const std::filesystem::path& path) {
                            return std::find(taken_.begin(), taken_.end(), path) != taken_.end();
                          });
  }

  void finish(std::string_view url, bool success) {
    finish_download(downloads_, parsed(url), success,
                    [this](const std::filesystem::path& file) { opened_.push_back(file); });
  }

  ActiveDownloads downloads_;
  Paths taken_;
  Paths opened_;
};

TEST_F(DownloadsTest, GoesToTheDownloadsFolderWhateverFolderWasProposed) {
  EXPECT_EQ(request("https://a.example/file", "/tmp/elsewhere/report.pdf"), kFolder / "report.pdf");
}

TEST_F(DownloadsTest, WithoutDownloadsFolderIsCancelledAndNotRecorded) {
  const auto destination = place_download(std::nullopt, "", parsed("https://a.example/r.pdf"),
                                          downloads_, [](const auto&) { return false; });
  EXPECT_EQ(destination, std::nullopt);
  finish("https://a.example/r.pdf", true);
  EXPECT_EQ(opened_, Paths{});
}

TEST_F(DownloadsTest, CompletedDownloadOpensItsChosenFileOnce) {
  taken_ = {kFolder / "r.pdf"};
  request("https://a.example/r.pdf");
  finish("https://a.example/r.pdf", true);
  finish("https://a.example/r.pdf", true);
  EXPECT_EQ(opened_, Paths{kFolder / "r (2).pdf"});
}

TEST_F(DownloadsTest, FailedDownloadIsForgottenWithoutOpening) {
  request("https://a.example/r.pdf");
  finish("https://a.example/r.pdf", false);
  finish("https://a.example/r.pdf", true);
  EXPECT_EQ(opened_, Paths{});
}

TEST_F(DownloadsTest, SameUrlTwiceMatchesTheEarliestRecordFirst) {
  request("https://a.example/r.pdf", "first.pdf");
  request("https://a.example/other.pdf");
  request("https://a.example/r.pdf", "second.pdf");
  finish("https://a.example/r.pdf", true);
  finish("https://a.example/r.pdf", true);
  EXPECT_EQ(opened_, (Paths{kFolder / "first.pdf", kFolder / "second.pdf"}));
}

TEST_F(DownloadsTest, PoisonedListStillPlacesButNeverOpens) {
  request("https://a.example/early.pdf");
  poison(downloads_);
  EXPECT_EQ(request("https://a.example/r.pdf"), kFolder / "r.pdf");
  EXPECT_EQ(downloads_.lock()->size(), 1U);
  finish("https://a.example/r.pdf", true);
  finish("https://a.example/early.pdf", true);
  EXPECT_EQ(opened_, Paths{});
}

}  // namespace
}  // namespace vqn_app_lib
