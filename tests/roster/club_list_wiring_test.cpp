// CNTL-F1 on the registration screen: the club list registers players in
// rating order and the form goes on afterwards.
#include <gtest/gtest.h>

#include <string>

#include "model/ranks.h"
#include "roster/roster_entries.h"
#include "testkit/file_fixtures.h"
#include "testkit/test_session.h"

namespace vk::roster {
namespace {

using testing::InFreshDirectory;
using testing::TestSession;

const char* kClubFile =
    "Able, Ann\r\n1850\r\n\r\n\r\nRiverside\r\n\r\nY\r\n\r\n"
    "Baker, Bob\r\n-1500\r\n\r\n\r\nRiverside\r\n\r\nN\r\n\r\n";

TEST(ClubListFromRegistration, MembersTakeTheirPlaceInRatingOrder) {
  InFreshDirectory here("club-wiring");
  testing::writeFile("club.txt", kClubFile);
  // "Zed" is typed, the club list registers both members, and the form goes
  // on with the name typed before.
  TestSession ts("Zed<C-F1><Enter>y<Down><Enter>y<Esc><Down>1200<C-End><Esc>");
  testing::addPlayer(ts.t(), "Low, Lou", 1000);
  registerPlayers(ts.s());
  ASSERT_EQ(ts.t().playerCount, 4);
  const char* order[] = {"Able, Ann", "Baker, Bob", "Zed", "Low, Lou"};
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(ts.t().at(r).name, order[r - 1]) << r;
  EXPECT_EQ(ts.t().at(2).status, 11);
  // The roster in name order counts the club's players too.
  const int alphabetical[] = {1, 2, 4, 3};
  const auto byName = alphabeticalOrder(ts.t());
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(byName[std::size_t(p)], alphabetical[p - 1]) << p;
  EXPECT_EQ(ts.keysLeft(), 0u);
}

TEST(ClubListFromRegistration, TheThousandthPlayerEndsRegistrationUntilThereIsRoomAgain) {
  InFreshDirectory here("club-wiring-full");
  testing::writeFile("club.txt", kClubFile);
  TestSession ts("<C-F1><Enter>y<Enter>");
  for (int p = 1; p <= kMaxPlayers - 1; ++p) testing::addPlayer(ts.t(), "P" + std::to_string(p), 1000);
  registerPlayers(ts.s());
  EXPECT_EQ(ts.t().playerCount, kMaxPlayers);
  EXPECT_TRUE(ts.t().allocationFailed);
  EXPECT_EQ(ts.keysLeft(), 0u);
  // A player removed makes room, and the next registration takes a form.
  removePlayer(ts.t(), kMaxPlayers);
  ts.keys("Zed<Down>1200<C-End><Esc>");
  registerPlayers(ts.s());
  EXPECT_EQ(ts.t().playerCount, kMaxPlayers);
  EXPECT_EQ(ts.t().at(1).name, "Able, Ann");
  EXPECT_EQ(ts.t().at(2).name, "Zed");  // 1200 goes before the players rated 1000
}

}  // namespace
}  // namespace vk::roster
