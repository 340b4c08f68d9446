#pragma once
// Players sorted into score groups, the automatic bye and the proposals of
// plain top-half-against-bottom-half pairing.
#include "pairing/pairing_engine.h"

namespace vk::pairing {

struct GroupPosition {
  int group = 0;
  int fromEnd = 0;  // 0 = the last member
};

void buildScoreGroups(PairingEngine& e);
void pairOddPlayerAndPropose(PairingEngine& e);
int chooseByePlayer(PairingEngine& e);

// Group edits; the remembered group facts follow them.
void removeFromGroup(PairingEngine& e, int g, int k);
// The members from position k on move down one place.
void insertIntoGroup(PairingEngine& e, int g, int k, int rank);
GroupPosition locateInGroups(const PairingEngine& e, int rank);

// The group a pairing score (half-points) belongs to.
int groupForScore(int pairingScore);
// One more director bye still leaves room for the automatic bye the players
// left may need and for every line of the round: the tables have fixed sizes.
bool roomForDirectorBye(const Tournament& t);
// Players expected in the pairing pool of the round.
int pairingPool(const Tournament& t);

}  // namespace vk::pairing
