// What the gachas' handlers share: what is on offer to a player and the pools that a gacha draws from. The offer and
// the desired card of a step-up are answered in gacha.cpp, the draw in gacha_draw.cpp, the page of drop rates in
// gacha_rates.cpp.
#pragma once

#include "api/records/gacha_records.h"
#include "data/master/records/card.h"
#include "server/frame/player.h"
#include "server/tables.h"

namespace Lumo::Server::Gachas {

using Gacha = Shared<GachaMstRecord>;
using Pool = SharedList<GachaPoolRecord>;

Shared<GachaStepUpMstRecord> StepUpOf(Player& player, const Gacha& gacha);
// The draws that count against the limit, which for a daily gacha are today's.
int DrawCount(Player& player, const Gacha& gacha);
int StepsTaken(Player& player, const Gacha& gacha);
int DesiredCardOf(Player& player, const Gacha& gacha);
// Of a step-up only the next step is open; its rows carry their step as `overridePriority`.
bool IsOpen(Player& player, const Gacha& gacha);
// An open draw hides those of its gacha with as many cards and a lower priority.
SharedList<GachaMstRecord> OnOffer(Player& player);
Pool PoolOf(Player& player, const Gacha& gacha);
int TotalWeight(const Pool& pool);
Shared<GachaBonusRecord> BonusOf(Player& player, const Gacha& gacha);
Shared<CardMstRecord> CardOf(Player& player, int cardMstId);
Pool AtLeast(Player& player, const Pool& pool, int rarity);
Gacha RequireOnOffer(Player& player, int gachaMstId);

}  // namespace Lumo::Server::Gachas
