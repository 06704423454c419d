/*
 * Checks two file lookups against real directory entries: whether a name stands for a plain file,
 * and which files match given names when letter case is ignored. Each test has a temporary
 * directory of its own, filled first and then queried. Many entries are created and looked up by
 * bare names such as "Y.BMP", which relies on that directory being the current one.
 */
#include "vcl/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/row_name.h"
#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

struct ExistsCase {
  const char* name;
  // A function and not a finished name, because the table is built before the test's directory
  // exists. It creates the entry when the test runs.
  std::function<std::string(const TemporaryDirectory&)> make;  // gives the name to test
  bool expected;
};

class FileExistsTest : public testing::TestWithParam<ExistsCase> {
 protected:
  TemporaryDirectory dir_;
};

TEST_P(FileExistsTest, OnlyPlainFilesCount) {
  EXPECT_EQ(vcl::FileExists(GetParam().make(dir_)), GetParam().expected);
}

std::string PlainFile(const TemporaryDirectory& dir) {
  return dir.Write("0.BMP", {'x'});
}

// Several rows use the comma operator: the left side creates the entry, the right side is the name
// returned. Links are followed, so a link counts as what it leads to: true for a file, false for a
// directory or a missing target. A pipe and a device exist but are no plain files.
INSTANTIATE_TEST_SUITE_P(
    Entries, FileExistsTest,
    testing::Values(
        ExistsCase{"PlainFile", PlainFile, true},
        ExistsCase{"EmptyFile", [](const auto& d) { return d.Write("7.BMP", {}); }, true},
        ExistsCase{"RelativeName", [](const auto& d) { return (PlainFile(d), "0.BMP"); }, true},
        ExistsCase{"Missing", [](const auto&) { return "1.BMP"; }, false},
        ExistsCase{"EmptyName", [](const auto&) { return ""; }, false},
        ExistsCase{"Directory",
                   [](const auto&) { return (fs::create_directory("4.BMP"), "4.BMP"); }, false},
        ExistsCase{"Fifo", [](const auto&) { return (mkfifo("5.BMP", 0600), "5.BMP"); }, false},
        ExistsCase{"Device", [](const auto&) { return "/dev/null"; }, false},
        ExistsCase{"LinkToFile",
                   [](const auto& d) {
                     fs::create_symlink(PlainFile(d), "6.BMP");
                     return "6.BMP";
                   },
                   true},
        ExistsCase{"BrokenLink",
                   [](const auto&) { return (fs::create_symlink("nowhere", "8.BMP"), "8.BMP"); },
                   false},
        ExistsCase{"LinkToDirectory",
                   [](const auto&) {
                     fs::create_directory("sub");
                     fs::create_directory_symlink("sub", "9.BMP");
                     return "9.BMP";
                   },
                   false},
        ExistsCase{"LinkLoop",
                   [](const auto&) {
                     // A symbolic link may name a target that does not exist yet, so the two can
                     // be made to point at each other. Following them never ends at a file, and
                     // the answer has to be false.
                     fs::create_symlink("X.BMP", "Y.BMP");
                     fs::create_symlink("Y.BMP", "X.BMP");
                     return "X.BMP";
                   },
                   false}),
    RowName());

class FindFileIgnoringCaseTest : public testing::Test {
 protected:
  // Asks for a single name through the list function; at(0) throws if the answer list came back
  // empty.
  static std::optional<std::string> Find(const std::string& name) {
    return vcl::FindFilesIgnoringCase({name}).at(0);
  }
  TemporaryDirectory dir_;
};

TEST_F(FindFileIgnoringCaseTest, ExactNameFirst) {
  dir_.Write("y.bmp", {});
  dir_.Write("Y.BMP", {});
  EXPECT_EQ(Find("Y.BMP"), "Y.BMP");
}

TEST_F(FindFileIgnoringCaseTest, AnotherCaseOfTheName) {
  dir_.Write("y.bmp", {});
  EXPECT_EQ(Find("Y.BMP"), "y.bmp");
}

TEST_F(FindFileIgnoringCaseTest, FirstInByteOrderWhenSeveralMatch) {
  dir_.Write("y.bmp", {});
  dir_.Write("y.Bmp", {});
  dir_.Write("Y.bMP", {});
  // The byte of 'Y' (0x59) sorts before that of 'y' (0x79), so the file written last wins: the
  // order of creation does not matter.
  EXPECT_EQ(Find("Y.BMP"), "Y.bMP");
}

TEST_F(FindFileIgnoringCaseTest, SkipsWhatIsNoPlainFile) {
  fs::create_directory("Y.BMP");  // the exact name, but a directory
  // By byte order the broken link "Y.bMp" and this directory both come before "y.bmp". Each would
  // be the answer if the kind of entry were not checked.
  fs::create_directory("Y.bmp");
  fs::create_symlink("nowhere", "Y.bMp");
  dir_.Write("y.bmp", {});
  EXPECT_EQ(Find("Y.BMP"), "y.bmp");
}

TEST_F(FindFileIgnoringCaseTest, NoneWhenNothingMatches) {
  // One name is longer than the wanted one and the next is shorter, so a match on part of a name
  // would show. The only full match is a directory.
  dir_.Write("Y.BMP.old", {});
  dir_.Write("Y.BM", {});
  fs::create_directory("y.bmp");
  EXPECT_EQ(Find("Y.BMP"), std::nullopt);
}

TEST_F(FindFileIgnoringCaseTest, OnlyAsciiLettersFold) {
  dir_.Write("\xC3\xA9.bmp", {});  // é in UTF-8; É would be C3 89
  // The two letters differ in their second byte, 89 against A9, and bytes outside ASCII are
  // compared as they are. With equal bytes, as in the next line, the ".BMP" part still folds.
  EXPECT_EQ(Find("\xC3\x89.BMP"), std::nullopt);
  EXPECT_EQ(Find("\xC3\xA9.BMP"), "\xC3\xA9.bmp");
}

// The names are answered in order, each as if asked alone.
TEST_F(FindFileIgnoringCaseTest, SeveralNamesAtOnce) {
  dir_.Write("0.BMP", {});
  dir_.Write("z.bmp", {});
  dir_.Write("Z.bmP", {});
  fs::create_directory("y.bmp");
  // Puts the wanted entries among 200 others that match none of the names.
  for (int i = 0; i < 200; ++i) {
    dir_.Write("other" + std::to_string(i), {});
  }
  // "1.BMP" has no entry and "Y.BMP" has only a directory, so both stay empty yet keep their place
  // in the list. "Z.bmP" precedes "z.bmp" in byte order. The last name, "0.bmp", finds the same
  // file as the first, so one file may answer twice.
  const std::vector<std::optional<std::string>> expected{"0.BMP", std::nullopt, "Z.bmP",
                                                         std::nullopt, "0.BMP"};
  EXPECT_EQ(vcl::FindFilesIgnoringCase({"0.BMP", "1.BMP", "Z.BMP", "Y.BMP", "0.bmp"}), expected);
  // No names give no answers.
  EXPECT_TRUE(vcl::FindFilesIgnoringCase({}).empty());
}

}  // namespace
