// Where F12 screenshots go, rule by rule.
#include "platform/pictures_folder.h"

#include <gtest/gtest.h>

namespace petrica {
namespace {

// The search holds, in order, the variable's value, the text of the user-dirs file and the home
// folder, each of which may be missing. An expected folder of nullopt means that none can be
// chosen.
struct FolderCase {
  const char* name;
  PicturesSearch search;
  std::optional<std::string> folder;
};

std::ostream& operator<<(std::ostream& out, const FolderCase& k) { return out << k.name; }

// The pictures line comes after a remark and another folder's line, so both must be passed over to
// reach it.
constexpr const char* kLocalizedUserDirs =
    "# This file is written by xdg-user-dirs-update\n"
    "XDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n"
    "XDG_PICTURES_DIR=\"$HOME/画像\"\n";

class PicturesFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(PicturesFolder, FollowsTheVariableThenUserDirsThenPicturesPetrica) {
  // Compares the optionals themselves, so no folder is different from an empty path.
  EXPECT_EQ(choose_pictures_folder(GetParam().search), GetParam().folder);
}

// A source that gives nothing usable hands over to the next: a relative variable to user-dirs, and
// a user-dirs entry that is relative, unquoted or just the home folder to Pictures/petrica. That
// subfolder is added only in the fallback; a folder named by the variable or by user-dirs is used
// as it is, less a trailing slash, as /media/pics/ shows.
INSTANTIATE_TEST_SUITE_P(
    Rules, PicturesFolder,
    testing::Values(
        FolderCase{"TheVariableComesFirst", {"/data/shots", kLocalizedUserDirs, "/home/p"}, "/data/shots"},
        FolderCase{"ARelativeVariableIsIgnored", {"shots", kLocalizedUserDirs, "/home/p"}, "/home/p/画像"},
        FolderCase{"UserDirsNamesTheLocalizedFolder", {std::nullopt, kLocalizedUserDirs, "/home/p"}, "/home/p/画像"},
        FolderCase{"UserDirsMayNameAnAbsoluteFolder",
                   {std::nullopt, "XDG_PICTURES_DIR=\"/media/pics/\"\n", "/home/p"},
                   "/media/pics"},
        FolderCase{"TheLastLineOfUserDirsCounts",
                   {std::nullopt, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_PICTURES_DIR=\"$HOME/Photos\"\n", "/home/p"},
                   "/home/p/Photos"},
        FolderCase{"UserDirsPointingAtHomeMeansNone",
                   {std::nullopt, "XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/p"},
                   "/home/p/Pictures/petrica"},
        FolderCase{"AnUnquotedOrRelativeUserDirsLineIsIgnored",
                   {std::nullopt, "XDG_PICTURES_DIR=$HOME/x\nXDG_PICTURES_DIR=\"pics\"\n", "/home/p"},
                   "/home/p/Pictures/petrica"},
        FolderCase{"UserDirsWithoutAPicturesLine",
                   {std::nullopt, "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/p"},
                   "/home/p/Pictures/petrica"},
        FolderCase{"NoUserDirsFallsBackToPicturesPetrica", {std::nullopt, std::nullopt, "/home/p/"},
                   "/home/p/Pictures/petrica"},
        FolderCase{"NoHomeAndNothingElseGivesNoFolder", {std::nullopt, std::nullopt, std::nullopt}, std::nullopt}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace petrica
