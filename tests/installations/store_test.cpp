/*
 * Checks Store, which keeps an Installations value in memory and rewrites the installations.json
 * file of a data folder whenever a change alters the data. Loading accepts the object and array
 * forms. It gives an empty store for files that are unreadable, over one mebibyte, or not regular
 * files, and writes nothing. Each change is applied to the file's current content, a failed write
 * stays pending and is retried with growing delays, and changes still unwritten at the end are
 * named. Other tests cover concurrent threads, file modes and links, and removing ended writers'
 * temporary files. StoreTestAccess reads the store's state_ directly.
 */
#include "installations/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "installations_printer.h"
#include "temp_folder.h"

namespace vqn_app_lib::installations {

// Declared outside the unnamed namespace, so its full name is
// vqn_app_lib::installations::StoreTestAccess.
struct StoreTestAccess {
  static void poison(Store& store) {
    try {
      // Held while the holder fails: that is what poisons the lock.
      const auto state = store.state_.lock();  // NOLINT(clang-analyzer-deadcode.DeadStores)
      throw std::runtime_error("holder failed");
    } catch (const std::runtime_error&) {
    }
  }
};

namespace {

namespace fs = std::filesystem;
using List = std::vector<std::string>;

const std::string one_entry_file =
    "{\n"
    "  \"list\": [\n"
    "    \"https://a.example\"\n"
    "  ],\n"
    "  \"last\": \"https://a.example\",\n"
    "  \"standard\": null\n"
    "}";

// The data folder sits two levels below the temporary root. Tests can therefore put a plain file
// where "data" or the folder itself belongs.
class StoreTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = temp_.path();
    folder_ = root_ / "data" / "de.morvanti.vqn";
    file_ = folder_ / "installations.json";
  }

  void write_file(const std::string& content) {
    fs::create_directories(folder_);
    std::ofstream(file_, std::ios::binary) << content;
  }
  static std::string read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
  }
  // Names are sorted so comparisons do not depend on the order the directory lists them in.
  std::vector<std::string> folder_entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder temp_;
  fs::path root_;
  fs::path folder_;
  fs::path file_;
};

TEST_F(StoreTest, FirstRememberCreatesTheFolderAndTheFile) {
  Store store = Store::load(folder_);
  EXPECT_EQ(store.path(), file_);
  EXPECT_EQ(store.snapshot(), Installations{});
  EXPECT_FALSE(fs::exists(folder_)) << "loading writes nothing";

  EXPECT_EQ(store.remember("https://A.example/").value(), "https://a.example");
  EXPECT_EQ(read(file_), one_entry_file);
  EXPECT_EQ(folder_entries(), (List{"installations.json"})) << "no temporary file stays behind";
}

TEST_F(StoreTest, WritesOnlyWhenTheDataChange) {
  write_file(R"({"list":["https://a.example","https://b.example/t"],"last":"https://a.example"})");
  Store store = Store::load(folder_);
  // The file is removed after loading, so any write would recreate it and fail the check after
  // each operation.
  fs::remove(file_);

  const std::function<void()> unchanged[] = {
      [&] { ASSERT_TRUE(store.remember("https://a.example/")); },
      [&] { ASSERT_TRUE(store.set_last("https://a.example")); },
      [&] {
        ASSERT_TRUE(
            store.learn_handover(*url::Url::parse("https://b.example/t/tenant/handover"), "/t"));
      },
      [&] { ASSERT_TRUE(store.learn_handover(*url::Url::parse("data:text/plain,x"), "/t")); },
      [&] { ASSERT_TRUE(store.forget("https://nowhere.example")); },
      [&] { ASSERT_TRUE(store.set_standard(std::nullopt)); },
      [&] { ASSERT_TRUE(store.set_standard("https://not-listed.example")); },
      [&] { EXPECT_EQ(store.remember("ftp://a.example").value(), std::nullopt); },
  };
  for (const auto& operation : unchanged) {
    operation();
    EXPECT_FALSE(fs::exists(file_));
  }
}

// learn_handover keeps port 8443 and the path prefix without its trailing slash, and adds the
// entry at the end of list. set_last takes a text that is not listed.
TEST_F(StoreTest, EveryChangeRewritesTheWholeFile) {
  Store store = Store::load(folder_);
  ASSERT_TRUE(store.remember("https://a.example"));
  ASSERT_TRUE(store.remember("https://b.example/app"));
  ASSERT_TRUE(store.set_standard("https://a.example"));
  ASSERT_TRUE(
      store.learn_handover(*url::Url::parse("https://c.example:8443/t/tenant/handover"), "/t/"));
  ASSERT_TRUE(store.set_last("not even listed"));
  EXPECT_EQ(read(file_),
            "{\n"
            "  \"list\": [\n"
            "    \"https://b.example/app\",\n"
            "    \"https://a.example\",\n"
            "    \"https://c.example:8443/t\"\n"
            "  ],\n"
            "  \"last\": \"not even listed\",\n"
            "  \"standard\": \"https://a.example\"\n"
            "}");

  // Starring a text that is not listed clears standard, and that change alone is written.
  ASSERT_TRUE(store.set_standard("https://unknown.example"));
  ASSERT_TRUE(store.forget("https://b.example/app"));
  EXPECT_EQ(read(file_),
            "{\n"
            "  \"list\": [\n"
            "    \"https://a.example\",\n"
            "    \"https://c.example:8443/t\"\n"
            "  ],\n"
            "  \"last\": \"not even listed\",\n"
            "  \"standard\": null\n"
            "}");
}

// With an empty prefix only the origin is kept; path and query are dropped.
TEST_F(StoreTest, LearnsTheBareOriginForAHandoverAtTheRoot) {
  Store store = Store::load(folder_);
  ASSERT_TRUE(store.learn_handover(*url::Url::parse("https://t.example/tenant/handover?x=1"), ""));
  EXPECT_EQ(store.snapshot(), (Installations{List{"https://t.example"}, {}, {}}));
}

// Loaded entries keep their text as written, trailing slash included. The first write replaces the
// array form and any unknown member with the pretty object form.
TEST_F(StoreTest, TakesOverWhatTheFileHoldsAndWritesTheObjectFormBack) {
  struct Case {
    std::string file;
    Installations loaded;
  };
  const Case cases[] = {
      {R"({"list":["https://a.example/"]})", {List{"https://a.example/"}, {}, {}}},
      {R"([["https://a.example/"],"https://a.example/"])",
       {List{"https://a.example/"}, "https://a.example/", {}}},
      {R"([["https://a.example/"],null,"https://other.example"])",
       {List{"https://a.example/"}, {}, "https://other.example"}},
      {R"({"extra":[1],"list":["https://a.example/"],"standard":"https://other.example"})",
       {List{"https://a.example/"}, {}, "https://other.example"}},
  };
  for (const auto& c : cases) {
    write_file(c.file);
    Store store = Store::load(folder_);
    EXPECT_EQ(store.snapshot(), c.loaded) << c.file;

    ASSERT_TRUE(store.remember("https://b.example"));
    Installations expected = c.loaded;
    expected.list.insert(expected.list.begin(), "https://b.example");
    expected.last = "https://b.example";
    EXPECT_EQ(read(file_), expected.to_pretty_json()) << c.file;
  }
}

// At load the broken file gives an empty store and stays in place. At the first write it is moved
// aside, to "-2" because ".unreadable" is taken. Later writes keep no further copies.
TEST_F(StoreTest, KeepsAnUnreadableFileBesideTheNewOneAtTheFirstWrite) {
  const std::string broken = R"({"list":["https://a.example",]})";
  write_file(broken);
  std::ofstream(folder_ / "installations.json.unreadable") << "kept earlier";

  Store store = Store::load(folder_);
  EXPECT_EQ(store.snapshot(), Installations{});
  EXPECT_EQ(read(file_), broken) << "loading touches nothing";

  ASSERT_TRUE(store.remember("https://a.example"));
  EXPECT_EQ(read(file_), one_entry_file);
  EXPECT_EQ(read(folder_ / "installations.json.unreadable"), "kept earlier");
  EXPECT_EQ(read(folder_ / "installations.json.unreadable-2"), broken);

  ASSERT_TRUE(store.remember("https://b.example"));
  EXPECT_EQ(folder_entries(), (List{"installations.json", "installations.json.unreadable",
                                    "installations.json.unreadable-2"}))
      << "only the file that was there at load is kept";
}

// Once the lock is poisoned, snapshot answers the default, yet remember still writes. The written
// file shows a as well as b, since the change is applied to what the file holds.
TEST_F(StoreTest, PoisonedLockKeepsRecordingButSnapshotsAnswerTheDefault) {
  Store store = Store::load(folder_);
  ASSERT_TRUE(store.remember("https://a.example"));
  StoreTestAccess::poison(store);

  EXPECT_EQ(store.snapshot(), Installations{});
  EXPECT_EQ(store.remember("https://b.example").value(), "https://b.example");
  EXPECT_EQ(read(file_),
            (Installations{List{"https://b.example", "https://a.example"}, "https://b.example", {}})
                .to_pretty_json());
  EXPECT_EQ(store.snapshot(), Installations{});
}

// "data" is a plain file, so the folder can never be made. Store::load(nullopt) has no path at
// all. Both still keep every change in memory, and the blocking file is left as it was.
TEST_F(StoreTest, WorksInMemoryWhenNothingCanBeWritten) {
  fs::create_directories(root_);
  std::ofstream(root_ / "data") << "a file where the folder belongs";
  Store blocked = Store::load(folder_);
  Store without_folder = Store::load(std::nullopt);
  EXPECT_EQ(without_folder.path(), std::nullopt);

  for (Store* store : {&blocked, &without_folder}) {
    EXPECT_EQ(store->remember("https://a.example").value(), "https://a.example");
    ASSERT_TRUE(store->set_standard("https://a.example"));
    EXPECT_EQ(store->snapshot(),
              (Installations{List{"https://a.example"}, "https://a.example", "https://a.example"}));
  }
  EXPECT_EQ(read(root_ / "data"), "a file where the folder belongs");
}

// 4 threads times 25 distinct entries must give 100. The final file must match the final snapshot,
// with no temporary file left in the folder.
TEST_F(StoreTest, ConcurrentChangesLeaveTheFileWithTheLastData) {
  Store store = Store::load(folder_);
  constexpr int thread_count = 4;
  std::vector<std::thread> threads;
  threads.reserve(thread_count);
  for (int thread = 0; thread < thread_count; ++thread) {
    threads.emplace_back([&store, thread] {
      for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(store.remember("https://t" + std::to_string(thread) + "-" + std::to_string(i) +
                                   ".example"));
      }
    });
  }
  for (auto& thread : threads) thread.join();

  const Installations data = store.snapshot();
  EXPECT_EQ(data.list.size(), 100u);
  EXPECT_EQ(read(file_), data.to_pretty_json());
  EXPECT_EQ(folder_entries(), (List{"installations.json"}));
}

std::string random_bytes(std::size_t size) {
  // A fixed seed, so the same bytes are written on every run.
  std::mt19937 generator(20260101);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(generator));
  return bytes;
}

// 50 << 20 is 52,428,800 bytes of an unterminated string. With the million brackets and the
// refused bytes, each must load as an empty store without failing.
TEST_F(StoreTest, HostileFilesGiveAnEmptyStore) {
  const std::size_t fifty_megabytes = 50u << 20;
  const std::string hostile[] = {
      random_bytes(4096),
      R"({"list":[")" + std::string(fifty_megabytes, 'a'),
      std::string(1'000'000, '['),
      "{\"list\":[\"https://a.example\xc0\xaf\"]}",
  };
  for (const auto& content : hostile) {
    write_file(content);
    Store store = Store::load(folder_);
    EXPECT_EQ(store.snapshot(), Installations{}) << content.substr(0, 40);
  }
}

TEST_F(StoreTest, ReadsOnlyARegularFileOfAtMostOneMebibyte) {
  fs::create_directories(folder_);
  std::ofstream(root_ / "elsewhere.json") << one_entry_file;
  const Installations one{List{"https://a.example"}, "https://a.example", {}};
  Installations large;
  // Each entry takes more than 32 bytes.
  for (int i = 0; i < (1 << 20) / 32; ++i) {
    large.list.push_back("https://tenant-" + std::to_string(i) + ".example");
  }

  struct Case {
    std::string name;
    std::function<void()> make;
    Installations loaded;
  };
  // A link to a regular file is followed and read. A FIFO, a link to /dev/zero and a folder give
  // an empty store without blocking or reading without end.
  const Case cases[] = {
      {"a link to a regular file", [&] { fs::create_symlink(root_ / "elsewhere.json", file_); },
       one},
      // A blocking open of a FIFO waits for a writer forever.
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0); }, {}},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file_); }, {}},
      {"a folder", [&] { fs::create_directory(file_); }, {}},
      {"a valid list beyond the bound", [&] { write_file(large.to_pretty_json()); }, {}},
  };
  for (const Case& c : cases) {
    fs::remove(file_);
    c.make();
    Store store = Store::load(folder_);
    EXPECT_EQ(store.snapshot(), c.loaded) << c.name;
  }

  // A FIFO is kept aside at the first write, not written through.
  fs::remove(file_);
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  // At the first write the FIFO is moved aside as .unreadable, and a regular file takes its place.
  Store store = Store::load(folder_);
  ASSERT_TRUE(store.remember("https://a.example"));
  EXPECT_EQ(read(file_), one_entry_file);
  EXPECT_TRUE(fs::is_fifo(folder_ / "installations.json.unreadable"));
}

// Both stores load the same file, and each change re-reads it first. So first's forget of old
// keeps second's entry b, and first's snapshot takes in b as well.
TEST_F(StoreTest, AppliesEachChangeToWhatTheFileHoldsNow) {
  write_file(R"({"list":["https://old.example"]})");
  Store first = Store::load(folder_);
  Store second = Store::load(folder_);

  ASSERT_TRUE(first.remember("https://a1.example"));
  ASSERT_TRUE(second.remember("https://b.example"));
  ASSERT_TRUE(first.forget("https://old.example"));
  ASSERT_TRUE(first.set_standard("https://a1.example"));
  const Installations both{List{"https://b.example", "https://a1.example"}, "https://b.example",
                           "https://a1.example"};
  EXPECT_EQ(read(file_), both.to_pretty_json());
  // Memory holds what was written, the other's entry with it.
  EXPECT_EQ(first.snapshot(), both);

  // A change that the other has already made leaves the file as it is.
  const auto modified = fs::last_write_time(file_);
  // old is already gone from the file, so this forget writes nothing and the modification time
  // stays. second's memory still takes in what the file holds.
  ASSERT_TRUE(second.forget("https://old.example"));
  EXPECT_EQ(fs::last_write_time(file_), modified);
  EXPECT_EQ(second.snapshot(), both);
}

// A file stands where the folder belongs, so the first change only reaches memory. The next
// change, once the path is free, writes both.
TEST_F(StoreTest, AChangeThatCouldNotBeWrittenIsWrittenWithTheNext) {
  Store store = Store::load(folder_);
  fs::create_directories(root_ / "data");
  std::ofstream(folder_) << "a file where the folder belongs";
  ASSERT_TRUE(store.remember("https://a.example"));
  EXPECT_FALSE(fs::is_directory(folder_));

  fs::remove(folder_);
  ASSERT_TRUE(store.remember("https://b.example"));
  EXPECT_EQ(read(file_), store.snapshot().to_pretty_json());
  EXPECT_EQ(store.snapshot().list, (List{"https://b.example", "https://a.example"}));
}

// A change that could not be written stays pending and is written by a
// retry, without waiting for the next change, in the order of the changes.
TEST_F(StoreTest, PendingChangesAreRetriedUntilWrittenInTheirOrder) {
  // Each blocker returns the action that lifts it. An open of the folder made by the test is a
  // separate holder for flock, just as another process would be.
  const std::pair<std::string, std::function<std::function<void()>()>> blockers[] = {
      // Another holder of the folder's lock: an open of its own is another
      // holder for flock, as another process is.
      {"the lock is held elsewhere",
       [&] {
         auto fd = std::make_shared<int>(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY));
         EXPECT_EQ(::flock(*fd, LOCK_EX | LOCK_NB), 0);
         return [fd] { ::close(*fd); };
       }},
      {"the data folder is a file",
       [&] {
         fs::rename(folder_, root_ / "kept");
         std::ofstream(folder_) << "a file where the folder belongs";
         return [&] {
           fs::remove(folder_);
           fs::rename(root_ / "kept", folder_);
         };
       }},
  };
  for (const auto& [name, block] : blockers) {
    fs::remove_all(root_);
    write_file(R"({"list":["https://old.example"]})");
    Store store = Store::load(folder_);
    std::vector<std::chrono::milliseconds> retries;
    // Records the delay of each retry the store schedules, instead of waiting for it.
    store.on_retry([&](std::chrono::milliseconds delay) { retries.push_back(delay); });

    const std::function<void()> unblock = block();
    ASSERT_TRUE(store.remember("https://a.example"));
    ASSERT_TRUE(store.set_standard("https://a.example"));
    ASSERT_TRUE(store.forget("https://a.example"));
    ASSERT_TRUE(store.remember("https://b.example"));
    // In memory at once; one retry waits however many changes stay pending.
    EXPECT_EQ(store.snapshot().list, (List{"https://b.example", "https://old.example"})) << name;
    EXPECT_EQ(retries, (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(100)}))
        << name;
    // A retry that fails again waits longer.
    EXPECT_FALSE(store.write_pending()) << name;
    EXPECT_EQ(retries.back(), std::chrono::milliseconds(200)) << name;

    unblock();
    const std::string before_retry = read(file_);
    // Lifting the block writes nothing by itself; only write_pending does.
    EXPECT_EQ(before_retry, R"({"list":["https://old.example"]})") << name;
    EXPECT_TRUE(store.write_pending()) << name;
    EXPECT_EQ(
        read(file_),
        (Installations{List{"https://b.example", "https://old.example"}, "https://b.example", {}})
            .to_pretty_json())
        << name;
    // A retry that succeeds schedules no further one, so the count stays at 2.
    EXPECT_EQ(retries.size(), 2u) << "nothing left to retry: " << name;
  }
}

TEST_F(StoreTest, AtTheEndTheUnwrittenChangesAreNamedWithinTheBound) {
  write_file(one_entry_file);
  Store store = Store::load(folder_);
  const int holder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
  ASSERT_TRUE(store.forget("https://a.example"));
  ASSERT_TRUE(store.remember("https://b.example"));

  const auto start = std::chrono::steady_clock::now();
  // The lock stays held, so the 200 ms bound passes. The unwritten changes come back as "<command>
  // <text>" in the order they were made, and the file is unchanged.
  EXPECT_EQ(store.write_pending_before_exit(std::chrono::milliseconds(200)),
            (List{"forget https://a.example", "remember https://b.example"}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(read(file_), one_entry_file);

  ::close(holder);
  EXPECT_EQ(store.write_pending_before_exit(std::chrono::milliseconds(200)), List{});
  EXPECT_EQ(Installations::from_json(read(file_))->list, List{"https://b.example"});
}

// What is written is read back: the reader's bound is the writer's.
TEST_F(StoreTest, RefusesAChangeThatWouldMakeTheFileLargerThanTheReaderTakes) {
  // The file is 1,048,476 bytes, 100 under the bound of 1,048,576.
  constexpr std::size_t bound = 1 << 20;
  constexpr std::size_t size = bound - 100;
  Installations large;
  for (int i = 0; i < 28'000; ++i) {
    large.list.push_back("https://tenant-" + std::to_string(i) + ".example");
  }
  large.list.emplace_back("https://x.example/");
  // Pads the last entry with 'p', which needs no escape, so the pretty file is exactly size bytes
  // long.
  large.list.back() += std::string(size - large.to_pretty_json().size(), 'p');
  const std::string filler = large.list.back();
  write_file(large.to_pretty_json());
  ASSERT_EQ(read(file_).size(), size) << "the file is just under the bound";
  Store store = Store::load(folder_);
  ASSERT_EQ(store.snapshot(), large);

  // Moving an entry to the front and making it last adds "last"'s text.
  const host::Result<std::optional<std::string>> refused = store.remember(filler);
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(store.snapshot(), large);
  EXPECT_EQ(read(file_), large.to_pretty_json());

  // One that ends within the bound is made, and read back.
  ASSERT_TRUE(store.remember("https://a.example"));
  EXPECT_LE(read(file_).size(), bound);
  EXPECT_EQ(Store::load(folder_).snapshot(), store.snapshot());
  EXPECT_EQ(store.snapshot().list.front(), "https://a.example");
}

TEST_F(StoreTest, ARewriteKeepsTheFilesModeAndItsLink) {
  // Modes 0600 and 0644 both survive a rewrite.
  for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                               fs::perms::owner_read | fs::perms::owner_write |
                                   fs::perms::group_read | fs::perms::others_read}) {
    write_file(one_entry_file);
    fs::permissions(file_, mode);
    Store store = Store::load(folder_);
    ASSERT_TRUE(store.remember("https://b.example"));
    EXPECT_EQ(fs::status(file_).permissions(), mode);
    fs::remove(file_);
  }

  // A new file is the user's own.
  const mode_t umask = ::umask(0);
  Store fresh = Store::load(folder_);
  ASSERT_TRUE(fresh.remember("https://a.example"));
  ::umask(umask);
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  // A list kept elsewhere (a dotfiles folder) is written there; the link stays.
  const fs::path dotfiles = root_ / "dotfiles";
  fs::create_directories(dotfiles);
  fs::rename(file_, dotfiles / "vqn.json");
  // The relative link is written through to the dotfiles file, and the link itself stays in place.
  fs::create_symlink("../../dotfiles/vqn.json", file_);
  Store linked = Store::load(folder_);
  ASSERT_TRUE(linked.remember("https://b.example"));
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(Installations::from_json(read(dotfiles / "vqn.json"))->list,
            (List{"https://b.example", "https://a.example"}));

  // A link to what is no regular file is never written through: the link is kept aside.
  fs::remove(file_);
  ASSERT_EQ(::mkfifo((root_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink(root_ / "fifo", file_);
  // The link leads to a FIFO, so the link is moved aside as .unreadable. The FIFO is left alone,
  // and a regular file is written in the link's place.
  Store to_fifo = Store::load(folder_);
  ASSERT_TRUE(to_fifo.remember("https://a.example"));
  EXPECT_TRUE(fs::is_fifo(root_ / "fifo"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "installations.json.unreadable"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
}

// The id of a process that has ended and been reaped.
pid_t ended_process() {
  // The child exits at once and is reaped, so its id names no running process unless the id is
  // reused.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST_F(StoreTest, AWriteRemovesTheTemporaryFilesOfEndedWritersOnly) {
  write_file(one_entry_file);
  const std::string dead = std::to_string(ended_process());
  // The test process's parent is alive while the test runs.
  const std::string alive = std::to_string(::getppid());
  // Of the temporary files, only the one named with the ended id and a numeric suffix ("-7") must
  // go. The living id, an id that is not a number, a name without a suffix, and a file of another
  // base name are all kept.
  const List kept = {"installations.json.tmp-" + alive + "-0", "installations.json.tmp-x-1",
                     "installations.json.tmp-" + dead, "other.json.tmp-" + dead + "-0"};
  for (const std::string& name : kept) std::ofstream(folder_ / name) << "x";
  std::ofstream(folder_ / ("installations.json.tmp-" + dead + "-7")) << "{";

  Store store = Store::load(folder_);
  ASSERT_TRUE(store.remember("https://b.example"));
  List expected = kept;
  expected.insert(expected.end(), {"installations.json"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder_entries(), expected);
}

}  // namespace
}  // namespace vqn_app_lib::installations
