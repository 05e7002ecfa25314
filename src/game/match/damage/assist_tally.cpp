/*
 * Keeps one running total per attacker, in order of first booking, and picks the assist from them.
 */
#include "game/match/damage/assist_tally.h"

namespace railhead {

void AssistTally::Book(int attacker, float amount) {
    for (Entry& entry : entries_) {
        if (entry.attacker != attacker) continue;
        entry.total += amount;
        return;
    }
    entries_.push_back({attacker, amount});
}

int AssistTally::Accomplice(int killer) const {
    if (entries_.size() < 2) return kNone;
    int kept = kNone;
    float best = 0;
    for (const Entry& entry : entries_) {
        // With killer 7 and totals of 60 for 7, 30 for 8 and 30 for 9, 8 is kept.
        if (entry.attacker == killer || entry.total <= best) continue;
        kept = entry.attacker;
        best = entry.total;
    }
    return kept;
}

}  // namespace railhead
